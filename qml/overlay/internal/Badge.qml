// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A round sign at the head of a card.
Rectangle {
    id: root

    property string glyph
    property color tint
    // One pixel of the design at the standard interface scale.
    property real px: 1

    width: 56 * px
    height: 56 * px
    radius: width / 2
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.16)

    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: root.glyph
        color: root.tint
        font.pixelSize: 28 * root.px
        font.bold: true
    }
}
