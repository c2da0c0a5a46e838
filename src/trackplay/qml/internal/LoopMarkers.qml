// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.TrackPlay

// The A-B loop on the timeline: a band between its ends, or a lone A while B is still to come.
Item {
    id: root

    required property real u
    required property TrackPlayLoopCont loop

    objectName: "loopMarkers"
    visible: loop.hasPointA || loop.hasLoop

    Rectangle {
        objectName: "loopBand"
        visible: root.loop.hasLoop
        x: root.width * root.loop.startFraction
        width: root.width * (root.loop.endFraction - root.loop.startFraction)
        height: parent.height
        color: Theme.accent
        opacity: 0.22
    }
    Repeater {
        model: root.loop.hasLoop ? 2 : 1
        Item {
            id: mark
            required property int index
            objectName: index === 0 ? "loopMarkerA" : "loopMarkerB"
            x: root.width * (index === 0 ? root.loop.startFraction : root.loop.endFraction)
            height: root.height
            Rectangle {
                x: -width / 2
                width: Math.max(1, 0.7 * root.u)
                height: parent.height
                color: Theme.accent
            }
            Text {
                textFormat: Text.PlainText
                anchors { horizontalCenter: parent.left; bottom: parent.top }
                text: mark.index === 0 ? "A" : "B"
                font.pixelSize: 5 * root.u
                font.bold: true
                color: Theme.accent
            }
        }
    }
}
