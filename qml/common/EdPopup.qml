// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quavolin.Shell

// A popup of the editor: a title, a text, what is declared inside (an input), and its buttons
// at the foot, right-aligned. While shown it holds the keyboard focus; Escape cancels.
ModalCard {
    id: root

    required property real u
    property string title
    property string text
    property alias buttons: buttonRow.data
    default property alias extra: extraColumn.data
    // What takes the focus as the popup opens: its input, or its main button.
    property Item initialFocus

    signal cancelled

    px: u / 2.5

    onShownChanged: {
        if (shown && initialFocus)
            initialFocus.forceActiveFocus();
    }

    Text {
        textFormat: Text.PlainText
        objectName: "popupTitle"
        width: parent.width
        text: root.title
        color: Theme.text
        font.pixelSize: 9 * root.u
        font.bold: true
        wrapMode: Text.Wrap
    }
    Text {
        textFormat: Text.PlainText
        objectName: "popupText"
        visible: text !== ""
        width: parent.width
        text: root.text
        color: Theme.textSecondary
        font.pixelSize: 6.4 * root.u
        lineHeight: 1.15
        wrapMode: Text.Wrap
    }
    Column {
        id: extraColumn
        width: parent.width
        spacing: 2 * root.u
        Keys.onEscapePressed: root.cancelled()
    }
    Flow {
        id: buttonRow
        width: parent.width
        layoutDirection: Qt.RightToLeft
        spacing: 3 * root.u
        Keys.onEscapePressed: root.cancelled()
    }
}
