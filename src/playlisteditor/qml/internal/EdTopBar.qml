// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.PlaylistEditor

// The editor's top bar: back, the setlist's name, save; under them the two tabs and the
// underline that travels to the chosen one.
Rectangle {
    id: bar

    required property real u
    required property TrackLibraryPlaylistEdSysController controller
    readonly property bool iconAlt: controller.shouldUseTopBarIconAlts

    height: 30 * u + tabs.height
    color: Theme.background

    EdButton {
        id: back
        objectName: "backButton"
        u: bar.u
        quiet: true
        anchors.left: parent.left
        anchors.leftMargin: 3 * bar.u
        y: 15 * bar.u - height / 2
        glyph: "\u2190"
        label: bar.iconAlt ? "" : qsTr("Back")
        Accessible.name: qsTr("Back")
        onClicked: bar.controller.ExitTrackLibPlayEdWithoutSave()
    }
    Column {
        anchors.left: back.right
        anchors.leftMargin: 3 * bar.u
        anchors.right: save.left
        anchors.rightMargin: 3 * bar.u
        y: 15 * bar.u - height / 2
        spacing: 0.5 * bar.u

        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: qsTr("Edit setlist")
            color: Theme.textSecondary
            font.pixelSize: 5 * bar.u
            elide: Text.ElideRight
        }
        Text {
            textFormat: Text.PlainText
            objectName: "topBarName"
            width: parent.width
            text: bar.controller.nameLabel
            color: Theme.text
            font.pixelSize: 8.5 * bar.u
            font.bold: true
            elide: Text.ElideRight
        }
    }
    EdButton {
        id: save
        objectName: "saveButton"
        u: bar.u
        primary: true
        anchors.right: parent.right
        anchors.rightMargin: 4 * bar.u
        y: 15 * bar.u - height / 2
        glyph: "\u2713"
        label: qsTr("Save")
        onClicked: bar.controller.SaveTrackLibPlayConfAndExit()
    }

    Item {
        id: tabs
        objectName: "tabBar"
        y: 30 * bar.u
        width: parent.width
        height: (bar.iconAlt ? 20 : 16) * bar.u

        Row {
            anchors.fill: parent

            EdTab {
                objectName: "descriptionTab"
                u: bar.u
                width: tabs.width / 2
                height: tabs.height
                iconAlt: bar.iconAlt
                glyph: "\u2139"
                text: qsTr("Details")
                chosen: bar.controller.currUISectChoi === TrackLibPlaylistEdSect.Description
                onClicked: bar.controller.ChangeCurrUISectChoi(TrackLibPlaylistEdSect.Description)
            }
            EdTab {
                objectName: "trackListTab"
                u: bar.u
                width: tabs.width / 2
                height: tabs.height
                iconAlt: bar.iconAlt
                glyph: "\u2261"
                text: qsTr("Tracks")
                chosen: bar.controller.currUISectChoi === TrackLibPlaylistEdSect.TrackList
                onClicked: bar.controller.ChangeCurrUISectChoi(TrackLibPlaylistEdSect.TrackList)
            }
        }
        Rectangle {
            objectName: "tabUnderline"
            anchors.bottom: parent.bottom
            x: bar.controller.underlineLeft * tabs.width
            width: (bar.controller.underlineRight - bar.controller.underlineLeft) * tabs.width
            height: 1.2 * bar.u
            radius: height / 2
            color: Theme.accent
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.surfaceRaised
    }
}
