// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// A card's title: large enough to read from the music stand.
Text {
    textFormat: Text.PlainText
    required property real u

    width: parent ? parent.width : implicitWidth
    font.pixelSize: 12 * u
    font.bold: true
    color: Theme.text
    wrapMode: Text.Wrap
    maximumLineCount: 2
    elide: Text.ElideRight
}
