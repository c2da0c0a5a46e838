// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.PlaylistEditor

// The details tab: the name, the tags, the two thumbnails and the way to remove the setlist.
EdFlickable {
    id: panel

    required property real u
    required property TrackLibraryPlaylistEdSysController controller

    function fileName(path: string): string {
        return path.substring(path.lastIndexOf("/") + 1);
    }

    contentHeight: cards.implicitHeight + 12 * u

    Column {
        id: cards
        x: (panel.width - width) / 2
        y: 6 * panel.u
        width: Math.min(panel.width - 10 * panel.u, 330 * panel.u)
        spacing: 4 * panel.u

        EdCard {
            width: parent.width
            u: panel.u
            heading: qsTr("Name")
            value: panel.controller.nameLabel
            valueObjectName: "nameLabel"

            EdButton {
                objectName: "editNameButton"
                u: panel.u
                glyph: "\u270E"
                label: qsTr("Rename")
                onClicked: panel.controller.TriggerEditNamePopup()
            }
        }
        EdCard {
            width: parent.width
            u: panel.u
            heading: qsTr("Tags")
            value: panel.controller.tagsLabel !== "" ? panel.controller.tagsLabel : qsTr("No tags")
            valueIsPlaceholder: panel.controller.tagsLabel === ""
            valueObjectName: "tagsLabel"

            EdButton {
                objectName: "editTagsButton"
                u: panel.u
                glyph: "\u270E"
                label: qsTr("Edit tags")
                onClicked: panel.controller.TriggerEditTagsPopup()
            }
        }
        EdCard {
            width: parent.width
            u: panel.u
            heading: qsTr("Thumbnail")
            value: panel.controller.isMainThumbChosen ? panel.fileName(panel.controller.mainThumbFilePath)
                                                      : qsTr("None: the library shows the setlist mark")
            valueIsPlaceholder: !panel.controller.isMainThumbChosen
            valueObjectName: "mainThumbLabel"

            EdButton {
                objectName: "addMainThumbButton"
                visible: !panel.controller.isMainThumbChosen
                u: panel.u
                glyph: "+"
                label: qsTr("Choose image")
                Accessible.name: qsTr("Choose thumbnail image")
                onClicked: panel.controller.OpenFileChoiForMainThumb()
            }
            EdButton {
                objectName: "remMainThumbButton"
                visible: panel.controller.isMainThumbChosen
                u: panel.u
                quiet: true
                glyph: "\u2715"
                label: qsTr("Remove thumbnail")
                onClicked: panel.controller.RemTargTracLibMainThumbFilePathProp()
            }
        }
        EdCard {
            width: parent.width
            u: panel.u
            heading: qsTr("Background picture")
            value: panel.controller.isBackThumbChosen ? panel.fileName(panel.controller.backThumbFilePath)
                                                      : qsTr("None: the row keeps its plain colour")
            valueIsPlaceholder: !panel.controller.isBackThumbChosen
            valueObjectName: "backThumbLabel"

            EdButton {
                objectName: "addBackThumbButton"
                visible: !panel.controller.isBackThumbChosen
                u: panel.u
                glyph: "+"
                label: qsTr("Choose image")
                Accessible.name: qsTr("Choose background picture")
                onClicked: panel.controller.OpenFileChoiForBackThumb()
            }
            EdButton {
                objectName: "remBackThumbButton"
                visible: panel.controller.isBackThumbChosen
                u: panel.u
                quiet: true
                glyph: "\u2715"
                label: qsTr("Remove picture")
                onClicked: panel.controller.RemTargTracLibBackThumbFilePathProp()
            }
        }
        Item {
            width: parent.width
            height: 4 * panel.u
        }
        EdButton {
            objectName: "removePlaylistButton"
            anchors.horizontalCenter: parent.horizontalCenter
            u: panel.u
            quiet: true
            danger: true
            glyph: "\u2715"
            label: qsTr("Remove setlist from library")
            onClicked: panel.controller.TriggerRemPlaylistPopup(false)
        }
    }
}
