// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell
import Quavolin.TrackPlay

// The setlist's tracks to jump to one of them. Confirming needs a chosen entry; until then the
// button stands dimmed in its place. The quick view also marks the track playing now.
StageCard {
    id: root

    required property TrackPlaySysController controller
    required property TrackPlaySetlistPicker picker
    property string title
    property string confirmText
    property bool marksCurrentTrack: false
    readonly property real rowHeight: 19 * u

    signal confirmed()
    signal cancelled()

    shown: picker.isActive
    isDialog: true
    dialogName: title
    onCloseRequested: cancelled()
    cardWidth: 220 * u
    dim: 0.88

    CardLabel {
        id: label
        u: root.u
        text: root.marksCurrentTrack ? qsTr("Setlist") : qsTr("Setlist %1").arg(root.controller.playlistName)
    }
    Text {
        textFormat: Text.PlainText
        id: titleText
        width: parent.width
        text: root.title
        font.pixelSize: 10 * root.u
        font.bold: true
        color: Theme.text
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    KeyList {
        id: list
        objectName: "setlistEntries"
        accessibleName: root.title
        width: parent.width
        // Up to five rows, fewer where the screen is short; the rest scroll.
        height: Math.min(Math.min(count, 5) * root.rowHeight,
                         Math.max(root.rowHeight, root.maxBodyHeight - label.height - titleText.height
                                                  - spacer.height - buttons.height - 4 * root.bodySpacing))
        clip: true
        model: root.picker.entries
        boundsBehavior: Flickable.StopAtBounds

        delegate: FocusScope {
            id: entry

            required property int index
            required property string numberText
            required property string name
            required property bool isSelected
            required property bool isCurrentTrack
            readonly property bool showsCurrent: root.marksCurrentTrack && isCurrentTrack

            objectName: "setlistEntry" + index
            width: ListView.view.width
            height: root.rowHeight

            Rectangle {
                anchors.fill: parent
                radius: 3 * root.u
                color: entry.isSelected ? Qt.rgba(0.31, 0.55, 1, 0.22) : tap.pressed ? Theme.surfaceRaised : "transparent"
            }

            Text {
                textFormat: Text.PlainText
                id: number
                x: 4 * root.u
                width: 14 * root.u
                anchors.verticalCenter: parent.verticalCenter
                text: entry.showsCurrent ? "▶" : entry.numberText
                font.pixelSize: 6.5 * root.u
                font.bold: true
                color: entry.showsCurrent ? Theme.accent : Theme.textSecondary
            }
            Text {
                textFormat: Text.PlainText
                anchors { left: number.right; right: mark.left; rightMargin: 3 * root.u; verticalCenter: parent.verticalCenter }
                text: entry.name
                font.pixelSize: 7 * root.u
                font.bold: entry.isSelected || entry.showsCurrent
                color: entry.showsCurrent ? Theme.accent : Theme.text
                elide: Text.ElideRight
            }
            Text {
                textFormat: Text.PlainText
                id: mark
                anchors { right: parent.right; rightMargin: 4 * root.u; verticalCenter: parent.verticalCenter }
                text: entry.isSelected ? "✓" : entry.showsCurrent ? qsTr("Playing") : ""
                font.pixelSize: (entry.isSelected ? 8 : 5) * root.u
                font.bold: true
                color: Theme.accent
            }
            PressRipple {
                id: ripple
                anchors.fill: parent
                radius: 3 * root.u
            }
            MouseArea {
                id: tap
                anchors.fill: parent
                onPressed: mouse => ripple.start(mouse.x, mouse.y)
                onClicked: root.picker.select(entry.index)
            }
            KeyControl {
                focus: true
                role: Accessible.ListItem
                name: [entry.numberText, entry.name, entry.showsCurrent ? qsTr("Playing") : ""].filter(t => t !== "").join(", ")
                tabStop: entry.ListView.isCurrentItem
                selected: entry.isSelected
                radius: 3 * root.u
                ringWeight: 0.6 * root.u
                onActivated: root.picker.select(entry.index)
            }
        }
    }
    Item { id: spacer; width: 1; height: 1 * root.u }
    CardButtons {
        id: buttons
        u: root.u
        StageButton {
            objectName: "pickerConfirm"
            u: root.u
            primary: true
            enabled: root.picker.hasChoice
            text: root.confirmText
            implicitWidth: 44 * root.u
            onClicked: root.confirmed()
        }
        StageButton {
            objectName: "pickerCancel"
            u: root.u
            quiet: true
            text: qsTr("Cancel")
            onClicked: root.cancelled()
        }
    }
}
