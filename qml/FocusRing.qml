// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// The one mark of where the keyboard is: a light ring along the inside of the control's edge
// with a dark line within it, so that it shows on an accent fill as well as on a quiet one,
// and is never cut off by a list or a card that clips what lies outside it.
Rectangle {
    id: root

    property bool shown: parent ? parent.activeFocus : false
    // The ring's thickness; screens sized in layout units pass their own. Never so thin that it
    // cannot be seen at arm's length, at the smallest interface scale either.
    property real weight: 3
    readonly property real thickness: Math.max(2, weight)
    // The corner radius of the control it goes round.
    property real controlRadius: parent && parent.radius !== undefined ? parent.radius : 0

    objectName: "focusRing"
    anchors.fill: parent
    radius: controlRadius
    color: "transparent"
    border.color: Theme.focusRing
    border.width: thickness
    visible: shown
    z: 1000

    Rectangle {
        anchors.fill: parent
        anchors.margins: root.thickness
        radius: Math.max(0, root.controlRadius - root.thickness)
        color: "transparent"
        border.color: Theme.background
        border.width: Math.max(1, root.thickness / 2)
    }
}
