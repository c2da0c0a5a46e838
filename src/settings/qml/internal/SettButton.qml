// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// A touch-sized button of the settings screen, sized in layout units: an optional glyph, an
// optional label. `primary` for the main choice (and a chosen option), `quiet` for the way out.
Rectangle {
    id: root

    required property real u
    property string glyph
    property string label
    property bool primary: false
    property bool quiet: false

    signal clicked

    implicitHeight: 18 * u
    implicitWidth: Math.max(implicitHeight, content.implicitWidth + (label !== "" ? 10 * u : 6 * u))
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
            font.pixelSize: 7.5 * root.u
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
        name: root.label
        ringWeight: 0.8 * root.u
        onActivated: root.clicked()
    }
}
