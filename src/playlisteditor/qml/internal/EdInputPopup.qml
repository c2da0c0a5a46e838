// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quavolin.Shell

// A popup with one text input, OK and Cancel. The input is filled afresh each time it opens.
EdPopup {
    id: root

    property string inputText
    property string placeholder
    property string hint
    property string objectNamePrefix

    signal accepted(string typed)

    initialFocus: field
    // The text and the flag change together; whichever arrives last fills the field.
    onShownChanged: {
        if (shown)
            field.text = inputText;
    }
    onInputTextChanged: {
        if (shown)
            field.text = inputText;
    }

    TextField {
        id: field
        objectName: root.objectNamePrefix + "Input"
        width: parent.width
        implicitHeight: 20 * root.u
        leftPadding: 5 * root.u
        rightPadding: 5 * root.u
        topPadding: 0
        bottomPadding: 0
        verticalAlignment: TextInput.AlignVCenter
        font.pixelSize: 7 * root.u
        color: Theme.text
        placeholderText: root.placeholder
        placeholderTextColor: Theme.textSecondary
        selectionColor: Theme.accent
        selectedTextColor: Theme.text
        Accessible.name: root.title
        Accessible.description: root.hint
        onAccepted: root.accepted(text)
        background: Rectangle {
            radius: 4.5 * root.u
            color: Theme.surfaceRaised
            border.color: field.activeFocus ? Theme.accent : "transparent"
            border.width: Math.max(1, 0.6 * root.u)
        }
    }
    Text {
        textFormat: Text.PlainText
        visible: root.hint !== ""
        width: parent.width
        text: root.hint
        color: Theme.textSecondary
        font.pixelSize: 5.2 * root.u
        wrapMode: Text.Wrap
    }

    buttons: [
        EdButton {
            objectName: root.objectNamePrefix + "Ok"
            u: root.u
            primary: true
            label: qsTr("OK")
            onClicked: root.accepted(field.text)
        },
        EdButton {
            objectName: root.objectNamePrefix + "Cancel"
            u: root.u
            quiet: true
            label: qsTr("Cancel")
            onClicked: root.cancelled()
        }
    ]
}
