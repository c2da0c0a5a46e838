// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quavolin.Shell

// One group of settings: a heading, a sentence about it and its controls (items of a grid
// layout), which go beside the text when `sideways` is set, else under it.
Rectangle {
    id: root

    required property real u
    property string heading
    property string description
    property bool sideways: false
    default property alias controls: grid.data

    implicitHeight: grid.implicitHeight + 14 * u
    radius: 5 * u
    color: Theme.surface
    border.color: Theme.surfaceRaised
    border.width: 1

    GridLayout {
        id: grid
        x: 7 * root.u
        // A card stretched to its neighbour's height keeps a one-line row in its middle.
        y: root.sideways ? (root.height - height) / 2 : 7 * root.u
        width: parent.width - 14 * root.u
        columns: root.sideways ? 2 : 1
        columnSpacing: 6 * root.u
        rowSpacing: 5 * root.u

        Column {
            Layout.fillWidth: true
            spacing: 2 * root.u

            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: root.heading
                color: Theme.text
                font.pixelSize: 7 * root.u
                font.bold: true
                wrapMode: Text.WordWrap
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                visible: text !== ""
                text: root.description
                color: Theme.textSecondary
                font.pixelSize: 5.2 * root.u
                lineHeight: 1.1
                wrapMode: Text.WordWrap
            }
        }
    }
}
