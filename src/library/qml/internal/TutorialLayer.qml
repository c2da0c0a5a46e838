// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell
import Quavolin.Library

// The library's explanation route: four short panels over the dimmed screen, one at a time.
FadingLayer {
    id: root

    required property real u
    // One pixel of the panels' design at the standard interface scale.
    required property real px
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
          body: qsTr("Add audio file takes a WAV, MP3 or Ogg file from this device; New guides you through a track or a setlist.") }
    ]

    objectName: "tutorialLayer"
    // Both open together on a first visit; the route waits behind the new-features popup
    // rather than showing through it.
    shown: guidance.isUserTutActive && !guidance.isNewFeaturesPopupActive
    isDialog: true
    dialogName: qsTr("Library tutorial")
    // The next panel's button takes the keyboard from the one that hides.
    Connections {
        target: root.guidance
        function onChanged() { Qt.callLater(root.takeFocus) }
    }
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
            width: Math.min(620 * root.px, root.width - 32 * root.px)
            height: column.implicitHeight + 56 * root.px
            x: number === 4 ? root.width - width - 16 * root.px : (root.width - width) / 2
            y: nearTop ? root.topBarHeight + 16 * root.px : root.height - height - 32 * root.px
            radius: Theme.cardRadius * root.px
            color: Theme.surface
            border.color: Theme.accent
            border.width: 2

            Column {
                id: column
                x: 28 * root.px
                y: 28 * root.px
                width: parent.width - 56 * root.px
                spacing: 12 * root.px

                Text {
                    textFormat: Text.PlainText
                    text: qsTr("%1 of %2").arg(panel.number).arg(root.panels.length)
                    color: Theme.accent
                    font.pixelSize: 15 * root.px
                    font.bold: true
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    objectName: "tutorialTitle" + panel.number
                    text: root.panels[panel.index].title
                    color: Theme.text
                    font.pixelSize: 24 * root.px
                    font.bold: true
                    wrapMode: Text.WordWrap
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: root.panels[panel.index].body
                    color: Theme.textSecondary
                    font.pixelSize: 18 * root.px
                    lineHeight: 1.2
                    wrapMode: Text.WordWrap
                }
                Item {
                    width: parent.width
                    height: next.height

                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8 * root.px

                        Repeater {
                            model: root.panels.length
                            delegate: Rectangle {
                                required property int index
                                width: 10 * root.px
                                height: 10 * root.px
                                radius: 5 * root.px
                                color: index + 1 === panel.number ? Theme.accent : Theme.surfaceRaised
                            }
                        }
                    }
                    PanelButton {
                        id: next
                        objectName: "tutorialNext" + panel.number
                        anchors.right: parent.right
                        px: root.px
                        primary: true
                        text: panel.number === root.panels.length ? qsTr("Got it") : qsTr("Next")
                        onClicked: root.guidance.NextLibExplRoutePanel()
                    }
                }
            }
        }
    }
}
