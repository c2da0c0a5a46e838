// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.Editor
import "internal"

// The track editor: the top bar with its four sections, the row of the section panels that
// slides to the chosen one, the transport over the track's audio at the foot, and the popups
// above. Sized in layout units of the main canvas.
Item {
    id: root

    required property TrackPlayConfEdSysController controller
    // The main canvas the units are measured on; a screen shown alone keeps the fixed unit.
    property QtObject canvas
    readonly property real u: canvas ? canvas.unit : 2.5
    readonly property bool isCovered: controller.popups.genIsActive

    // The transport's keys while no text field takes them. Space and Enter on a focused button
    // press the button, as everywhere; on a row or the panels they play and stamp.
    function isTransportKey(key: int): bool {
        return key === Qt.Key_Space || key === Qt.Key_Return || key === Qt.Key_Enter || key === Qt.Key_Left
               || key === Qt.Key_Right;
    }

    // Under the overlay the keys come back to the screen unless a popup holds them, so that Escape
    // closes even an overlay without a card (the colour choice's type raises only the overlay).
    function keepKeysUnderCover() {
        let focused = root.Window.activeFocusItem;
        while (focused && focused !== popups)
            focused = focused.parent;
        if (root.isCovered && !focused)
            root.forceActiveFocus();
    }
    onIsCoveredChanged: {
        if (isCovered)
            Qt.callLater(keepKeysUnderCover);
    }

    focus: true
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Escape && root.isCovered) {
            popups.cancelShown();
            event.accepted = true;
            return;
        }
        if (root.isCovered || !root.isTransportKey(event.key))
            return;
        const focused = root.Window.activeFocusItem;
        if (focused && (focused instanceof TextInput || focused instanceof TextEdit))
            return;
        event.accepted = root.controller.HandleTransportKey(event.key, event.modifiers);
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    ConfEdTopBar {
        id: topBar
        enabled: !root.isCovered
        u: root.u
        controller: root.controller
        anchors { left: parent.left; right: parent.right; top: parent.top }
    }

    Item {
        id: stage
        enabled: !root.isCovered
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: transport.top }
        clip: true

        Row {
            objectName: "panelRow"
            x: root.controller.panelRowX * stage.width
            height: stage.height

            DescriptionPanel {
                objectName: "descriptionPanel"
                // Keyboard focus stays on the section in view.
                enabled: root.controller.currUISectChoi === TrackPlayConfEdSect.Description
                width: stage.width
                height: stage.height
                u: root.u
                controller: root.controller
            }
            LyricsPanel {
                objectName: "lyricsPanel"
                enabled: root.controller.currUISectChoi === TrackPlayConfEdSect.Lyrics
                width: stage.width
                height: stage.height
                u: root.u
                controller: root.controller
                transport: transport
            }
            ChordsPanel {
                objectName: "chordsPanel"
                enabled: root.controller.currUISectChoi === TrackPlayConfEdSect.Chords
                width: stage.width
                height: stage.height
                u: root.u
                controller: root.controller
                transport: transport
            }
            TimelinePanel {
                objectName: "timelinePanel"
                enabled: root.controller.currUISectChoi === TrackPlayConfEdSect.Timeline
                width: stage.width
                height: stage.height
                u: root.u
                controller: root.controller
                transport: transport
            }
        }
    }

    Transport {
        id: transport
        enabled: !root.isCovered
        u: root.u
        controller: root.controller
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    }
    DragFollower {
        anchors.fill: parent
        u: root.u
        drag: root.controller.drag ?? null
    }

    ConfEdPopups {
        id: popups
        anchors.fill: parent
        u: root.u
        controller: root.controller
    }
    ConfEdExplRouteLayer {
        anchors.fill: parent
        u: root.u
        editorRoutes: root.controller.explRoutes
    }
}
