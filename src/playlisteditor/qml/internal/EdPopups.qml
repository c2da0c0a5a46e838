// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.PlaylistEditor

// Every popup of the editor, each shown by its "isActive" on the controller.
Item {
    id: root

    required property real u
    required property TrackLibraryPlaylistEdSysController controller
    readonly property bool anyShown: controller.isEditNamePopupActive || controller.isEditTagsPopupActive
                                     || controller.isNameConflictPopupActive || controller.isRemPlaylistPopupActive
                                     || controller.isLeavePopupActive

    EdInputPopup {
        objectName: "editNamePopup"
        objectNamePrefix: "editName"
        anchors.fill: parent
        u: root.u
        shown: root.controller.isEditNamePopupActive
        title: qsTr("Rename setlist")
        inputText: root.controller.nameInputText
        placeholder: qsTr("Friday night set")
        onAccepted: typed => root.controller.CheckPlaylistNameCompatThenSub(typed)
        onCancelled: root.controller.RemDescPopups()
    }
    EdInputPopup {
        objectName: "editTagsPopup"
        objectNamePrefix: "editTags"
        anchors.fill: parent
        u: root.u
        shown: root.controller.isEditTagsPopupActive
        title: qsTr("Tags")
        hint: qsTr("Separate tags with a space, for example: rock live")
        inputText: root.controller.tagsInputText
        placeholder: qsTr("rock live")
        onAccepted: typed => root.controller.SubmitEditTagsPopup(typed)
        onCancelled: root.controller.RemDescPopups()
    }
    EdPopup {
        id: conflict
        objectName: "nameConflictPopup"
        anchors.fill: parent
        u: root.u
        shown: root.controller.isNameConflictPopupActive
        title: qsTr("Choose another name")
        text: root.controller.nameConflictText
        initialFocus: conflictOk
        onCancelled: root.controller.RemNameConflictPopup()
        buttons: EdButton {
            id: conflictOk
            objectName: "nameConflictOk"
            u: root.u
            primary: true
            label: qsTr("OK")
            onClicked: root.controller.RemNameConflictPopup()
        }
    }
    EdPopup {
        objectName: "remPlaylistPopup"
        anchors.fill: parent
        u: root.u
        shown: root.controller.isRemPlaylistPopupActive
        readonly property string targRemPlaylistWithNoTracksTextboxToVar1:
            qsTr("\u201C%1\u201D leaves your library. Its tracks stay in the library, and you can make the setlist again at any time.")
                .arg(root.controller.loadedPlaylistName)
        readonly property string targRemPlaylistWithNoTracksTextboxToVar2:
            qsTr("A setlist needs at least one track to be saved. Remove \u201C%1\u201D from your library, or cancel and add a track.")
                .arg(root.controller.loadedPlaylistName)
        title: root.controller.isRemPlaylistNoTracksVariant ? qsTr("This setlist has no tracks")
                                                           : qsTr("Remove this setlist?")
        text: root.controller.isRemPlaylistNoTracksVariant ? targRemPlaylistWithNoTracksTextboxToVar2
                                                          : targRemPlaylistWithNoTracksTextboxToVar1
        initialFocus: remCancel
        onCancelled: root.controller.RemRemPlaylistPopup()
        buttons: [
            EdButton {
                objectName: "remPlaylistConfirm"
                u: root.u
                danger: true
                label: qsTr("Remove setlist")
                onClicked: root.controller.ConfRemPlaylist()
            },
            EdButton {
                id: remCancel
                objectName: "remPlaylistCancel"
                u: root.u
                quiet: true
                label: qsTr("Cancel")
                onClicked: root.controller.RemRemPlaylistPopup()
            }
        ]
    }
    EdPopup {
        objectName: "leavePopup"
        anchors.fill: parent
        u: root.u
        shown: root.controller.isLeavePopupActive
        title: qsTr("Save your changes?")
        text: qsTr("You changed this setlist. Save the changes before you go back, or discard them.")
        initialFocus: leaveSave
        onCancelled: root.controller.RemLeavePopup()
        buttons: [
            EdButton {
                id: leaveSave
                objectName: "leaveSave"
                u: root.u
                primary: true
                label: qsTr("Save")
                onClicked: root.controller.SaveFromLeavePopup()
            },
            EdButton {
                objectName: "leaveDiscard"
                u: root.u
                danger: true
                label: qsTr("Discard changes")
                onClicked: root.controller.DiscardFromLeavePopup()
            },
            EdButton {
                objectName: "leaveCancel"
                u: root.u
                quiet: true
                label: qsTr("Cancel")
                onClicked: root.controller.RemLeavePopup()
            }
        ]
    }
}
