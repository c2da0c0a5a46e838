// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quavolin.Shell

// A text field of the editors' popups, in layout units, with its focus ring.
TextField {
    id: field

    required property real u

    implicitHeight: 20 * u
    leftPadding: 5 * u
    rightPadding: 5 * u
    topPadding: 0
    bottomPadding: 0
    verticalAlignment: TextInput.AlignVCenter
    font.pixelSize: 7 * u
    color: Theme.text
    placeholderTextColor: Theme.textSecondary
    selectionColor: Theme.accent
    selectedTextColor: Theme.text
    background: Rectangle {
        radius: 4.5 * field.u
        color: Theme.surfaceRaised
        border.color: field.activeFocus ? Theme.accent : "transparent"
        border.width: Math.max(1, 0.6 * field.u)
    }
}
