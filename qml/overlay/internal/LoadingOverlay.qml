// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// The loading overlay: a fully obscuring backdrop while screens change, a slightly obscuring
// one while a screen rebuilds. Both fade out briefly once their flag clears: the screen below is
// ready by then, and a long fade would only keep the performer waiting.
Item {
    id: root

    property bool fullShown: false
    property bool slightShown: false
    // The looping loading animation's play head.
    property real animationTime: 0
    property real animationLength: 1
    // One pixel of the design at the standard interface scale.
    property real px: 1
    readonly property int fadeOutMs: 250

    FadingLayer {
        objectName: "fullObsBackdrop"
        anchors.fill: parent
        shown: root.fullShown
        fadeOutMs: root.fadeOutMs

        Rectangle {
            anchors.fill: parent
            color: Theme.background
        }
        Column {
            anchors.centerIn: parent
            spacing: 22 * root.px

            EqualiserAnimation {
                anchors.horizontalCenter: parent.horizontalCenter
                time: root.animationTime
                length: root.animationLength
                barWidth: 12 * root.px
                maxHeight: 72 * root.px
            }
            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Loading")
                color: Theme.textSecondary
                font.pixelSize: 18 * root.px
                font.letterSpacing: 1
            }
        }
    }

    FadingLayer {
        objectName: "slightObsBackdrop"
        anchors.fill: parent
        shown: root.slightShown
        fadeOutMs: root.fadeOutMs

        Rectangle {
            anchors.fill: parent
            color: Theme.background
            opacity: 0.55
        }
        Rectangle {
            anchors.centerIn: parent
            width: 112 * root.px
            height: 112 * root.px
            radius: Theme.cardRadius * root.px
            color: Theme.surface
            border.color: Theme.surfaceRaised
            border.width: 1

            EqualiserAnimation {
                anchors.centerIn: parent
                time: root.animationTime
                length: root.animationLength
                barWidth: 6 * root.px
                maxHeight: 40 * root.px
            }
        }
    }
}
