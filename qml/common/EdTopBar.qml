// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// An editor's top bar: the way back at the left, a caption over the edited thing's name, the
// editor's actions at the right; under them the section tabs (each `tabWidth` wide) and the
// underline that travels to the chosen one. Edges of the underline are fractions of the bar.
Rectangle {
    id: bar

    required property real u
    property bool iconAlt: false
    property string caption
    property string title
    property int tabCount: 1
    property real underlineLeft: 0
    property real underlineRight: 1
    property alias leading: leadingRow.data
    property alias trailing: trailingRow.data
    property alias tabs: tabRow.data
    readonly property real tabWidth: tabBar.width / Math.max(1, tabCount)

    height: 30 * u + tabBar.height
    color: Theme.background

    Row {
        id: leadingRow
        anchors.left: parent.left
        anchors.leftMargin: 3 * bar.u
        y: 15 * bar.u - height / 2
        spacing: 2 * bar.u
    }
    Column {
        anchors.left: leadingRow.right
        anchors.leftMargin: 3 * bar.u
        anchors.right: trailingRow.left
        anchors.rightMargin: 3 * bar.u
        y: 15 * bar.u - height / 2
        spacing: 0.5 * bar.u

        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: bar.caption
            color: Theme.textSecondary
            font.pixelSize: 5 * bar.u
            elide: Text.ElideRight
        }
        Text {
            textFormat: Text.PlainText
            objectName: "topBarName"
            width: parent.width
            text: bar.title
            color: Theme.text
            font.pixelSize: 8.5 * bar.u
            font.bold: true
            elide: Text.ElideRight
        }
    }
    Row {
        id: trailingRow
        anchors.right: parent.right
        anchors.rightMargin: 4 * bar.u
        y: 15 * bar.u - height / 2
        spacing: 2 * bar.u
    }

    Item {
        id: tabBar
        objectName: "tabBar"
        y: 30 * bar.u
        width: parent.width
        height: (bar.iconAlt ? 20 : 16) * bar.u

        Row {
            id: tabRow
            anchors.fill: parent
        }
        Rectangle {
            objectName: "tabUnderline"
            anchors.bottom: parent.bottom
            x: bar.underlineLeft * tabBar.width
            width: (bar.underlineRight - bar.underlineLeft) * tabBar.width
            height: 1.2 * bar.u
            radius: height / 2
            color: Theme.accent
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.surfaceRaised
    }
}
