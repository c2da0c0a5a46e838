// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell
import Quavolin.Wizard

// The welcome of a first-time user: what the app does, in three lines.
WizardPage {
    id: root

    required property ContWizardSysController controller

    objectName: "welcomePage"
    kicker: qsTr("Welcome")
    title: qsTr("Play over your backing tracks")
    text: qsTr("Quavolin is your stage companion. Bring in your own audio, add the lyrics, chords and cues, and it follows the music while you play.")
    showBack: false
    nextLabel: qsTr("Let\u2019s go")
    onNextClicked: controller.MarkNoLongerFirstTimeRunConfValAndContinue()

    Repeater {
        model: [
            { glyph: "\u266A", line: qsTr("Tracks from WAV, MP3 and Ogg files on this device") },
            { glyph: "\u2261", line: qsTr("Setlists that play one track after another") },
            { glyph: "\u25B6", line: qsTr("A stage view with the lyric line that is due, the chord that sounds and your cues") }
        ]
        delegate: Row {
            id: feature

            required property var modelData

            width: root.columnWidth
            spacing: 5 * root.u

            Rectangle {
                id: badge
                width: 16 * root.u
                height: width
                radius: width / 2
                color: Theme.surfaceRaised

                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: feature.modelData.glyph
                    color: Theme.accent
                    font.pixelSize: 7.5 * root.u
                    font.bold: true
                }
            }
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: badge.verticalCenter
                width: parent.width - badge.width - parent.spacing
                text: feature.modelData.line
                color: Theme.text
                font.pixelSize: 6.4 * root.u
                wrapMode: Text.WordWrap
            }
        }
    }
}
