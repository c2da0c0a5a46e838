// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell
import Quavolin.Library

// The library's explanation route: four short panels over the dimmed screen, one at a time.
FadingLayer {
    id: root

    required property real u
    required property real topBarHeight
    required property TrackLibraryGuidance guidance

    readonly property var panels: [
        { title: qsTr("This is your library"),
          body: qsTr("Every track and setlist you add lives here. Tracks show their tempo and key, setlists how many tracks they hold.") },
        { title: qsTr("Find a song fast"),
          body: qsTr("Type in the search field to narrow the list by name, key, tempo or tag, then press Enter or tap Search.") },
        { title: qsTr("Tap to play or edit"),
          body: qsTr("Tap any row to play it on stage, or to open its settings: lyrics, chords, cues and thumbnails.") },
        { title: qsTr("Bring in your music"),
          body: qsTr("Add audio file takes a WAV or MP3 from this device; New guides you through a track or a setlist.") }
    ]

    objectName: "tutorialLayer"
    // Both open together on a first visit; the route waits behind the new-features popup
    // rather than showing through it.
    shown: guidance.isUserTutActive && !guidance.isNewFeaturesPopupActive
    fadeInMs: 200
    fadeOutMs: 250

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        opacity: 0.7
    }

    Repeater {
        model: root.panels.length
        delegate: Rectangle {
            id: panel

            required property int index
            readonly property int number: index + 1
            readonly property bool nearTop: number === 2 || number === 4

            objectName: "tutorialPanel" + number
            visible: root.guidance.currLibExplRoutePanel === number
            width: Math.min(620, root.width - 32)
            height: column.implicitHeight + 56
            x: number === 4 ? root.width - width - 16 : (root.width - width) / 2
            y: nearTop ? root.topBarHeight + 16 : root.height - height - 32
            radius: Theme.cardRadius
            color: Theme.surface
            border.color: Theme.accent
            border.width: 2

            Column {
                id: column
                x: 28
                y: 28
                width: parent.width - 56
                spacing: 12

                Text {
                    textFormat: Text.PlainText
                    text: qsTr("%1 of %2").arg(panel.number).arg(root.panels.length)
                    color: Theme.accent
                    font.pixelSize: 15
                    font.bold: true
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: root.panels[panel.index].title
                    color: Theme.text
                    font.pixelSize: 24
                    font.bold: true
                    wrapMode: Text.WordWrap
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: root.panels[panel.index].body
                    color: Theme.textSecondary
                    font.pixelSize: 18
                    lineHeight: 1.2
                    wrapMode: Text.WordWrap
                }
                Item {
                    width: parent.width
                    height: next.height

                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8

                        Repeater {
                            model: root.panels.length
                            delegate: Rectangle {
                                required property int index
                                width: 10
                                height: 10
                                radius: 5
                                color: index + 1 === panel.number ? Theme.accent : Theme.surfaceRaised
                            }
                        }
                    }
                    PanelButton {
                        id: next
                        objectName: "tutorialNext" + panel.number
                        anchors.right: parent.right
                        primary: true
                        text: panel.number === root.panels.length ? qsTr("Got it") : qsTr("Next")
                        onClicked: root.guidance.NextLibExplRoutePanel()
                    }
                }
            }
        }
    }
}
