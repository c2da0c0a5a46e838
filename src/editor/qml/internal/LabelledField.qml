// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// A popup's text field with its caption above and an optional hint below. `finished` comes
// once the user leaves the field or presses Enter in it.
Column {
    id: root

    required property real u
    property string caption
    property string hint
    property alias text: field.text
    property alias placeholder: field.placeholderText
    property alias field: field
    property string fieldObjectName

    signal finished(string typed)

    width: parent ? parent.width : 0
    spacing: 1.2 * u

    Text {
        textFormat: Text.PlainText
        width: parent.width
        text: root.caption
        color: Theme.textSecondary
        font.pixelSize: 5.2 * root.u
        font.bold: true
    }
    EdTextField {
        id: field
        objectName: root.fieldObjectName
        width: parent.width
        u: root.u
        Accessible.name: root.caption
        Accessible.description: root.hint
        onEditingFinished: root.finished(text)
    }
    Text {
        textFormat: Text.PlainText
        visible: root.hint !== ""
        width: parent.width
        text: root.hint
        color: Theme.textSecondary
        font.pixelSize: 5 * root.u
        wrapMode: Text.Wrap
    }
}
