// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quavolin.Shell
import Quavolin.Settings

// The stage keys of the track player: the guard for a song-changing key, and per action the keys
// a page-turner pedal works it with; Learn waits for the pedal's key (Escape cancels).
SettCard {
    id: root

    required property AppSettModStageKeys keys
    // In the order of the stage actions.
    readonly property var actionNames: [qsTr("Play / pause"), qsTr("Next song"),
                                        qsTr("Previous song / back to the start"), qsTr("Skip list"),
                                        qsTr("Setlist view")]

    heading: qsTr("Stage keys")
    description: qsTr("Page-turner pedals and keyboards on the track player. While a song plays, a key that changes the song asks to be pressed again, or held.")

    Switch {
        id: guard
        objectName: "stageKeyGuardSwitch"
        Layout.fillWidth: true
        text: qsTr("Press twice to change the song")
        checked: root.keys.isStageKeyGuardOn
        font.pixelSize: 5.6 * root.u
        onToggled: root.keys.isStageKeyGuardOn = checked
        Accessible.role: Accessible.CheckBox
        Accessible.name: text
        Accessible.checkable: true
        Accessible.checked: checked
    }

    Repeater {
        model: root.actionNames.length

        delegate: RowLayout {
            id: row

            required property int index
            readonly property bool isLearning: root.keys.learningAction === index

            Layout.fillWidth: true
            spacing: 3 * root.u

            Column {
                Layout.fillWidth: true
                spacing: 0.8 * root.u

                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: root.actionNames[row.index]
                    color: Theme.text
                    font.pixelSize: 5.6 * root.u
                    font.bold: true
                    wrapMode: Text.WordWrap
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "stageKeys" + row.index
                    width: parent.width
                    text: row.isLearning ? qsTr("press the pedal to learn a key") : root.keys.keyTexts[row.index]
                    color: row.isLearning ? Theme.attention : Theme.textSecondary
                    font.pixelSize: 5.2 * root.u
                    wrapMode: Text.WordWrap
                }
            }
            Button {
                id: learn
                objectName: "learnStageKey" + row.index
                text: row.isLearning ? qsTr("Cancel") : qsTr("Learn")
                font.pixelSize: 5.6 * root.u
                font.capitalization: Font.MixedCase
                highlighted: row.isLearning
                onClicked: row.isLearning ? root.keys.cancelLearning() : root.keys.startLearning(row.index)
                // While learning, every key is the pedal's, before the button would take Space.
                Keys.onPressed: event => event.accepted = row.isLearning
                                         && root.keys.learnKey(event.key, event.isAutoRepeat)
                Keys.onReleased: event => event.accepted = row.isLearning
                onActiveFocusChanged: if (!activeFocus && row.isLearning) root.keys.cancelLearning()
                Accessible.role: Accessible.Button
                Accessible.name: row.isLearning ? qsTr("Press the pedal to learn a key for %1, or Escape to cancel").arg(root.actionNames[row.index])
                                                : qsTr("Learn a key for %1").arg(root.actionNames[row.index])
                Accessible.description: root.keys.keyTexts[row.index]
            }
        }
    }

    Button {
        objectName: "resetStageKeys"
        text: qsTr("Default keys")
        font.pixelSize: 5.6 * root.u
        font.capitalization: Font.MixedCase
        flat: true
        onClicked: root.keys.resetKeys()
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Back to the default stage keys")
    }
}
