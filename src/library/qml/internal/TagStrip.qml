// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell

// A row's tags as chips, followed by the more-tags marker when some do not fit.
Row {
    id: strip

    required property real u
    required property var tags
    required property bool isMoreTagsMarkerShown
    required property int hiddenTagCount

    spacing: 1.6 * u
    clip: true

    Repeater {
        model: strip.tags
        delegate: TagChip {
            required property var modelData
            u: strip.u
            visible: modelData.isShown
            text: modelData.text
            isTinted: modelData.isTinted
            tint: modelData.tint
        }
    }
    Rectangle {
        objectName: "moreTagsMarker"
        visible: strip.isMoreTagsMarkerShown
        width: more.implicitWidth + 4 * strip.u
        height: 7.4 * strip.u
        radius: height / 2
        color: "transparent"
        border.color: Theme.textSecondary
        border.width: Math.max(1, 0.3 * strip.u)

        Text {
            textFormat: Text.PlainText
            id: more
            anchors.centerIn: parent
            text: "+" + strip.hiddenTagCount
            color: Theme.textSecondary
            font.pixelSize: 4.6 * strip.u
            font.bold: true
        }
    }
}
