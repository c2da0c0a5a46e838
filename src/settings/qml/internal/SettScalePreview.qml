// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// The sample track's library row drawn at the size the screens slider gives, before it applies.
Rectangle {
    id: root

    required property real u
    // Pixels per layout unit of the preview.
    required property real pu

    implicitHeight: 25 * pu
    radius: 3 * u
    color: "#15171B"
    border.color: Theme.surfaceRaised
    border.width: 1
    clip: true

    Rectangle {
        width: 1 * root.pu
        height: parent.height
        color: Theme.accent
    }
    Rectangle {
        id: marker
        x: 4 * root.pu
        anchors.verticalCenter: parent.verticalCenter
        width: 11 * root.pu
        height: width
        radius: 3 * root.pu
        color: "#1E2B45"

        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: "\u266A"
            color: "#8FB3FF"
            font.pixelSize: 7 * root.pu
            font.bold: true
        }
    }
    Column {
        anchors.left: marker.right
        anchors.leftMargin: 4 * root.pu
        anchors.right: detail.left
        anchors.rightMargin: 3 * root.pu
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1.6 * root.pu

        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: qsTr("Sample Track")
            color: Theme.text
            font.pixelSize: 7 * root.pu
            font.bold: true
            elide: Text.ElideRight
        }
        Rectangle {
            width: tag.implicitWidth + 5 * root.pu
            height: 7.4 * root.pu
            radius: height / 2
            color: Theme.surfaceRaised

            Text {
                textFormat: Text.PlainText
                id: tag
                anchors.centerIn: parent
                text: qsTr("sample")
                color: Theme.textSecondary
                font.pixelSize: 4.6 * root.pu
            }
        }
    }
    Text {
        textFormat: Text.PlainText
        id: detail
        anchors.right: parent.right
        anchors.rightMargin: 4 * root.pu
        anchors.verticalCenter: parent.verticalCenter
        text: "82 BPM  \u00B7  C# Major"
        color: Theme.textSecondary
        font.pixelSize: 5.6 * root.pu
    }
}
