// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A full-size layer that fades in when `shown` is set and out when it clears. While shown it
// takes every touch, so nothing below it can be pressed by accident.
Item {
    id: root

    property bool shown: false
    property int fadeInMs: 150
    property int fadeOutMs: 1000

    opacity: 0
    visible: opacity > 0

    MouseArea {
        anchors.fill: parent
        enabled: root.shown
        hoverEnabled: root.shown
        onWheel: wheel => wheel.accepted = true
    }

    states: State {
        name: "shown"
        when: root.shown
        PropertyChanges {
            target: root
            opacity: 1
        }
    }
    transitions: [
        Transition {
            to: "shown"
            NumberAnimation {
                property: "opacity"
                duration: root.fadeInMs
                easing.type: Easing.OutCubic
            }
        },
        Transition {
            from: "shown"
            NumberAnimation {
                property: "opacity"
                duration: root.fadeOutMs
                easing.type: Easing.InOutQuad
            }
        }
    ]
}
