// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.Settings

// The settings screen's top bar: back (dropping the slider values), the title, save and exit.
Rectangle {
    id: bar

    required property real u
    required property AppSettModSysController controller

    height: 30 * u
    color: Theme.background

    SettButton {
        id: back
        objectName: "backButton"
        u: bar.u
        quiet: true
        anchors.left: parent.left
        anchors.leftMargin: 4 * bar.u
        anchors.verticalCenter: parent.verticalCenter
        glyph: "\u2190"
        label: qsTr("Back")
        onClicked: bar.controller.GenGoBack()
    }
    Text {
        textFormat: Text.PlainText
        objectName: "settingsTitle"
        anchors.left: back.right
        anchors.leftMargin: 3 * bar.u
        anchors.right: save.left
        anchors.rightMargin: 3 * bar.u
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Settings")
        color: Theme.text
        font.pixelSize: 10 * bar.u
        font.bold: true
        elide: Text.ElideRight
    }
    SettButton {
        id: save
        objectName: "saveAndExitButton"
        u: bar.u
        primary: true
        anchors.right: parent.right
        anchors.rightMargin: 5 * bar.u
        anchors.verticalCenter: parent.verticalCenter
        glyph: "\u2713"
        label: qsTr("Save and exit")
        onClicked: bar.controller.GenSaveAndExit()
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.surfaceRaised
    }
}
