// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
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

    EdTextField {
        id: field
        objectName: root.objectNamePrefix + "Input"
        width: parent.width
        u: root.u
        placeholderText: root.placeholder
        Accessible.name: root.title
        Accessible.description: root.hint
        onAccepted: root.accepted(text)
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
