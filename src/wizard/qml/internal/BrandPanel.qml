// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// The app's name beside the sections: the staff and quavers of the intro at rest, the name
// and what it is for. A side panel in landscape, a band across the top in portrait, and
// just the name when a short screen cannot spare the room.
Rectangle {
    id: root

    required property real u
    required property bool across
    required property bool slim

    color: Theme.surface

    Rectangle {
        anchors.right: root.across ? undefined : parent.right
        anchors.bottom: root.across ? parent.bottom : undefined
        width: root.across ? parent.width : Math.max(1, 0.4 * root.u)
        height: root.across ? Math.max(1, 0.4 * root.u) : parent.height
        color: Theme.surfaceRaised
    }

    Column {
        visible: !root.slim
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 14 * root.u
        anchors.rightMargin: 14 * root.u
        spacing: (root.across ? 4 : 6) * root.u

        QuaverMotif {
            anchors.horizontalCenter: root.across ? parent.horizontalCenter : undefined
            // The intro's last frame: everything has landed.
            time: 10
            space: Math.min(parent.width / 40, (root.across ? 4.4 : 5.6) * root.u)
        }
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: root.across ? parent.horizontalCenter : undefined
            text: "Quavolin"
            color: Theme.text
            font.pixelSize: (root.across ? 13 : 16) * root.u
            font.bold: true
            font.letterSpacing: 0.8 * root.u
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: root.across ? Text.AlignHCenter : Text.AlignLeft
            text: qsTr("Backing tracks, lyrics, chords and cues, with you on stage.")
            color: Theme.textSecondary
            font.pixelSize: 6.4 * root.u
            lineHeight: 1.2
            wrapMode: Text.WordWrap
        }
    }

    Row {
        visible: root.slim
        anchors.left: parent.left
        anchors.leftMargin: 8 * root.u
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3 * root.u

        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: "\u266B"
            color: Theme.accent
            font.pixelSize: 9 * root.u
            font.bold: true
        }
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: "Quavolin"
            color: Theme.text
            font.pixelSize: 8 * root.u
            font.bold: true
            font.letterSpacing: 0.4 * root.u
        }
    }
}
