// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.PlaylistEditor
import "internal"

// The setlist editor: the top bar with its two tabs, the row of the two tab panels that slides
// to the chosen tab, the popups and the tutorial above. Sized in layout units of the main canvas.
Item {
    id: root

    required property TrackLibraryPlaylistEdSysController controller
    readonly property real u: controller.unit
    readonly property bool isCovered: popups.anyShown || controller.explRoutes.genIsActive

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    EdTopBar {
        id: topBar
        enabled: !root.isCovered
        u: root.u
        anchors { left: parent.left; right: parent.right; top: parent.top }
        iconAlt: root.controller.shouldUseTopBarIconAlts
        caption: qsTr("Edit setlist")
        title: root.controller.nameLabel
        tabCount: 2
        underlineLeft: root.controller.underlineLeft
        underlineRight: root.controller.underlineRight

        leading: EdButton {
            objectName: "backButton"
            u: root.u
            quiet: true
            glyph: "\u2190"
            label: topBar.iconAlt ? "" : qsTr("Back")
            Accessible.name: qsTr("Back")
            onClicked: root.controller.ExitTrackLibPlayEdWithoutSave()
        }
        trailing: EdButton {
            objectName: "saveButton"
            u: root.u
            primary: true
            glyph: "\u2713"
            label: qsTr("Save")
            onClicked: root.controller.SaveTrackLibPlayConfAndExit()
        }
        tabs: [
            EdTab {
                objectName: "descriptionTab"
                u: root.u
                width: topBar.tabWidth
                height: parent.height
                iconAlt: topBar.iconAlt
                glyph: "\u2139"
                text: qsTr("Details")
                chosen: root.controller.currUISectChoi === TrackLibPlaylistEdSect.Description
                onClicked: root.controller.ChangeCurrUISectChoi(TrackLibPlaylistEdSect.Description)
            },
            EdTab {
                objectName: "trackListTab"
                u: root.u
                width: topBar.tabWidth
                height: parent.height
                iconAlt: topBar.iconAlt
                glyph: "\u2261"
                text: qsTr("Tracks")
                chosen: root.controller.currUISectChoi === TrackLibPlaylistEdSect.TrackList
                onClicked: root.controller.ChangeCurrUISectChoi(TrackLibPlaylistEdSect.TrackList)
            }
        ]
    }

    Item {
        id: stage
        enabled: !root.isCovered
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom }
        clip: true

        Row {
            objectName: "panelRow"
            x: root.controller.panelRowX * stage.width
            height: stage.height

            DescriptionPanel {
                objectName: "descriptionPanel"
                // Keyboard focus stays on the tab in view.
                enabled: root.controller.currUISectChoi === TrackLibPlaylistEdSect.Description
                width: stage.width
                height: stage.height
                u: root.u
                controller: root.controller
            }
            TrackListPanel {
                objectName: "trackListPanel"
                enabled: root.controller.currUISectChoi === TrackLibPlaylistEdSect.TrackList
                width: stage.width
                height: stage.height
                u: root.u
                controller: root.controller
            }
        }
    }

    EdPopups {
        id: popups
        anchors.fill: parent
        u: root.u
        controller: root.controller
    }
    ExplRouteLayer {
        anchors.fill: parent
        u: root.u
        playlistRoutes: root.controller.explRoutes
    }
}
