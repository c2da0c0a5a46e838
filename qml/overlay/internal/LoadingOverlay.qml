// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// The loading overlay: a fully obscuring backdrop while screens change, a slightly obscuring
// one while a screen rebuilds. Both fade out briefly once their flag clears: the screen below is
// ready by then, and a long fade would only keep the performer waiting. While a
// layer fades it is drawn as one picture, so its card stays opaque on its backdrop, and the
// software renderer, which otherwise may keep the last see-through frame of a fade-in, draws
// it afresh once it is fully shown.
Item {
    id: root

    property bool fullShown: false
    property bool slightShown: false
    // A card (a notice) is up or coming up over the overlay.
    property bool coveredByCard: false
    // The looping loading animation's play head.
    property real animationTime: 0
    property real animationLength: 1
    // One pixel of the design at the standard interface scale.
    property real px: 1
    readonly property int fadeOutMs: 250

    FadingLayer {
        objectName: "slightObsBackdrop"
        anchors.fill: parent
        shown: root.slightShown
        fadeOutMs: root.fadeOutMs
        layer.enabled: opacity > 0 && opacity < 1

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

    // Above the slight one: switching to it covers the slight card as it fades, and switching
    // away uncovers only the plain backdrop.
    FadingLayer {
        id: full
        objectName: "fullObsBackdrop"
        anchors.fill: parent
        shown: root.fullShown
        fadeOutMs: root.fadeOutMs
        layer.enabled: opacity > 0 && opacity < 1

        Rectangle {
            anchors.fill: parent
            color: Theme.background
        }
        // Shown only on the backdrop at full strength and with nothing fading in over it, so
        // the text never shows through a card, above or below. It goes at once and comes back
        // over the opaque backdrop.
        Column {
            id: content
            objectName: "fullObsContent"
            anchors.centerIn: parent
            spacing: 22 * root.px
            opacity: 0
            visible: opacity > 0

            states: State {
                name: "shown"
                when: root.fullShown && !root.coveredByCard && full.opacity === 1
                PropertyChanges {
                    target: content
                    opacity: 1
                }
            }
            transitions: Transition {
                to: "shown"
                NumberAnimation {
                    property: "opacity"
                    duration: 150
                }
            }

            EqualiserAnimation {
                anchors.horizontalCenter: parent.horizontalCenter
                time: root.animationTime
                length: root.animationLength
                barWidth: 12 * root.px
                maxHeight: 72 * root.px
            }
            Text {
                textFormat: Text.PlainText
                objectName: "loadingText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Loading")
                color: Theme.textSecondary
                font.pixelSize: 18 * root.px
                font.letterSpacing: 1
            }
        }
    }
}
