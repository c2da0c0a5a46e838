// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quavolin.Shell
import Quavolin.Pickers
import "internal"

// The quick library picker: the library's tracks by name with a search field, the chosen
// mark, OK and Back. Laid out like the file chooser's list.
FadingLayer {
    id: root

    required property QuickTrackLibController controller
    // One pixel of the design at the standard interface scale; the overlay sets it.
    property real px: 1
    // Pixels per layout unit, as in the file chooser: a row (15 units) is a comfortable touch target.
    readonly property real u: Theme.touchTarget / 15 * 1.1 * px
    readonly property bool hasChoice: controller.currEntryChoiAudPathIfApp !== ""

    shown: controller.isActive
    isDialog: true
    dialogName: qsTr("Choose a track from the library")
    // The arrow keys go straight to the tracks; Tab leads to the search and the buttons.
    initialFocus: list
    onCloseRequested: controller.CancelQuickTrackLib()
    fadeInMs: 180
    fadeOutMs: 220

    // Every request starts with the whole library listed, so the field must not show the
    // term of the last one.
    Connections {
        target: root.controller
        function onIsActiveChanged() {
            if (root.controller.isActive)
                search.clear();
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        opacity: 0.78
    }

    Rectangle {
        objectName: "quickTrackLibCard"
        anchors.centerIn: parent
        width: Math.min(720 * root.px, root.width - 32 * root.px)
        height: Math.min(root.height - 32 * root.px, 860 * root.px)
        radius: Theme.cardRadius * root.px
        color: Theme.surface
        border.color: Theme.surfaceRaised
        border.width: 1

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 20 * root.px
            spacing: 12 * root.px

            Text {
                textFormat: Text.PlainText
                objectName: "quickTrackLibHeading"
                Layout.fillWidth: true
                text: qsTr("Choose a track from the library")
                color: Theme.text
                font.pixelSize: 24 * root.px
                font.bold: true
                elide: Text.ElideRight
            }
            SearchField {
                id: search
                objectName: "quickTrackLibSearch"
                Layout.fillWidth: true
                px: root.px
                placeholderText: qsTr("Search track names")
                onEditingFinished: root.controller.UpdateEntryListUIRep(text)
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: Theme.controlRadius * root.px
                color: Theme.background
                clip: true

                KeyList {
                    id: list
                    objectName: "quickTrackLibList"
                    accessibleName: qsTr("Tracks")
                    anchors.fill: parent
                    anchors.margins: 4 * root.px
                    model: root.controller.entries
                    boundsBehavior: Flickable.StopAtBounds
                    contentHeight: root.controller.listContentHeight * root.u
                    ScrollBar.vertical: ScrollBar {}
                    // A tap rebuilds the whole list; it comes back with the chosen track in view.
                    onPlaceRestored: {
                        const chosen = root.controller.entries.chosenRow();
                        if (chosen >= 0)
                            positionViewAtIndex(chosen, ListView.Contain);
                    }
                    delegate: QuickTrackLibRow {
                        width: list.width
                        px: root.px
                        height: root.controller.rowHeight * root.u
                        onClicked: {
                            list.keepPlace(index);
                            root.controller.ChooseEntry(index);
                        }
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "quickTrackLibNotice"
                    visible: list.count === 0 && root.controller.isActive
                    anchors.centerIn: parent
                    width: parent.width - 48 * root.px
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: search.text !== "" ? qsTr("No track name contains \u201C%1\u201D.").arg(search.text)
                                             : qsTr("There are no tracks in the library yet.")
                    color: Theme.textSecondary
                    font.pixelSize: 17 * root.px
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2 * root.px

                Text {
                    textFormat: Text.PlainText
                    objectName: "quickTrackLibChoice"
                    Layout.fillWidth: true
                    text: root.hasChoice ? qsTr("Chosen: %1").arg(root.controller.currEntryChoiName)
                                         : qsTr("Tap a track to choose it.")
                    color: root.hasChoice ? Theme.text : Theme.textSecondary
                    font.pixelSize: 16 * root.px
                    elide: Text.ElideRight
                }
                // Tells apart tracks that share a name.
                Text {
                    textFormat: Text.PlainText
                    objectName: "quickTrackLibChoicePath"
                    Layout.fillWidth: true
                    visible: root.hasChoice
                    text: root.controller.currEntryChoiAudPathIfApp
                    color: Theme.textSecondary
                    font.pixelSize: 13 * root.px
                    elide: Text.ElideMiddle
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12 * root.px

                PanelButton {
                    objectName: "quickTrackLibBack"
                    px: root.px
                    quiet: true
                    text: qsTr("Back")
                    onClicked: root.controller.CancelQuickTrackLib()
                }
                Item {
                    Layout.fillWidth: true
                }
                PanelButton {
                    objectName: "quickTrackLibOk"
                    Layout.minimumWidth: 140 * root.px
                    px: root.px
                    primary: true
                    enabled: root.hasChoice
                    opacity: enabled ? 1 : 0.45
                    text: qsTr("OK")
                    onClicked: root.controller.SubmitCurrQuickTrackLibData()
                }
            }
        }
    }
}
