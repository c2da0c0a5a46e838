// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell
import Quavolin.Editor

// The details section: name, BPM, key and tags, each with its edit popup, and the two
// thumbnails chosen with the file chooser.
EdFlickable {
    id: panel

    required property real u
    required property TrackPlayConfEdSysController controller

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

        Repeater {
            model: [
                { name: "name", heading: qsTr("Name"), empty: qsTr("No name"), edit: qsTr("Rename") },
                { name: "bpm", heading: qsTr("BPM"), empty: qsTr("Not set"), edit: qsTr("Edit BPM") },
                { name: "key", heading: qsTr("Key"), empty: qsTr("Not set"), edit: qsTr("Edit key") },
                { name: "tags", heading: qsTr("Tags"), empty: qsTr("No tags"), edit: qsTr("Edit tags") }
            ]
            delegate: EdCard {
                id: card
                required property var modelData
                readonly property string label: panel.controller[modelData.name + "Label"]

                width: cards.width
                u: panel.u
                heading: modelData.heading
                value: label !== "" ? label : modelData.empty
                valueIsPlaceholder: label === ""
                valueObjectName: modelData.name + "Label"

                EdButton {
                    objectName: card.modelData.name + "EditButton"
                    u: panel.u
                    glyph: "\u270E"
                    label: card.modelData.edit
                    onClicked: {
                        switch (card.modelData.name) {
                        case "name": panel.controller.TrigDescNameEdit(); break;
                        case "bpm": panel.controller.TrigDescBPMEdit(); break;
                        case "key": panel.controller.TrigDescKeyEdit(); break;
                        case "tags": panel.controller.TrigDescTagsEdit(); break;
                        }
                    }
                }
            }
        }
        Repeater {
            model: [
                { name: "mainThumb", heading: qsTr("Thumbnail"), chosen: "isMainThumbChosen",
                  path: "mainThumbFilePath", empty: qsTr("None: the library shows the track mark"),
                  choose: qsTr("Choose thumbnail image"), remove: qsTr("Remove thumbnail") },
                { name: "backThumb", heading: qsTr("Background picture"), chosen: "isBackThumbChosen",
                  path: "backThumbFilePath", empty: qsTr("None: the row keeps its plain colour"),
                  choose: qsTr("Choose background picture"), remove: qsTr("Remove picture") }
            ]
            delegate: EdCard {
                id: thumb
                required property var modelData
                readonly property bool isChosen: panel.controller[modelData.chosen]
                readonly property bool isMain: modelData.name === "mainThumb"

                width: cards.width
                u: panel.u
                heading: modelData.heading
                value: isChosen ? panel.fileName(panel.controller[modelData.path]) : modelData.empty
                valueIsPlaceholder: !isChosen
                valueObjectName: modelData.name + "Label"

                EdButton {
                    objectName: "add" + (thumb.isMain ? "Main" : "Back") + "ThumbButton"
                    visible: !thumb.isChosen
                    u: panel.u
                    glyph: "+"
                    label: qsTr("Choose image")
                    Accessible.name: thumb.modelData.choose
                    onClicked: thumb.isMain ? panel.controller.TrigContexFileChoiForThumbMainSel()
                                            : panel.controller.TrigContexFileChoiForThumbBackSel()
                }
                EdButton {
                    objectName: "rem" + (thumb.isMain ? "Main" : "Back") + "ThumbButton"
                    visible: thumb.isChosen
                    u: panel.u
                    quiet: true
                    glyph: "\u2715"
                    label: thumb.modelData.remove
                    onClicked: thumb.isMain ? panel.controller.RemTargTracLibMainThumbFilePathProp()
                                            : panel.controller.RemTargTracLibBackThumbFilePathProp()
                }
            }
        }
    }
}
