// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// A touch-sized button of the library, sized in layout units, with its own background so it
// also draws in the offscreen renderer: an optional glyph, an optional label.
Rectangle {
    id: root

    required property real u
    property string glyph
    property string label
    property bool primary: false
    property bool quiet: false
    // What a screen reader says; a glyph-only button names what it does here.
    property string name: label

    signal clicked

    implicitHeight: 18 * u
    implicitWidth: Math.max(implicitHeight, content.implicitWidth + (label !== "" ? 9 * u : 6 * u))
    radius: 4.5 * u
    color: primary ? (area.pressed ? Theme.accentPressed : Theme.accent)
         : quiet ? (area.pressed ? Theme.surfaceRaised : "transparent")
         : (area.pressed ? Theme.surfaceRaisedPressed : Theme.surfaceRaised)

    PressRipple {
        id: ripple
        anchors.fill: parent
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 2.4 * root.u

        Text {
            textFormat: Text.PlainText
            visible: root.glyph !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: root.glyph
            color: Theme.text
            font.pixelSize: 8 * root.u
            font.bold: true
        }
        Text {
            textFormat: Text.PlainText
            visible: root.label !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            color: root.quiet ? Theme.textSecondary : Theme.text
            font.pixelSize: 6 * root.u
            font.bold: true
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onPressed: mouse => ripple.start(mouse.x, mouse.y)
        onClicked: root.clicked()
    }
    KeyControl {
        name: root.name
        ringWeight: 0.8 * root.u
        onActivated: root.clicked()
    }
}
