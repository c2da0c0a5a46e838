// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quavolin.Shell

// One tab of the editor's tab bar: its label, or in portrait its icon over a short label.
AbstractButton {
    id: tab

    required property real u
    required property bool chosen
    required property bool iconAlt
    property string glyph

    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.selectable: true
    Accessible.selected: chosen

    contentItem: Column {
        spacing: 0.5 * tab.u

        Text {
            textFormat: Text.PlainText
            visible: tab.iconAlt
            anchors.horizontalCenter: parent.horizontalCenter
            text: tab.glyph
            color: tab.chosen ? Theme.text : Theme.textSecondary
            font.pixelSize: 8 * tab.u
            font.bold: true
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: tab.text
            color: tab.chosen ? Theme.text : Theme.textSecondary
            font.pixelSize: (tab.iconAlt ? 4.8 : 6.4) * tab.u
            font.bold: true
            elide: Text.ElideRight
        }
    }
    background: Rectangle {
        color: tab.down ? Theme.surfaceRaised : "transparent"
        border.color: Theme.accent
        border.width: tab.visualFocus ? Math.max(1, 0.6 * tab.u) : 0

        PressRipple {
            id: ripple
            anchors.fill: parent
        }
    }
    onPressed: ripple.start(pressX, pressY, tab)
}
