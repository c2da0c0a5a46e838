// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// One row of an entry list, wide or narrow: its time, its text, and the buttons that record the
// play time, edit and delete. The row itself takes the keyboard focus. A narrow row keeps record
// and opens a menu with edit and delete. While a two-step recording waits for its end, the row
// recorded shows its marker and every other row's record button is covered.
FocusScope {
    id: row

    required property real u
    required property int index
    required property bool narrow
    // "lyric", "chord", "timEv": the start of the names of the row's labels.
    property string objectNamePrefix
    property string timeText
    property real timeWidth: 22 * u
    property string mainText
    property string placeholderText
    property string kindText
    // A colour swatch before the text, in the colour or, without one, as an empty ring.
    property bool showSwatch: false
    property bool hasSwatchColor: false
    property color swatchColor
    property string swatchName
    // "Chord 3": what the buttons' names say they act on.
    property string rowName
    property bool canRecord: true
    property string recordGlyph: "\u25CF"
    property string recordName
    property bool isRecording: false
    property bool isRecordBlocked: false
    property bool isExpanded: false
    property bool isSelected: false
    property alias timeLabel: time

    signal recordRequested
    signal editRequested
    signal deleteRequested
    signal expandRequested
    // Tapped or reached by keyboard.
    signal chosen

    readonly property real lineHeight: (narrow ? 30 : 22) * u
    readonly property color rowColor: isSelected || isRecording ? Theme.surfaceRaised
                                                                : index % 2 ? Theme.surface : Theme.background
    readonly property bool anyButtonFocused: record.activeFocus || edit.activeFocus || remove.activeFocus
                                             || expand.activeFocus || menuEdit.activeFocus
                                             || menuRemove.activeFocus

    // The record button's short highlight.
    function flashTime() {
        flash.restart();
    }

    height: lineHeight + (isExpanded ? 22 * u : 0)
    activeFocusOnTab: true
    onActiveFocusChanged: {
        if (!activeFocus)
            return;
        ListView.view.positionViewAtIndex(index, ListView.Contain);
        chosen();
    }
    Accessible.role: Accessible.ListItem
    Accessible.name: [rowName, timeText, mainText !== "" ? mainText : placeholderText, kindText, swatchName]
                     .filter((s, i, all) => s !== "" && all.indexOf(s) === i).join(", ")
    Accessible.selectable: true
    Accessible.selected: isSelected

    Rectangle {
        objectName: "rowBackground"
        anchors.fill: parent
        anchors.margins: 0.6 * row.u
        radius: 3 * row.u
        color: row.rowColor
        border.color: Theme.accent
        border.width: row.activeFocus && !row.anyButtonFocused ? Math.max(1, 0.6 * row.u) : 0
    }
    Rectangle {
        objectName: "selectedMark"
        visible: row.isSelected
        x: 0.6 * row.u
        y: 0.6 * row.u
        width: 1.4 * row.u
        height: row.lineHeight - 1.2 * row.u
        radius: width / 2
        color: Theme.accent
    }
    // The recorded row's marker: it waits for its end.
    Rectangle {
        objectName: row.narrow ? "recTimeButtonBlockerYesRecSmallWidVar" : "recTimeButtonBlockerYesRecLargeWidVar"
        visible: row.isRecording
        anchors.fill: parent
        anchors.margins: 0.6 * row.u
        radius: 3 * row.u
        color: "transparent"
        border.color: Theme.attention
        border.width: Math.max(1, 0.6 * row.u)
    }
    TapHandler {
        onTapped: {
            row.forceActiveFocus(Qt.MouseFocusReason);
            row.chosen();
        }
    }

    Text {
        textFormat: Text.PlainText
        id: time
        objectName: row.objectNamePrefix + (row.narrow ? "TimeSmallWidVar" : "TimeLargeWidVar")
        x: 5 * row.u
        y: row.narrow ? 4 * row.u : (row.lineHeight - height) / 2
        // Narrow rows let the text size itself: bound to its own implicit width it loops on a turn.
        width: row.narrow ? undefined : row.timeWidth
        text: row.timeText
        color: row.isRecording ? Theme.attention : row.isSelected ? Theme.accent : Theme.textSecondary
        font.pixelSize: (row.narrow ? 5.2 : 6.4) * row.u
        font.bold: true

        SequentialAnimation on scale {
            id: flash
            running: false
            NumberAnimation { to: 1.25; duration: 90 }
            NumberAnimation { to: 1; duration: 220 }
        }
        // The end is awaited: the time breathes until it comes.
        SequentialAnimation on opacity {
            running: row.isRecording
            loops: Animation.Infinite
            onRunningChanged: {
                if (!running)
                    time.opacity = 1;
            }
            NumberAnimation { to: 0.45; duration: 420; easing.type: Easing.InOutQuad }
            NumberAnimation { to: 1; duration: 420; easing.type: Easing.InOutQuad }
        }
    }
    Rectangle {
        id: kind
        objectName: "kindLabel"
        visible: row.kindText !== ""
        anchors.left: row.narrow ? time.right : undefined
        anchors.leftMargin: 3 * row.u
        anchors.right: row.narrow ? undefined : buttons.left
        anchors.rightMargin: 2 * row.u
        anchors.verticalCenter: row.narrow ? time.verticalCenter : undefined
        y: row.narrow ? 0 : (row.lineHeight - height) / 2
        width: visible ? kindLabelText.implicitWidth + 5 * row.u : 0
        height: (row.narrow ? 7.5 : 9) * row.u
        radius: height / 2
        color: Theme.surfaceRaised

        Text {
            textFormat: Text.PlainText
            id: kindLabelText
            anchors.centerIn: parent
            text: row.kindText
            color: Theme.textSecondary
            font.pixelSize: (row.narrow ? 4.4 : 4.8) * row.u
            font.bold: true
        }
    }
    Rectangle {
        id: swatch
        objectName: "colorSwatch"
        visible: row.showSwatch
        anchors.left: row.narrow ? parent.left : time.right
        anchors.leftMargin: (row.narrow ? 5 : 3) * row.u
        anchors.verticalCenter: mainLabel.verticalCenter
        width: visible ? 5 * row.u : 0
        height: width
        radius: width / 2
        color: row.hasSwatchColor ? row.swatchColor : "transparent"
        border.color: row.hasSwatchColor ? Qt.lighter(row.swatchColor, 1.4) : Theme.textSecondary
        border.width: Math.max(1, 0.4 * row.u)
    }
    Text {
        textFormat: Text.PlainText
        id: mainLabel
        objectName: row.objectNamePrefix + (row.narrow ? "TextSmallWidVar" : "TextLargeWidVar")
        anchors.left: row.showSwatch ? swatch.right : row.narrow ? parent.left : time.right
        anchors.leftMargin: (row.showSwatch ? 2 : row.narrow ? 5 : 3) * row.u
        anchors.right: row.narrow || !kind.visible ? buttons.left : kind.left
        anchors.rightMargin: 2 * row.u
        y: row.narrow ? time.y + time.height + 0.5 * row.u : (row.lineHeight - height) / 2
        text: row.mainText !== "" ? row.mainText : row.placeholderText
        color: row.mainText !== "" ? Theme.text : Theme.textSecondary
        font.pixelSize: 7 * row.u
        font.italic: row.mainText === ""
        maximumLineCount: row.narrow ? 2 : 1
        wrapMode: row.narrow ? Text.Wrap : Text.NoWrap
        elide: Text.ElideRight
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 2 * row.u
        y: (row.lineHeight - height) / 2
        spacing: 1 * row.u

        Item {
            width: record.width
            height: record.height

            EdButton {
                id: record
                objectName: row.narrow ? "recordButtonSmallWidVar" : "recordButtonLargeWidVar"
                u: row.u
                quiet: true
                enabled: row.canRecord && !row.isRecordBlocked
                glyph: row.recordGlyph
                Accessible.name: row.recordName
                onClicked: row.recordRequested()
            }
            // Another row waits for its end: only its own record button can be pressed.
            Rectangle {
                objectName: row.narrow ? "recTimeButtonBlockerNotRecSmallWidVar" : "recTimeButtonBlockerNotRecLargeWidVar"
                visible: row.isRecordBlocked
                anchors.fill: parent
                color: row.rowColor
                opacity: 0.7
            }
        }
        EdButton {
            id: edit
            objectName: "editButtonLargeWidVar"
            visible: !row.narrow
            u: row.u
            quiet: true
            glyph: "\u270E"
            Accessible.name: qsTr("Edit %1").arg(row.rowName)
            onClicked: row.editRequested()
        }
        EdButton {
            id: remove
            objectName: "deleteButtonLargeWidVar"
            visible: !row.narrow
            u: row.u
            quiet: true
            danger: true
            glyph: "\u2715"
            Accessible.name: qsTr("Delete %1").arg(row.rowName)
            onClicked: row.deleteRequested()
        }
        EdButton {
            id: expand
            objectName: "expandButtonSmallWidVar"
            visible: row.narrow
            u: row.u
            quiet: true
            glyph: row.isExpanded ? "\u25B4" : "\u22EF"
            Accessible.name: row.isExpanded ? qsTr("Close the menu of %1").arg(row.rowName)
                                            : qsTr("More for %1").arg(row.rowName)
            onClicked: row.expandRequested()
        }
    }

    Row {
        objectName: "expandMenuSmallWidVar"
        visible: row.isExpanded
        anchors.right: parent.right
        anchors.rightMargin: 2 * row.u
        y: row.lineHeight
        spacing: 2 * row.u

        EdButton {
            id: menuEdit
            objectName: "editButtonSmallWidVar"
            u: row.u
            glyph: "\u270E"
            label: qsTr("Edit")
            Accessible.name: qsTr("Edit %1").arg(row.rowName)
            onClicked: row.editRequested()
        }
        EdButton {
            id: menuRemove
            objectName: "deleteButtonSmallWidVar"
            u: row.u
            quiet: true
            danger: true
            glyph: "\u2715"
            label: qsTr("Delete")
            Accessible.name: qsTr("Delete %1").arg(row.rowName)
            onClicked: row.deleteRequested()
        }
    }
}
