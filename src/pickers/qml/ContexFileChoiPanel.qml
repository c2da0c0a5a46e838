// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quavolin.Shell
import Quavolin.Pickers
import "internal"

// The file chooser's own list: one folder at a time, with a search field, the way back to the
// parent folder, the chosen mark, OK and Back. While the platform's dialog is open it only
// dims the screen.
FadingLayer {
    id: root

    required property ContexFileChoiController controller
    // One pixel of the design at the standard interface scale; the overlay sets it.
    property real px: 1
    // Pixels per layout unit: a list row (15 units) is a comfortable touch target.
    readonly property real u: Theme.touchTarget / 15 * 1.1 * px

    shown: controller.isActive
    // While the platform's dialog is open, the keyboard is that dialog's.
    isDialog: controller.isListMode
    dialogName: controller.heading
    // The arrow keys go straight to the entries; Tab leads to the search and the buttons.
    initialFocus: list
    onCloseRequested: controller.CancelFileChoi()
    fadeInMs: 180
    fadeOutMs: 220

    // Every request starts with the whole folder listed, so the field must not show the term
    // of the last one; a request can come while the last one is still closing.
    Connections {
        target: root.controller
        function onRequestChanged() {
            search.clear();
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        opacity: 0.78
    }

    ContexFileChoiReadyDialog {
        objectName: "fileChooserReadyDialog"
        anchors.fill: parent
        bridge: root.controller.readyDialog
    }

    Rectangle {
        objectName: "fileChooserCard"
        visible: root.controller.isListMode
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
                objectName: "fileChooserHeading"
                Layout.fillWidth: true
                text: root.controller.heading
                color: Theme.text
                font.pixelSize: 24 * root.px
                font.bold: true
                elide: Text.ElideRight
            }
            Text {
                textFormat: Text.PlainText
                objectName: "fileChooserFolder"
                Layout.fillWidth: true
                text: root.controller.currActDir
                color: Theme.textSecondary
                font.pixelSize: 15 * root.px
                elide: Text.ElideLeft
            }
            SearchField {
                id: search
                objectName: "fileChooserSearch"
                Layout.fillWidth: true
                px: root.px
                placeholderText: qsTr("Search this folder")
                onEditingFinished: root.controller.UpdateDirListUIRep(text)
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: Theme.controlRadius * root.px
                color: Theme.background
                clip: true

                KeyList {
                    id: list
                    objectName: "fileChooserList"
                    accessibleName: root.controller.currActDir
                    anchors.fill: parent
                    anchors.margins: 4 * root.px
                    model: root.controller.entries
                    boundsBehavior: Flickable.StopAtBounds
                    contentHeight: root.controller.listContentHeight * root.u
                    ScrollBar.vertical: ScrollBar {}
                    delegate: FileChoiRow {
                        id: fileRow
                        width: list.width
                        px: root.px
                        height: root.controller.rowHeight * root.u
                        onClicked: {
                            // Choosing a file lists its folder again; another folder starts at its top.
                            if (!fileRow.isBack && !fileRow.isFolder)
                                list.keepPlace(index);
                            root.controller.ChooseEntry(index);
                        }
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "fileChooserNotice"
                    visible: text !== ""
                    anchors.centerIn: parent
                    width: parent.width - 48 * root.px
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.controller.listNoticeText
                    color: Theme.textSecondary
                    font.pixelSize: 17 * root.px
                }
            }
            Text {
                textFormat: Text.PlainText
                objectName: "fileChooserChoice"
                Layout.fillWidth: true
                text: root.controller.currFileChoiPathIndName !== ""
                      ? qsTr("Chosen: %1").arg(root.controller.currFileChoiPathIndName)
                      : qsTr("Tap a file to choose it.")
                color: root.controller.currFileChoiPathIndName !== "" ? Theme.text : Theme.textSecondary
                font.pixelSize: 16 * root.px
                elide: Text.ElideMiddle
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12 * root.px

                PanelButton {
                    objectName: "fileChooserBack"
                    px: root.px
                    quiet: true
                    text: qsTr("Back")
                    onClicked: root.controller.CancelFileChoi()
                }
                Item {
                    Layout.fillWidth: true
                }
                PanelButton {
                    objectName: "fileChooserOk"
                    Layout.minimumWidth: 140 * root.px
                    px: root.px
                    primary: true
                    enabled: root.controller.currFileChoiPathMain !== ""
                    opacity: enabled ? 1 : 0.45
                    text: qsTr("OK")
                    onClicked: root.controller.SubmitCurrFileChoiPath()
                }
            }
        }
    }
}
