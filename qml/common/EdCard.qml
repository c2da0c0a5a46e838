// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// A card of an editor's details: a heading, a value text under it, and the controls declared
// inside at its right (or under the text when the card is narrow).
Rectangle {
    id: card

    required property real u
    property string heading
    property string value
    property string valueObjectName
    property bool valueIsPlaceholder: false
    default property alias controls: controlRow.data
    readonly property bool sideways: width >= 190 * u

    implicitHeight: (sideways ? Math.max(texts.implicitHeight, controlRow.implicitHeight)
                              : texts.implicitHeight + 3 * u + controlRow.implicitHeight) + 12 * u
    radius: 5 * u
    color: Theme.surface

    Column {
        id: texts
        x: 6 * card.u
        y: card.sideways ? (card.height - height) / 2 : 6 * card.u
        width: (card.sideways ? controlRow.x - 4 * card.u : card.width - 6 * card.u) - x
        spacing: 1.5 * card.u

        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: card.heading
            color: Theme.textSecondary
            font.pixelSize: 5.2 * card.u
            font.bold: true
            elide: Text.ElideRight
        }
        Text {
            textFormat: Text.PlainText
            objectName: card.valueObjectName
            width: parent.width
            text: card.value
            color: card.valueIsPlaceholder ? Theme.textSecondary : Theme.text
            font.pixelSize: 7 * card.u
            font.italic: card.valueIsPlaceholder
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }
    Row {
        id: controlRow
        x: card.sideways ? card.width - width - 5 * card.u : 6 * card.u
        y: card.sideways ? (card.height - height) / 2 : texts.y + texts.height + 3 * card.u
        spacing: 3 * card.u
    }
}
