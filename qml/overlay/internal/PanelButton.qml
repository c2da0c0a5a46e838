// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quavolin.Shell

// A touch-sized button: `primary` for the one main choice, `quiet` for the way out.
Button {
    id: control

    property bool primary: false
    property bool quiet: false
    // One pixel of the design at the standard interface scale.
    property real px: 1

    implicitHeight: Theme.touchTarget * px
    topInset: 0
    bottomInset: 0
    leftPadding: (quiet ? 16 : 24) * px
    rightPadding: (quiet ? 16 : 24) * px
    font.pixelSize: 17 * px
    font.bold: true
    font.capitalization: Font.MixedCase

    Accessible.role: Accessible.Button
    Accessible.name: text
    // Space presses a focused button already; Return and Enter do too, as on a dialog.
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    onPressed: ripple.start(pressX, pressY, control)

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: control.quiet ? Theme.textSecondary : Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: Theme.controlRadius * control.px
        color: control.primary ? (control.down ? Theme.accentPressed : Theme.accent)
             : control.quiet ? (control.down ? Theme.surfaceRaised : "transparent")
             : (control.down ? Theme.surfaceRaisedPressed : Theme.surfaceRaised)

        PressRipple {
            id: ripple
            anchors.fill: parent
        }
        FocusRing {
            shown: control.visualFocus
            weight: 3 * control.px
        }
    }
}
