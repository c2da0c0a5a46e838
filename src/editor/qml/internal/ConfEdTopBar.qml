// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.Editor

// The editor's top bar: back; the track's name; remove, save and play, save; the four section
// tabs in the bar's order (Description, Lyrics, Chords, Timeline). Narrow windows show icons.
EdTopBar {
    id: bar

    required property TrackPlayConfEdSysController controller
    // The sample track is explored, never written or removed.
    readonly property bool canWrite: !controller.isEditingSampleTrack

    iconAlt: controller.shouldUseTopBarIconAlts
    caption: canWrite ? qsTr("Edit track") : qsTr("Sample track: changes are not saved")
    title: controller.nameLabel
    tabCount: 4
    underlineLeft: controller.underlineLeft
    underlineRight: controller.underlineRight

    leading: EdButton {
        objectName: "backButton"
        u: bar.u
        quiet: true
        glyph: "\u2190"
        label: bar.iconAlt ? "" : qsTr("Back")
        Accessible.name: qsTr("Back")
        onClicked: bar.controller.TrigBackWithoutSavePopupIfApp()
    }
    trailing: [
        EdButton {
            objectName: "removeTrackButton"
            visible: bar.canWrite
            u: bar.u
            quiet: true
            danger: true
            glyph: "\u2715"
            label: bar.iconAlt ? "" : qsTr("Remove")
            Accessible.name: qsTr("Remove track from library")
            onClicked: bar.controller.TrigContexPopup(TrackPlayConfEdPopup.RemTrackConf)
        },
        EdButton {
            objectName: "previewButton"
            visible: bar.canWrite
            u: bar.u
            glyph: "\u25B6"
            label: bar.iconAlt ? "" : qsTr("Save and play")
            Accessible.name: qsTr("Save and play")
            onClicked: bar.controller.SaveTrackPlayConfAndExit(true)
        },
        EdButton {
            objectName: "saveButton"
            visible: bar.canWrite
            u: bar.u
            primary: true
            glyph: "\u2713"
            label: bar.iconAlt ? "" : qsTr("Save")
            Accessible.name: qsTr("Save")
            onClicked: bar.controller.SaveTrackPlayConfAndExit(false)
        }
    ]
    tabs: [
        ConfEdTab {
            objectName: "descriptionTab"
            bar: bar
            controller: bar.controller
            section: TrackPlayConfEdSect.Description
            glyph: "\u2139"
            text: qsTr("Details")
        },
        ConfEdTab {
            objectName: "lyricsTab"
            bar: bar
            controller: bar.controller
            section: TrackPlayConfEdSect.Lyrics
            glyph: "\u266A"
            text: qsTr("Lyrics")
        },
        ConfEdTab {
            objectName: "chordsTab"
            bar: bar
            controller: bar.controller
            section: TrackPlayConfEdSect.Chords
            glyph: "\u266F"
            text: qsTr("Chords")
        },
        ConfEdTab {
            objectName: "timelineTab"
            bar: bar
            controller: bar.controller
            section: TrackPlayConfEdSect.Timeline
            glyph: "\u25AE"
            text: qsTr("Timeline")
        }
    ]
}
