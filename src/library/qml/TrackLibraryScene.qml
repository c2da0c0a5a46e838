// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quavolin.Shell
import Quavolin.Library
import "internal"

// The library: the top bar, the list of tracks and setlists (the sample track on top), and
// the popups and the tutorial above it. Sized in layout units of the main canvas.
Item {
    id: root

    required property TrackLibrarySysController controller
    readonly property real u: controller.unit
    readonly property real px: controller.px

    // Typing anywhere on the screen searches: the first letter takes the keyboard to the field.
    Keys.onPressed: event => {
        const field = topBar.searchField;
        if (field.activeFocus || event.text.length !== 1 || event.text <= " " || event.text === "\u007F"
                || (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)))
            return;
        event.accepted = true;
        field.forceActiveFocus(Qt.ShortcutFocusReason);
        field.insert(field.cursorPosition, event.text);
        root.controller.searchText = field.text;
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    TopBar {
        id: topBar
        u: root.u
        controller: root.controller
        anchors { left: parent.left; right: parent.right; top: parent.top }
    }

    KeyList {
        id: list
        objectName: "libraryList"
        accessibleName: qsTr("Tracks and setlists")
        visible: root.controller.isListShown || count > 0
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.controller.rows
        ScrollBar.vertical: ScrollBar {}
        delegate: LibraryRow {
            width: list.width
            u: root.u
            narrow: root.controller.shouldUseSmallUIVars
            onClicked: root.controller.TrigContexTrackSelPopupForRow(index)
        }
    }

    // Where the hidden rows would be: under the sample row, which no search hides. (Not the
    // list's footer: with bound components Qt 6.4 cannot create one.)
    NoMatchMessage {
        anchors { left: list.left; right: list.right; top: list.top }
        anchors.topMargin: root.controller.containerHeight * root.u
        u: root.u
        shown: root.controller.isNoMatchMessageShown
    }

    Column {
        objectName: "emptyLibraryHint"
        visible: root.controller.isInitialized && root.controller.containerHeight === 0
                 && !root.controller.isNoMatchMessageShown
        anchors.centerIn: list
        width: Math.min(parent.width - 48, 560)
        spacing: 12

        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Your library is empty")
            color: Theme.text
            font.pixelSize: 24
            font.bold: true
            wrapMode: Text.WordWrap
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Add an audio file to make your first track.")
            color: Theme.textSecondary
            font.pixelSize: 18
            wrapMode: Text.WordWrap
        }
    }

    EntryPopup {
        anchors.fill: parent
        px: root.px
        controller: root.controller
    }
    AddNewPopup {
        anchors.fill: parent
        px: root.px
        controller: root.controller
    }
    NewPlaylistPopup {
        anchors.fill: parent
        px: root.px
        controller: root.controller
    }
    TutorialLayer {
        anchors.fill: parent
        u: root.u
        px: root.px
        topBarHeight: topBar.height
        guidance: root.controller.guidance
    }
    NewFeaturesPopup {
        anchors.fill: parent
        px: root.px
        guidance: root.controller.guidance
    }
}
