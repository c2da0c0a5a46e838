// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quavolin.Shell

// A labelled text input of the wizard. It reports its whole text when editing ends (Enter,
// or the focus moving elsewhere), which is when the wizard reads it. While the user types it
// also tells what it shows, a word the keyboard is still composing included: a press on a
// button ends the editing and takes just that, so the button can look the way it will act.
Column {
    id: root

    required property real u
    property string label
    property string hint
    property string placeholder
    property string text
    property alias fieldObjectName: field.objectName
    property alias validator: field.validator
    property alias inputMethodHints: field.inputMethodHints

    signal edited(string text)
    signal typing(string shownText)

    spacing: 2 * u

    Text {
        textFormat: Text.PlainText
        width: parent.width
        text: root.label
        color: Theme.text
        font.pixelSize: 6 * root.u
        font.bold: true
    }
    TextField {
        id: field
        width: parent.width
        implicitHeight: 20 * root.u
        leftPadding: 5 * root.u
        rightPadding: 5 * root.u
        topPadding: 0
        bottomPadding: 0
        verticalAlignment: TextInput.AlignVCenter
        font.pixelSize: 6.8 * root.u
        color: Theme.text
        placeholderText: root.placeholder
        placeholderTextColor: Theme.textSecondary
        selectionColor: Theme.accent
        selectedTextColor: Theme.text
        text: root.text
        onEditingFinished: root.edited(text)
        onDisplayTextChanged: root.typing(displayText)
        Accessible.name: root.label
        Accessible.description: root.hint
        background: Rectangle {
            radius: 4.5 * root.u
            color: Theme.surfaceRaised
            border.color: field.activeFocus ? Theme.accent : "transparent"
            border.width: Math.max(1, 0.5 * root.u)
        }
    }
    Text {
        textFormat: Text.PlainText
        visible: root.hint !== ""
        width: parent.width
        text: root.hint
        color: Theme.textSecondary
        font.pixelSize: 5.2 * root.u
        wrapMode: Text.WordWrap
    }
}
