// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell
import Quavolin.Wizard

// The start section's explanation route: three short parts over the dimmed screen, one at a
// time, each with its next button; the third one ends the route.
FadingLayer {
    id: root

    required property ContWizardSysController controller
    readonly property real u: controller.unit

    readonly property var parts: [
        { title: qsTr("Create something new"),
          body: qsTr("Start here to add a track from an audio file or to build a setlist. Each takes a minute, one short step at a time.") },
        { title: qsTr("Your library"),
          body: qsTr("Everything you make lands in your library. Open it to play a track or a setlist, change its settings or search.") },
        { title: qsTr("On stage"),
          body: qsTr("When a track plays, Quavolin shows the lyric line that is due, lights the chord that sounds and flags your cues. The sample track in your library shows how.") }
    ]

    objectName: "explRouteLayer"
    shown: controller.isInitScrExplRouteActive
    isDialog: true
    dialogName: qsTr("Welcome tour")
    // The next part's button takes the keyboard from the one that hides.
    Connections {
        target: root.controller
        function onExplRouteChanged() { Qt.callLater(root.takeFocus) }
    }
    fadeInMs: 200
    fadeOutMs: 250

    // Where the parts stand across: under the sections, not over the side panel.
    property real cardCentreX: width / 2
    // The control the part shown is about, if any; it stays lit inside a ring.
    property Item spotlight: null
    readonly property real pad: 2.5 * u
    // Where the spot is, following the sliding section container while the start section
    // arrives; an empty spot at the top left when there is none.
    readonly property real spotX: spotlight ? spotLeft(spotlight, controller.sectContainerX, width) : 0
    readonly property real spotY: spotlight ? spotTop(spotlight, height) : 0
    readonly property real spotWidth: spotlight ? spotlight.width + 2 * pad : 0
    readonly property real spotHeight: spotlight ? spotlight.height + 2 * pad : 0

    // mapToItem() is not watched by bindings: the arguments after the item are what moves
    // it (the container's slide, a resize), so that the spot is placed again when they change.
    function spotLeft(item: Item, slide: real, across: real): real {
        return item.mapToItem(root, 0, 0).x - pad;
    }
    function spotTop(item: Item, down: real): real {
        return item.mapToItem(root, 0, 0).y - pad;
    }

    // The dimming, around the spot: above, below, left and right of it.
    Rectangle {
        width: root.width
        height: root.spotY
        color: Theme.background
        opacity: 0.7
    }
    Rectangle {
        y: root.spotY + root.spotHeight
        width: root.width
        height: root.height - y
        color: Theme.background
        opacity: 0.7
    }
    Rectangle {
        y: root.spotY
        width: root.spotX
        height: root.spotHeight
        color: Theme.background
        opacity: 0.7
    }
    Rectangle {
        x: root.spotX + root.spotWidth
        y: root.spotY
        width: root.width - x
        height: root.spotHeight
        color: Theme.background
        opacity: 0.7
    }
    Rectangle {
        objectName: "explRouteSpotlight"
        visible: root.spotlight !== null
        x: root.spotX
        y: root.spotY
        width: root.spotWidth
        height: root.spotHeight
        radius: 8 * root.u
        color: "transparent"
        border.color: Theme.accent
        border.width: Math.max(1, 0.8 * root.u)
    }

    Repeater {
        model: root.parts.length
        delegate: Rectangle {
            id: part

            required property int index
            readonly property int number: index + 1

            objectName: "explRoutePart" + number
            visible: root.controller.currInitScrExplRoutePart === number
            width: Math.min(root.width - 12 * root.u, 230 * root.u)
            height: column.implicitHeight + 16 * root.u
            x: Math.max(6 * root.u, Math.min(root.width - width - 6 * root.u, root.cardCentreX - width / 2))
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6 * root.u
            radius: 8 * root.u
            color: Theme.surface
            border.color: Theme.accent
            border.width: Math.max(1, 0.8 * root.u)

            Column {
                id: column
                x: 9 * root.u
                y: 8 * root.u
                width: parent.width - 18 * root.u
                spacing: 3 * root.u

                Text {
                    textFormat: Text.PlainText
                    text: qsTr("%1 of %2").arg(part.number).arg(root.parts.length)
                    color: Theme.accent
                    font.pixelSize: 5.4 * root.u
                    font.bold: true
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: root.parts[part.index].title
                    color: Theme.text
                    font.pixelSize: 8.4 * root.u
                    font.bold: true
                    wrapMode: Text.WordWrap
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: root.parts[part.index].body
                    color: Theme.textSecondary
                    font.pixelSize: 6.2 * root.u
                    lineHeight: 1.2
                    wrapMode: Text.WordWrap
                }
                Item {
                    width: parent.width
                    height: next.height

                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 3 * root.u

                        Repeater {
                            model: root.parts.length
                            delegate: Rectangle {
                                required property int index
                                width: 3.6 * root.u
                                height: width
                                radius: width / 2
                                color: index + 1 === part.number ? Theme.accent : Theme.surfaceRaised
                            }
                        }
                    }
                    WizardButton {
                        id: next
                        objectName: "explRouteNext" + part.number
                        anchors.right: parent.right
                        u: root.u
                        primary: true
                        label: part.number === root.parts.length ? qsTr("Got it") : qsTr("Next")
                        onClicked: root.controller.NextInitScrExplRoutePart()
                    }
                }
            }
        }
    }
}
