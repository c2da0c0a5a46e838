// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quavolin.Shell

// A button sized in layout units, large enough to hit on stage: `primary` for the one main
// choice, `quiet` for the way out. A disabled button stays in place, dimmed.
Button {
    id: control

    required property real u
    property bool primary: false
    property bool quiet: false
    // A glyph drawn before the text.
    property string glyph: ""
    // Only the glyph, where room is short; the text stays the button's accessible name.
    property bool compact: false
    // The width the button takes when not compact.
    readonly property real fullWidth: Math.max(glyphText.implicitWidth + (glyph !== "" ? 3 * u : 0) + label.implicitWidth
                                               + 2 * (quiet ? 6 : 9) * u, 30 * u)

    implicitHeight: 19 * u
    implicitWidth: compact ? Math.max(implicitContentWidth + leftPadding + rightPadding, 19 * u) : fullWidth
    topInset: 0
    bottomInset: 0
    leftPadding: (compact ? 4 : quiet ? 6 : 9) * u
    rightPadding: (compact ? 4 : quiet ? 6 : 9) * u
    font.pixelSize: 6.4 * u
    font.bold: true
    font.capitalization: Font.MixedCase
    opacity: enabled ? 1 : 0.38
    Accessible.name: text
    readonly property color textColor: quiet ? Theme.textSecondary : Theme.text

    onPressed: ripple.start(pressX, pressY, control)

    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        implicitHeight: children[0].implicitHeight

        Row {
            anchors.centerIn: parent
            spacing: 3 * control.u
            Text {
                textFormat: Text.PlainText
                id: glyphText
                visible: control.glyph !== ""
                text: control.glyph
                font.pixelSize: control.font.pixelSize * 1.05
                font.bold: true
                color: control.textColor
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                textFormat: Text.PlainText
                id: label
                visible: !control.compact || control.glyph === ""
                text: control.text
                font: control.font
                color: control.textColor
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
    background: Rectangle {
        radius: 4.5 * control.u
        color: control.primary ? (control.down ? Theme.accentPressed : Theme.accent)
             : control.quiet ? (control.down ? Theme.surfaceRaised : "transparent")
             : (control.down ? Theme.surfaceRaisedPressed : Theme.surfaceRaised)

        PressRipple {
            id: ripple
            anchors.fill: parent
        }
        FocusRing {
            shown: control.visualFocus
            weight: 0.8 * control.u
        }
    }
}
