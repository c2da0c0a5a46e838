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
        controller: root.controller
        anchors { left: parent.left; right: parent.right; top: parent.top }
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
        routes: root.controller.explRoutes
    }
}
