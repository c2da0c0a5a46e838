// SPDX-License-Identifier: GPL-3.0-or-later
// API: required setlist (ContWizardSetlistCrea), required u.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quavolin.Shell

// The tracks chosen for the new setlist, in playing order. A tapped track can be moved up or
// down (past either end it wraps round) or removed; closing keeps the order shown.
FadingLayer {
    id: root

    required property QtObject setlist
    required property real u
    readonly property real cardWidth: Math.min(width - 12 * u, 230 * u)
    readonly property real padding: 10 * u

    objectName: "chosenTracksPopup"
    shown: setlist.isPopupActive
    isDialog: true
    dialogName: qsTr("Chosen tracks")
    onCloseRequested: setlist.CloseAddSetlistViewSetlistPopup()
    fadeInMs: 180
    fadeOutMs: 220

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        opacity: 0.74
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: root.cardWidth
        height: body.implicitHeight + 2 * root.padding
        radius: 8 * root.u
        color: Theme.surface
        border.color: Theme.surfaceRaised
        border.width: Math.max(1, 0.4 * root.u)
        scale: 0.96 + 0.04 * root.opacity

        Column {
            id: body
            x: root.padding
            y: root.padding
            width: parent.width - 2 * root.padding
            spacing: 5 * root.u

            Column {
                width: parent.width
                spacing: 1.5 * root.u

                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: qsTr("Chosen tracks")
                    color: Theme.text
                    font.pixelSize: 8.8 * root.u
                    font.bold: true
                }
                Text {
                    textFormat: Text.PlainText
                    visible: list.count > 0
                    width: parent.width
                    text: qsTr("In the order the setlist plays them.")
                    color: Theme.textSecondary
                    font.pixelSize: 5.8 * root.u
                    wrapMode: Text.WordWrap
                }
            }

            Rectangle {
                width: parent.width
                // The rows' own height, as long as the screen leaves room for it.
                height: list.count > 0 ? Math.min(root.setlist.listHeight * root.u, root.height * 0.5)
                                       : emptyText.implicitHeight + 12 * root.u
                radius: 3 * root.u
                color: "#15171B"
                clip: true

                KeyList {
                    id: list
                    objectName: "chosenTracksList"
                    accessibleName: qsTr("Chosen tracks")
                    anchors.fill: parent
                    boundsBehavior: Flickable.StopAtBounds
                    model: root.setlist.rows
                    ScrollBar.vertical: ScrollBar {}
                    delegate: ChosenTracksRow {
                        width: list.width
                        u: root.u
                        onClicked: root.setlist.TrigContexContButsForSetViewTargEnt(index)
                    }
                }
                // A move may carry the selected track past the end and round to the other one;
                // the list follows it so that it never moves out of sight.
                Connections {
                    target: root.setlist
                    function onPopupChanged() {
                        if (root.setlist.selectedRow >= 0)
                            list.positionViewAtIndex(root.setlist.selectedRow, ListView.Contain);
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    id: emptyText
                    objectName: "chosenTracksEmpty"
                    visible: list.count === 0
                    anchors.centerIn: parent
                    width: parent.width - 12 * root.u
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("No tracks chosen yet. Add some from your library.")
                    color: Theme.textSecondary
                    font.pixelSize: 6 * root.u
                    wrapMode: Text.WordWrap
                }
            }

            Item {
                width: parent.width
                height: 20 * root.u

                Row {
                    objectName: "chosenTracksActions"
                    visible: root.setlist.hasSelection
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2.5 * root.u

                    WizardButton {
                        objectName: "moveUpButton"
                        u: root.u
                        glyph: "\u25B2"
                        name: qsTr("Move up")
                        onClicked: root.setlist.MoveSetCreaSetlistViewEntUpOne()
                    }
                    WizardButton {
                        objectName: "moveDownButton"
                        u: root.u
                        glyph: "\u25BC"
                        name: qsTr("Move down")
                        onClicked: root.setlist.MoveSetCreaSetlistViewEntDownOne()
                    }
                    WizardButton {
                        objectName: "deleteButton"
                        u: root.u
                        quiet: true
                        label: qsTr("Remove")
                        onClicked: root.setlist.RemoveSetCreaSetlistViewEnt()
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "chosenTracksPlaceholder"
                    visible: !root.setlist.hasSelection
                    anchors.left: parent.left
                    anchors.right: closeButton.left
                    anchors.rightMargin: 3 * root.u
                    anchors.verticalCenter: parent.verticalCenter
                    text: list.count > 0 ? qsTr("Tap a track to move or remove it.") : ""
                    color: Theme.textSecondary
                    font.pixelSize: 5.8 * root.u
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                WizardButton {
                    id: closeButton
                    objectName: "closeChosenTracksButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    u: root.u
                    primary: true
                    label: qsTr("Done")
                    onClicked: root.setlist.CloseAddSetlistViewSetlistPopup()
                }
            }
        }
    }
}
