// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quavolin.Shell

// A search field with its own background, which also draws in the offscreen renderer.
TextField {
    id: field

    // One pixel of the design at the standard interface scale.
    property real px: 1

    implicitHeight: Theme.touchTarget * px
    leftPadding: 16 * px
    rightPadding: 16 * px
    // The style keeps room under the text for an underline this field does not draw.
    topPadding: 0
    bottomPadding: 0
    font.pixelSize: 18 * px
    color: Theme.text
    placeholderTextColor: Theme.textSecondary
    selectionColor: Theme.accent
    selectedTextColor: Theme.text
    verticalAlignment: TextInput.AlignVCenter
    Accessible.name: placeholderText
    Accessible.searchEdit: true

    background: Rectangle {
        radius: Theme.controlRadius * field.px
        color: Theme.surfaceRaised
        border.color: field.activeFocus ? Theme.accent : "transparent"
        border.width: 2
    }
}
