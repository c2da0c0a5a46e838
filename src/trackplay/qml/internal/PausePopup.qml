// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell
import Quavolin.TrackPlay

// Paused: the lyrics and chords are covered, the timeline below stays free for scrubbing. Its
// Resume is the only one on the screen while it shows.
FadingLayer {
    id: root

    required property real u
    required property TrackPlaySysController controller

    readonly property Item resumeButton: resume

    objectName: "pausePopup"
    fadeInMs: 140
    fadeOutMs: 180

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Column {
        anchors.centerIn: parent
        spacing: 5 * root.u
        // Where the space between the bars is short, the whole of it is drawn smaller.
        scale: Math.min(1, (root.height - 8 * root.u) / Math.max(1, implicitHeight))

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 3.5 * root.u
            Repeater {
                model: 2
                Rectangle { width: 4.5 * root.u; height: 17 * root.u; radius: 1.2 * root.u; color: Theme.text }
            }
        }
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Paused")
            font.pixelSize: 15 * root.u
            font.bold: true
            color: Theme.text
        }
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, root.width - 16 * root.u)
            text: qsTr("Tap or drag the timeline to move through the track")
            font.pixelSize: 6 * root.u
            color: Theme.textSecondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        StageButton {
            id: resume
            objectName: "pausePopupResume"
            anchors.horizontalCenter: parent.horizontalCenter
            u: root.u
            primary: true
            glyph: "▶"
            text: qsTr("Resume")
            implicitWidth: 56 * root.u
            onClicked: root.controller.TrigTrackPlayPauseTogg()
        }
    }
}
