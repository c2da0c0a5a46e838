// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quavolin.Shell
import Quavolin.TrackPlay

// Covers the screen until the track is loaded and built.
FadingLayer {
    id: root

    required property real u
    required property TrackPlaySysController controller

    objectName: "loadingPanel"
    fadeInMs: 0
    fadeOutMs: 250

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Column {
        anchors.centerIn: parent
        spacing: 5 * root.u
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 20 * root.u
            height: width
            running: root.shown
        }
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.controller.trackName !== "" ? qsTr("Loading %1").arg(root.controller.trackName) : qsTr("Loading")
            font.pixelSize: 7 * root.u
            color: Theme.textSecondary
        }
    }
}
