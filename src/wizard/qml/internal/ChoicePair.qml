// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// Two large choice tiles of equal size: side by side where there is room, one above the
// other where not. The first is the main choice.
Grid {
    id: root

    required property real u
    property alias firstName: first.objectName
    property alias firstGlyph: first.glyph
    property alias firstLabel: first.label
    property alias firstDetail: first.detail
    property alias secondName: second.objectName
    property alias secondGlyph: second.glyph
    property alias secondLabel: second.label
    property alias secondDetail: second.detail
    readonly property Item firstTile: first
    readonly property Item secondTile: second
    readonly property bool sideBySide: width >= 200 * u
    readonly property real tileWidth: sideBySide ? (width - spacing) / 2 : width
    readonly property real tileHeight: sideBySide ? Math.max(first.implicitHeight, second.implicitHeight) : -1

    signal firstClicked
    signal secondClicked

    columns: sideBySide ? 2 : 1
    spacing: 5 * u

    WizardButton {
        id: first
        u: root.u
        primary: true
        width: root.tileWidth
        height: root.tileHeight > 0 ? root.tileHeight : implicitHeight
        onClicked: root.firstClicked()
    }
    WizardButton {
        id: second
        u: root.u
        width: root.tileWidth
        height: root.tileHeight > 0 ? root.tileHeight : implicitHeight
        onClicked: root.secondClicked()
    }
}
