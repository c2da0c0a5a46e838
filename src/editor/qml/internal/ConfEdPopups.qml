// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell
import Quavolin.Editor

// Every popup of the editor, each shown by its flag on the controller's popup overlay.
Item {
    id: root

    required property real u
    required property TrackPlayConfEdSysController controller
    readonly property TrackPlayConfEdContexPopups popups: controller.popups

    // Escape in the editor: what the shown popup's cancel does; the colour choice over the event
    // details goes first.
    function cancelShown() {
        for (let i = root.children.length - 1; i >= 0; --i) {
            const child = root.children[i];
            if (child instanceof EdPopup && child.shown) {
                child.cancelled();
                return;
            }
        }
        root.controller.RemoveContexPopup();
    }

    Repeater {
        model: [
            { name: "editName", flag: "editNameIsActive", field: TrackPlayConfEdDesc.Name,
              title: qsTr("Track name"), placeholder: qsTr("Blue Hour"), hint: "" },
            { name: "editBPM", flag: "editBPMIsActive", field: TrackPlayConfEdDesc.BPM,
              title: qsTr("BPM"), placeholder: qsTr("96"), hint: qsTr("The track's tempo in beats per minute; left empty it is saved as 0.") },
            { name: "editKey", flag: "editKeyIsActive", field: TrackPlayConfEdDesc.Key,
              title: qsTr("Key"), placeholder: qsTr("A minor"), hint: "" },
            { name: "editTags", flag: "editTagsIsActive", field: TrackPlayConfEdDesc.Tags,
              title: qsTr("Tags"), placeholder: qsTr("rock live"), hint: qsTr("Separate tags with a space, for example: rock live") }
        ]
        delegate: EdInputPopup {
            required property var modelData

            objectName: modelData.name + "Popup"
            objectNamePrefix: modelData.name
            anchors.fill: parent
            u: root.u
            shown: root.popups[modelData.flag]
            title: modelData.title
            placeholder: modelData.placeholder
            hint: modelData.hint
            inputText: root.controller.descInputText
            onAccepted: typed => root.controller.SetTextCompValFromInpFiVal(modelData.field, typed, true)
            onCancelled: root.controller.RemoveContexPopup()
        }
    }

    EdPopup {
        id: lyricChoice
        objectName: "addNewLyricPopup"
        readonly property bool isFromFile: root.controller.currPendLyricIsFromFile === true
        readonly property bool scrollViewIsActive: root.popups.addNewLyricScrollViewIsActive

        onScrollViewIsActiveChanged: {
            if (scrollViewIsActive)
                scrollToTop();
        }

        anchors.fill: parent
        u: root.u
        shown: root.popups.addNewLyricIsActive
        title: qsTr("Add lyrics")
        text: qsTr("Type one line, or read many lines from a text or LRC document.")
        initialFocus: lyricChoiceOk
        onCancelled: root.controller.CancelNewPendingLyricEntry()

        ChoiceRow {
            u: root.u
            choices: [
                { name: "lyricChoiceSingleLine", value: false, label: qsTr("One line") },
                { name: "lyricChoiceDocument", value: true, label: qsTr("From a document") }
            ]
            chosenValue: lyricChoice.isFromFile
            onPicked: value => root.call("SetCurrPendLyrIsFileStatus", value)
        }
        buttons: [
            EdButton {
                id: lyricChoiceOk
                objectName: "addNewLyricOk"
                u: root.u
                primary: true
                label: qsTr("Next")
                onClicked: root.controller.ChangePendLyrPopToAppNextStep()
            },
            EdButton {
                objectName: "addNewLyricCancel"
                u: root.u
                quiet: true
                label: qsTr("Cancel")
                onClicked: root.controller.CancelNewPendingLyricEntry()
            }
        ]
    }

    EdPopup {
        id: lyricLine
        objectName: "lyricIndLinePopup"
        anchors.fill: parent
        u: root.u
        shown: root.popups.addNewLyricIndLineIsActive
        title: root.popups.lyricIndLineTitle
        initialFocus: lyricText.field
        onShownChanged: {
            if (!shown)
                return;
            lyricText.text = root.controller.currPendLyricText;
            lyricTime.text = root.controller.currPendLyricTrigTimeText;
        }
        onCancelled: root.controller.CancelNewPendingLyricEntry()

        // A refused time puts the kept one back in the field.
        Connections {
            target: root.controller
            function onPendingLyricChanged() {
                if (lyricLine.shown)
                    lyricTime.text = root.controller.currPendLyricTrigTimeText;
            }
        }

        LabelledField {
            id: lyricText
            u: root.u
            fieldObjectName: "lyricTextInput"
            caption: qsTr("Line")
            onFinished: typed => root.controller.SetCurrPendLyricEntryValue(TrackPlayConfEdPendLyr.LyricText, typed, true)
        }
        LabelledField {
            id: lyricTime
            u: root.u
            fieldObjectName: "lyricTimeInput"
            caption: qsTr("Time in seconds")
            hint: qsTr("From the start of the track, for example %1").arg(Number(12.5).toLocaleString(Qt.locale(), "f", 1))
            onFinished: typed => root.controller.SetCurrPendLyricEntryValue(TrackPlayConfEdPendLyr.LyricTrigTime, typed, true)
        }
        buttons: [
            EdButton {
                objectName: "lyricIndLineOk"
                u: root.u
                primary: true
                label: qsTr("OK")
                // What the fields hold now, even if the last one was never left.
                onClicked: {
                    root.controller.SetCurrPendLyricEntryValue(TrackPlayConfEdPendLyr.LyricText, lyricText.text, false);
                    root.controller.SetCurrPendLyricEntryValue(TrackPlayConfEdPendLyr.LyricTrigTime, lyricTime.text, true);
                    root.controller.SubmitPendingLyricEntry();
                }
            },
            EdButton {
                objectName: "lyricIndLineCancel"
                u: root.u
                quiet: true
                label: qsTr("Cancel")
                onClicked: root.controller.CancelNewPendingLyricEntry()
            }
        ]
    }

    EdPopup {
        id: lyricDoc
        objectName: "addNewLyricFromDocPopup"
        readonly property string path: root.controller.currFileBasedPendLyricFilePath ?? ""

        anchors.fill: parent
        u: root.u
        shown: root.popups.addNewLyricFromDocIsActive
        title: qsTr("Add lyrics from a document")
        text: qsTr("Each line of the document becomes a lyric line, after those there are.")
        initialFocus: chooseDoc
        onShownChanged: {
            if (!shown)
                return;
            docStart.text = root.controller.pendLyricDocStartTimeText ?? "";
            docSpacing.text = root.controller.pendLyricDocSpacingText ?? "";
        }
        onCancelled: root.controller.CancelNewPendingLyricEntry()

        Row {
            width: parent.width
            spacing: 3 * root.u

            EdButton {
                id: chooseDoc
                objectName: "chooseLyricDocButton"
                u: root.u
                glyph: "\u2630"
                label: lyricDoc.path === "" ? qsTr("Choose document") : qsTr("Choose another")
                onClicked: root.controller.TrigFileChoiForNewLyricFromDoc()
            }
            Text {
                textFormat: Text.PlainText
                objectName: "lyricDocFileName"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - chooseDoc.width - parent.spacing
                text: lyricDoc.path === "" ? qsTr("No document chosen")
                                           : lyricDoc.path.substring(lyricDoc.path.lastIndexOf("/") + 1)
                color: lyricDoc.path === "" ? Theme.textSecondary : Theme.text
                font.pixelSize: 6 * root.u
                font.italic: lyricDoc.path === ""
                // A file's name keeps its start and its extension; the note that none is chosen
                // wraps rather than lose its middle.
                wrapMode: lyricDoc.path === "" ? Text.Wrap : Text.NoWrap
                elide: lyricDoc.path === "" ? Text.ElideNone : Text.ElideMiddle
            }
        }
        Text {
            textFormat: Text.PlainText
            objectName: "lyricDocTimedHint"
            visible: root.controller.pendLyricDocIsTimed === true
            width: parent.width
            text: qsTr("This document has its own times, so the start and the spacing are not used.")
            color: Theme.accent
            font.pixelSize: 5.4 * root.u
            wrapMode: Text.Wrap
        }
        LabelledField {
            id: docStart
            u: root.u
            enabled: root.controller.pendLyricDocIsTimed !== true
            fieldObjectName: "lyricDocStartInput"
            caption: qsTr("First line at (seconds)")
            placeholder: "0"
            onFinished: typed => root.controller.SetPendLyricDocStartTimeText(typed)
        }
        LabelledField {
            id: docSpacing
            u: root.u
            enabled: root.controller.pendLyricDocIsTimed !== true
            fieldObjectName: "lyricDocSpacingInput"
            caption: qsTr("Seconds between lines")
            placeholder: Number(1).toLocaleString(Qt.locale(), "f", 0)
            onFinished: typed => root.controller.SetPendLyricDocSpacingText(typed)
        }
        buttons: [
            EdButton {
                objectName: "lyricDocOk"
                u: root.u
                primary: true
                label: qsTr("Add lines")
                onClicked: {
                    root.controller.SetPendLyricDocStartTimeText(docStart.text);
                    root.controller.SetPendLyricDocSpacingText(docSpacing.text);
                    root.controller.SubmitPendingLyricEntry();
                }
            },
            EdButton {
                objectName: "lyricDocCancel"
                u: root.u
                quiet: true
                label: qsTr("Cancel")
                onClicked: root.controller.CancelNewPendingLyricEntry()
            }
        ]
    }

    EdPopup {
        objectName: "remTrackConfPopup"
        anchors.fill: parent
        u: root.u
        shown: root.popups.remTrackConfIsActive
        title: qsTr("Remove this track?")
        text: qsTr("\u201C%1\u201D leaves your library and its setlists. The audio file and its settings stay on the device.")
                  .arg(root.controller.nameLabel)
        initialFocus: remCancel
        onCancelled: root.controller.CancelRemCurrActTrackPlayConf()
        buttons: [
            EdButton {
                objectName: "remTrackConfOk"
                u: root.u
                danger: true
                label: qsTr("Remove track")
                onClicked: root.controller.ConfRemCurrActTrackPlayConf()
            },
            EdButton {
                id: remCancel
                objectName: "remTrackConfCancel"
                u: root.u
                quiet: true
                label: qsTr("Cancel")
                onClicked: root.controller.CancelRemCurrActTrackPlayConf()
            }
        ]
    }

    EdPopup {
        objectName: "backWithoutSaveConfPopup"
        anchors.fill: parent
        u: root.u
        shown: root.popups.backWithoutSaveConfIsActive
        title: qsTr("Leave without saving?")
        text: root.controller.isEditingSampleTrack
              ? qsTr("The sample track is never saved: your changes end here.")
              : qsTr("You changed this track. If you go back now, the changes are lost.")
        initialFocus: backKeep
        onCancelled: root.controller.RemoveContexPopup()
        buttons: [
            EdButton {
                objectName: "backWithoutSaveConfOk"
                u: root.u
                danger: true
                label: qsTr("Leave without saving")
                onClicked: root.controller.ExitTrackPlayConfEdWithoutSave()
            },
            EdButton {
                id: backKeep
                objectName: "backWithoutSaveConfCancel"
                u: root.u
                quiet: true
                label: qsTr("Keep editing")
                onClicked: root.controller.RemoveContexPopup()
            }
        ]
    }

    ChordPopup {
        anchors.fill: parent
        u: root.u
        controller: root.controller
    }
    TimEvKindPopup {
        anchors.fill: parent
        u: root.u
        controller: root.controller
    }
    TimEvDetailsPopup {
        id: timEvDetails
        anchors.fill: parent
        u: root.u
        controller: root.controller
    }
    ColorChoicePopup {
        anchors.fill: parent
        u: root.u
        controller: root.controller
        onClosed: timEvDetails.focusColorButton()
    }

    Repeater {
        model: [
            { name: "timeOverlapNotif", flag: "timeOverlapNotifIsActive",
              confirm: "ConfirmDeviTimeOverlapNotifContexPopupDir", title: qsTr("These times overlap"),
              text: qsTr("The span meets the span of another entry. Change its start or its end so that the two do not touch.") },
            { name: "timeEndsBeforeNotif", flag: "timeEndsBeforeNotifIsActive",
              confirm: "ConfirmDeviTimeEndsBeforeNotifContexPopupDir", title: qsTr("The end comes first"),
              text: qsTr("The end must come after the start. Change one of the two.") },
            { name: "timeOverlapAndEndsBeforeNotif", flag: "timeOverlapAndEndsBeforeNotifIsActive",
              confirm: "ConfirmDeviTimeOverlapAndEndsBeforeNotifContexPopupDir",
              title: qsTr("These times do not fit"),
              text: qsTr("The end comes before the start, and the span meets another entry's. Change the start and the end.") }
        ]
        delegate: EdPopup {
            id: notif
            required property var modelData

            function confirm() {
                root.controller[modelData.confirm]();
            }

            objectName: modelData.name + "Popup"
            anchors.fill: parent
            u: root.u
            shown: root.popups[modelData.flag]
            title: modelData.title
            text: modelData.text
            initialFocus: notifOk
            onCancelled: confirm()
            buttons: EdButton {
                id: notifOk
                objectName: notif.modelData.name + "Ok"
                u: root.u
                primary: true
                label: qsTr("OK")
                onClicked: notif.confirm()
            }
        }
    }
}
