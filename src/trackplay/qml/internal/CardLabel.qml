// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// The small capitals over a card's title: what the card is about.
Text {
    textFormat: Text.PlainText
    required property real u

    width: parent ? parent.width : implicitWidth
    font.pixelSize: 5 * u
    font.bold: true
    font.letterSpacing: 0.5 * u
    font.capitalization: Font.AllUppercase
    color: Theme.accent
    elide: Text.ElideRight
}
