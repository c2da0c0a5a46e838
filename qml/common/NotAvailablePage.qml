// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import "../overlay/internal"

// Stands in for a screen that is not built yet or whose QML failed, so navigation goes on.
Rectangle {
    id: root

    required property string screenName
    required property string sceneName
    // The navigation service, when there is one: the page then offers the way to the library.
    property QtObject navigation: null

    color: Theme.background

    Column {
        anchors.centerIn: parent
        width: Math.min(root.width - 64, 720)
        spacing: 18

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72
            height: 72
            radius: 36
            color: Theme.surface
            border.color: Theme.surfaceRaised
            border.width: 1

            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: "\u266A"
                color: Theme.textSecondary
                font.pixelSize: 34
            }
        }
        Text {
            textFormat: Text.PlainText
            objectName: "notAvailableTitle"
            width: parent.width
            text: qsTr("%1 is not available yet").arg(root.screenName)
            color: Theme.text
            font.pixelSize: 32
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Text {
            textFormat: Text.PlainText
            objectName: "notAvailableSceneName"
            width: parent.width
            text: root.sceneName
            color: Theme.textSecondary
            font.pixelSize: 14
            font.family: "monospace"
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideMiddle
        }
        PanelButton {
            objectName: "openLibraryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.navigation !== null && root.sceneName !== "TrackLibraryScene"
            primary: true
            text: qsTr("Open the library")
            onClicked: root.navigation.OpenTrackLibrary()
        }
    }
}
