// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// One chord of a group, in its unfilled or filled look.
Rectangle {
    id: root

    required property real u
    required property string modelData
    property bool filled: false
    property bool groupActive: false

    objectName: filled ? "filledChordBox" : "chordBox"
    width: Math.max(24 * u, label.implicitWidth + 10 * u)
    height: 22 * u
    radius: 3.5 * u
    color: filled ? Theme.accent : Theme.surface
    border.color: filled ? Theme.accent : groupActive ? Theme.accent : Theme.surfaceRaised
    border.width: Math.max(1, 0.5 * u)

    Text {
        textFormat: Text.PlainText
        id: label
        anchors.centerIn: parent
        text: root.modelData
        font.pixelSize: 10.5 * root.u
        font.bold: true
        color: root.filled || root.groupActive ? Theme.text : Theme.textSecondary
    }
}
