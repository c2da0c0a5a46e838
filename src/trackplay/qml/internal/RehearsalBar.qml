// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quavolin.Shell
import Quavolin.TrackPlay

// The rehearsal tools: the A-B loop and the tempo, with keys of their own ([ ] \ for the loop,
// - and = for the tempo). In a setlist the loop waits until the pause card allows it.
Row {
    id: root

    required property real u
    required property TrackPlaySysController controller
    readonly property TrackPlayLoopCont loop: controller.loop
    readonly property bool active: controller.isInitialized && controller.hasTrigInitPlay
                                   && !controller.isInTrackEndState

    objectName: "rehearsalBar"
    spacing: 2 * u
    visible: active

    Switch {
        id: allow
        objectName: "loopAllowSwitch"
        visible: root.loop.isInSetlist && root.controller.isPausePopupActive
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Loop in this set")
        font.pixelSize: 6 * root.u
        checked: root.loop.isAllowedInSetlist
        onToggled: root.loop.isAllowedInSetlist = checked
        Accessible.role: Accessible.CheckBox
        Accessible.name: text
    }
    StageButton {
        objectName: "loopSetA"
        visible: root.loop.isOffered
        u: root.u
        quiet: true
        Accessible.role: Accessible.Button
        Accessible.name: text
        text: qsTr("Set A")
        onClicked: root.loop.SetLoopA()
    }
    StageButton {
        objectName: "loopSetB"
        visible: root.loop.isOffered
        enabled: root.loop.hasPointA
        u: root.u
        quiet: true
        Accessible.role: Accessible.Button
        Accessible.name: text
        text: qsTr("Set B")
        onClicked: root.loop.SetLoopB()
    }
    StageButton {
        objectName: "loopClear"
        visible: root.loop.isOffered
        enabled: root.loop.hasPointA || root.loop.hasLoop
        u: root.u
        quiet: true
        Accessible.role: Accessible.Button
        Accessible.name: text
        text: qsTr("Clear loop")
        onClicked: root.loop.ClearLoop()
    }
    StageButton {
        objectName: "speedDown"
        u: root.u
        quiet: true
        Accessible.role: Accessible.Button
        Accessible.name: text
        compact: true
        glyph: "−"
        text: qsTr("Slower")
        enabled: root.loop.speed > 50
        onClicked: root.loop.StepSpeed(-1)
    }
    Text {
        objectName: "speedText"
        textFormat: Text.PlainText
        anchors.verticalCenter: parent.verticalCenter
        text: root.loop.speedText
        font.pixelSize: 6.4 * root.u
        font.bold: true
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Speed %1").arg(text)
    }
    StageButton {
        objectName: "speedUp"
        u: root.u
        quiet: true
        Accessible.role: Accessible.Button
        Accessible.name: text
        compact: true
        glyph: "+"
        text: qsTr("Faster")
        enabled: root.loop.speed < 125
        onClicked: root.loop.StepSpeed(1)
    }

    Shortcut {
        sequence: "["
        enabled: root.active && root.loop.isOffered
        onActivated: root.loop.SetLoopA()
    }
    Shortcut {
        sequence: "]"
        enabled: root.active && root.loop.isOffered
        onActivated: root.loop.SetLoopB()
    }
    Shortcut {
        sequence: "\\"
        enabled: root.active
        onActivated: root.loop.ClearLoop()
    }
    Shortcut {
        sequence: "-"
        enabled: root.active
        onActivated: root.loop.StepSpeed(-1)
    }
    Shortcut {
        sequences: ["=", "+"]
        enabled: root.active
        onActivated: root.loop.StepSpeed(1)
    }
}
