// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// A button of the editors: the shell's touch-sized button in layout units, with an
// optional glyph before its label. A glyph alone needs an accessible name of its own.
PanelButton {
    id: control

    required property real u
    property string glyph
    property string label
    // Drawn in the attention colour: the one control that takes something away.
    property bool danger: false

    px: u / 2.5
    opacity: enabled ? 1 : 0.4
    text: glyph !== "" && label !== "" ? glyph + "  " + label : glyph + label
    Accessible.name: label !== "" ? label : glyph
    leftPadding: (label === "" ? 6 : quiet ? 12 : 18) * px
    rightPadding: leftPadding
    // A glyph alone is a square touch target.
    implicitWidth: label === "" ? implicitHeight
                                : Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: control.danger ? Theme.attention : control.quiet ? Theme.textSecondary : Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
