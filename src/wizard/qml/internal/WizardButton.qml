// SPDX-License-Identifier: GPL-3.0-or-later
// API: required u; label, glyph, detail (a second line: the button becomes a large choice tile), name (what a screen reader says, the label by default), primary, quiet, available (false dims it under "unavailableOverlay" and swallows clicks and the ripple "pressRipple"); signal clicked().
import QtQuick
import Quavolin.Shell

// The wizard's one button: touch-sized in layout units, with its own background so it also
// draws offscreen. A button that cannot be used yet stays visible but dimmed, so the user
// sees what is missing rather than a gap. A press takes the focus first: a text field being
// typed in ends its editing, which may be just what makes the button available.
Rectangle {
    id: root

    required property real u
    property string label
    property string glyph
    property string detail
    property bool primary: false
    property bool quiet: false
    property bool available: true
    // What a screen reader says; a glyph-only button names what it does here.
    property string name: label
    readonly property bool isTile: detail !== ""

    signal clicked

    implicitHeight: isTile ? Math.max(34 * u, tile.implicitHeight + 14 * u) : 20 * u
    implicitWidth: isTile ? 150 * u : Math.max(implicitHeight, plain.implicitWidth + 12 * u)
    radius: (isTile ? 6 : 5) * u
    color: primary ? (area.pressed ? Theme.accentPressed : Theme.accent)
         : quiet ? (area.pressed ? Theme.surfaceRaised : "transparent")
         : (area.pressed ? Theme.surfaceRaisedPressed : (isTile ? Theme.surface : Theme.surfaceRaised))
    border.color: quiet || isTile ? Theme.surfaceRaised : "transparent"
    border.width: quiet || (isTile && !primary) ? Math.max(1, 0.4 * u) : 0

    PressRipple {
        id: ripple
        objectName: "pressRipple"
        anchors.fill: parent
    }

    Row {
        id: plain
        visible: !root.isTile
        anchors.centerIn: parent
        spacing: 2.4 * root.u

        Text {
            textFormat: Text.PlainText
            visible: root.glyph !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: root.glyph
            color: root.quiet ? Theme.textSecondary : Theme.text
            font.pixelSize: 8 * root.u
            font.bold: true
        }
        Text {
            textFormat: Text.PlainText
            visible: root.label !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            color: root.quiet ? Theme.textSecondary : Theme.text
            font.pixelSize: 6.4 * root.u
            font.bold: true
        }
    }

    Row {
        id: tile
        visible: root.isTile
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 7 * root.u
        anchors.rightMargin: 7 * root.u
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6 * root.u

        Rectangle {
            id: badge
            anchors.verticalCenter: parent.verticalCenter
            width: 20 * root.u
            height: width
            radius: width / 2
            color: root.primary ? Qt.rgba(1, 1, 1, 0.18) : Theme.surfaceRaised

            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: root.glyph
                color: Theme.text
                font.pixelSize: 9 * root.u
                font.bold: true
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - badge.width - parent.spacing
            spacing: 1.5 * root.u

            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: root.label
                color: Theme.text
                font.pixelSize: 7.2 * root.u
                font.bold: true
                wrapMode: Text.WordWrap
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: root.detail
                color: root.primary ? Qt.rgba(1, 1, 1, 0.82) : Theme.textSecondary
                font.pixelSize: 5.6 * root.u
                lineHeight: 1.15
                wrapMode: Text.WordWrap
            }
        }
    }

    Rectangle {
        objectName: "unavailableOverlay"
        anchors.fill: parent
        radius: parent.radius
        visible: !root.available
        color: Theme.background
        opacity: 0.62
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onPressed: mouse => {
            root.forceActiveFocus();
            // A dimmed button does nothing, so it must not look as if it did. The focus taken
            // above may have just made it available.
            if (root.available)
                ripple.start(mouse.x, mouse.y);
        }
        onClicked: {
            if (root.available)
                root.clicked()
        }
    }
    // A dimmed button keeps its place in the Tab chain and says why it does nothing.
    KeyControl {
        name: root.name
        description: !root.available ? qsTr("Not available yet") : root.detail
        ringWeight: 0.8 * root.u
        onActivated: {
            if (root.available)
                root.clicked()
        }
    }
}
