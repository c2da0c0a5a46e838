// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.Editor

// One lyric row, wide or narrow. The row itself takes the keyboard focus and is the one the
// transport's keys time; its buttons record the play time, edit and delete. A narrow row keeps
// record and opens a menu with the other two.
FocusScope {
    id: row

    required property real u
    required property TrackPlayConfEdSysController controller
    required property bool narrow
    required property bool canRecord
    required property int index
    required property int rowId
    required property string lyricText
    required property string timeDispText
    // Roles and names that come with the keyboard timing and the narrow menu.
    required property var model
    readonly property bool isSelected: controller.selectedLyricRowId === rowId
    readonly property bool isExpanded: narrow && model.expandBoxIsActive === true

    function select() {
        controller.SelectLyricRow(rowId);
    }

    objectName: "lyricRow" + index
    height: (narrow ? 30 : 22) * u + (isExpanded ? 22 * u : 0)
    activeFocusOnTab: true
    onActiveFocusChanged: {
        if (!activeFocus)
            return;
        ListView.view.positionViewAtIndex(index, ListView.Contain);
        select();
    }
    Accessible.role: Accessible.ListItem
    Accessible.name: qsTr("Line %1 at %2: %3").arg(index + 1).arg(timeDispText).arg(lyricText)
    Accessible.selectable: true
    Accessible.selected: isSelected

    Rectangle {
        objectName: "rowBackground"
        anchors.fill: parent
        anchors.margins: 0.6 * row.u
        radius: 3 * row.u
        color: row.isSelected ? Theme.surfaceRaised : row.index % 2 ? Theme.surface : Theme.background
        border.color: Theme.accent
        border.width: row.activeFocus && !row.anyButtonFocused ? Math.max(1, 0.6 * row.u) : 0
    }
    readonly property bool anyButtonFocused: record.activeFocus || edit.activeFocus || remove.activeFocus
                                             || expand.activeFocus
    Rectangle {
        objectName: "selectedMark"
        visible: row.isSelected
        x: 0.6 * row.u
        y: 0.6 * row.u
        width: 1.4 * row.u
        height: (row.narrow ? 30 : 22) * row.u - 1.2 * row.u
        radius: width / 2
        color: Theme.accent
    }
    TapHandler {
        onTapped: {
            row.forceActiveFocus(Qt.MouseFocusReason);
            row.select();
        }
    }

    Text {
        textFormat: Text.PlainText
        id: time
        objectName: row.narrow ? "lyricTimeSmallWidVar" : "lyricTimeLargeWidVar"
        x: 5 * row.u
        y: row.narrow ? 4 * row.u : (22 * row.u - height) / 2
        text: row.timeDispText
        color: row.isSelected ? Theme.accent : Theme.textSecondary
        font.pixelSize: (row.narrow ? 5.2 : 6.4) * row.u
        font.bold: true

        // The record button's short highlight.
        SequentialAnimation on scale {
            id: flash
            running: false
            NumberAnimation { to: 1.25; duration: 90 }
            NumberAnimation { to: 1; duration: 220 }
        }
        Connections {
            target: row.controller
            function onLyricTrigTimeRecorded(recorded: int) {
                if (recorded === row.rowId)
                    flash.restart();
            }
        }
    }
    Text {
        textFormat: Text.PlainText
        objectName: row.narrow ? "lyricTextSmallWidVar" : "lyricTextLargeWidVar"
        // Wide rows keep a column of 22 units for the time. Placed from the row's edge, not from
        // the time's width, which a change of variant would bind in a loop.
        anchors.left: parent.left
        anchors.leftMargin: (row.narrow ? 5 : 30) * row.u
        anchors.right: buttons.left
        anchors.rightMargin: 2 * row.u
        y: row.narrow ? time.y + time.height + 0.5 * row.u : (22 * row.u - height) / 2
        text: row.lyricText
        color: row.lyricText === "" ? Theme.textSecondary : Theme.text
        font.pixelSize: 7 * row.u
        maximumLineCount: row.narrow ? 2 : 1
        wrapMode: row.narrow ? Text.Wrap : Text.NoWrap
        elide: Text.ElideRight
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 2 * row.u
        y: ((row.narrow ? 30 : 22) * row.u - height) / 2
        spacing: 1 * row.u

        EdButton {
            id: record
            objectName: row.narrow ? "recordButtonSmallWidVar" : "recordButtonLargeWidVar"
            u: row.u
            quiet: true
            enabled: row.canRecord
            glyph: "\u25CF"
            Accessible.name: qsTr("Set line %1 to the play time").arg(row.index + 1)
            onClicked: row.controller.ChanLyrTrigTimeFromRecTimeBut(row.rowId)
        }
        EdButton {
            id: edit
            objectName: "editButtonLargeWidVar"
            visible: !row.narrow
            u: row.u
            quiet: true
            glyph: "\u270E"
            Accessible.name: qsTr("Edit line %1").arg(row.index + 1)
            onClicked: row.controller.EditExistingLyricEntry(row.rowId)
        }
        EdButton {
            id: remove
            objectName: "deleteButtonLargeWidVar"
            visible: !row.narrow
            u: row.u
            quiet: true
            danger: true
            glyph: "\u2715"
            Accessible.name: qsTr("Delete line %1").arg(row.index + 1)
            onClicked: row.controller.RemoveLyricEntry(row.rowId)
        }
        EdButton {
            id: expand
            objectName: "expandButtonSmallWidVar"
            visible: row.narrow
            u: row.u
            quiet: true
            glyph: row.isExpanded ? "\u25B4" : "\u22EF"
            Accessible.name: row.isExpanded ? qsTr("Close the menu of line %1").arg(row.index + 1)
                                            : qsTr("More for line %1").arg(row.index + 1)
            onClicked: row.controller.ToggleExpandSmallWidVarLyrEntryMenu(row.rowId)
        }
    }

    Row {
        objectName: "expandMenuSmallWidVar"
        visible: row.isExpanded
        anchors.right: parent.right
        anchors.rightMargin: 2 * row.u
        y: 30 * row.u
        spacing: 2 * row.u

        EdButton {
            objectName: "editButtonSmallWidVar"
            u: row.u
            glyph: "\u270E"
            label: qsTr("Edit")
            Accessible.name: qsTr("Edit line %1").arg(row.index + 1)
            onClicked: row.controller.EditExistingLyricEntry(row.rowId)
        }
        EdButton {
            objectName: "deleteButtonSmallWidVar"
            u: row.u
            quiet: true
            danger: true
            glyph: "\u2715"
            label: qsTr("Delete")
            Accessible.name: qsTr("Delete line %1").arg(row.index + 1)
            onClicked: row.controller.RemoveLyricEntry(row.rowId)
        }
    }
}
