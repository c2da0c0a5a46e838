// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// A card in the middle of the dimmed wizard: a title, a short text and the buttons declared
// inside, laid out in a row at its foot. Driven by `shown` (the popup's "isActive").
FadingLayer {
    id: root

    required property real u
    property string title
    property string text
    default property alias buttons: buttonRow.data

    fadeInMs: 180
    fadeOutMs: 220
    isDialog: true
    dialogName: title

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        opacity: 0.74
    }
    Rectangle {
        id: card
        readonly property real pad: 10 * root.u

        anchors.centerIn: parent
        width: Math.min(root.width - 12 * root.u, 230 * root.u)
        height: body.implicitHeight + 2 * pad
        radius: 8 * root.u
        color: Theme.surface
        border.color: Theme.surfaceRaised
        border.width: Math.max(1, 0.4 * root.u)
        scale: 0.96 + 0.04 * root.opacity

        Column {
            id: body
            x: card.pad
            y: card.pad
            width: card.width - 2 * card.pad
            spacing: 5 * root.u

            Text {
                textFormat: Text.PlainText
                objectName: "popupTitle"
                width: parent.width
                text: root.title
                color: Theme.text
                font.pixelSize: 8.8 * root.u
                font.bold: true
                wrapMode: Text.WordWrap
            }
            Text {
                textFormat: Text.PlainText
                objectName: "popupText"
                width: parent.width
                text: root.text
                color: Theme.textSecondary
                font.pixelSize: 6.2 * root.u
                lineHeight: 1.2
                wrapMode: Text.WordWrap
            }
            Item {
                width: 1
                height: 2 * root.u
            }
            Row {
                id: buttonRow
                anchors.right: parent.right
                spacing: 4 * root.u
            }
        }
    }
}
