// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quavolin.Shell
import Quavolin.Settings
import "internal"

// The settings: the interface size of the screens and of the track player, whether the
// library lists the sample track, the tutorials and the open-source notices. Two columns in
// landscape, one in portrait; sized in layout units of the main canvas.
FocusScope {
    id: root

    required property AppSettModSysController controller
    readonly property real u: controller.unit
    readonly property real gap: 6 * u

    Keys.onEscapePressed: controller.GenGoBack()

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    SettTopBar {
        id: topBar
        u: root.u
        controller: root.controller
        anchors { left: parent.left; right: parent.right; top: parent.top }
    }

    Flickable {
        id: page
        objectName: "settingsPage"
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom }
        contentWidth: width
        contentHeight: grid.implicitHeight + 2 * root.gap
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        GridLayout {
            id: grid

            readonly property bool wide: !root.controller.shouldUseSmallUIVars
            readonly property real columnWidth: wide ? (width - columnSpacing) / 2 : width

            x: (page.width - width) / 2
            y: root.gap
            width: Math.min(page.width - 2 * root.gap, 520 * root.u)
            columns: wide ? 2 : 1
            columnSpacing: root.gap
            rowSpacing: root.gap

            SettCard {
                objectName: "scaleCard"
                u: root.u
                Layout.preferredWidth: grid.columnWidth
                Layout.rowSpan: grid.wide ? 3 : 1
                Layout.fillHeight: true
                // A spanning item's own height is not shared out over its rows by itself.
                Layout.minimumHeight: implicitHeight
                heading: qsTr("Interface size")
                description: qsTr("How large text, buttons and rows are drawn. A new size applies once you save and exit.")

                SettScaleRow {
                    objectName: "appWideScale"
                    u: root.u
                    Layout.fillWidth: true
                    Layout.topMargin: 2 * root.u
                    setting: root.controller.targAppWideUIScaleScrollbar
                    label: qsTr("Screens and popups")
                    caption: qsTr("The library, the editors, the welcome screen and this one.")
                }
                SettScaleRow {
                    objectName: "trackPlayScale"
                    u: root.u
                    Layout.fillWidth: true
                    setting: root.controller.targTrackPlayUIScaleScrollbar
                    label: qsTr("Track player")
                    caption: qsTr("Lyrics, chords and the timeline while a track plays.")
                }
                Text {
                    textFormat: Text.PlainText
                    visible: preview.visible
                    Layout.topMargin: 2 * root.u
                    text: qsTr("Preview of the screens' size")
                    color: Theme.textSecondary
                    font.pixelSize: 5 * root.u
                }
                SettScalePreview {
                    id: preview
                    objectName: "scalePreview"
                    visible: pu > 0
                    u: root.u
                    pu: root.controller.targAppWideUIScaleScrollbar.resultingUnit
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                }
            }
            SettCard {
                objectName: "sampleTrackCard"
                u: root.u
                Layout.preferredWidth: grid.columnWidth
                Layout.fillHeight: true
                sideways: width >= 200 * root.u
                heading: qsTr("Sample track")
                description: qsTr("A short demo at the top of the library, to try the player with.")

                Row {
                    spacing: 2 * root.u

                    SettButton {
                        objectName: "sampleTrackShowButton"
                        u: root.u
                        width: 36 * root.u
                        primary: root.controller.shouldShowSampleTrack
                        glyph: primary ? "\u2713" : ""
                        label: qsTr("Show")
                        onClicked: root.controller.ShowSampleTrack()
                    }
                    SettButton {
                        objectName: "sampleTrackHideButton"
                        u: root.u
                        width: 36 * root.u
                        primary: !root.controller.shouldShowSampleTrack
                        glyph: primary ? "\u2713" : ""
                        label: qsTr("Hide")
                        onClicked: root.controller.HideSampleTrack()
                    }
                }
            }
            SettCard {
                objectName: "tutorialsCard"
                u: root.u
                Layout.preferredWidth: grid.columnWidth
                Layout.fillHeight: true
                sideways: width >= 200 * root.u
                heading: qsTr("Tutorials")
                description: qsTr("Show every screen's short explanation again, starting with the welcome screen.")

                SettButton {
                    objectName: "restartTutorialsButton"
                    u: root.u
                    glyph: "\u21BA"
                    label: qsTr("Restart")
                    onClicked: root.controller.ResAppAndTutPopups()
                }
            }
            SettCard {
                objectName: "noticesCard"
                u: root.u
                Layout.preferredWidth: grid.columnWidth
                Layout.fillHeight: true
                sideways: width >= 200 * root.u
                heading: qsTr("Open-source notices")
                description: qsTr("The components the app is built with, and their licences.")

                SettButton {
                    objectName: "noticesButton"
                    u: root.u
                    label: qsTr("View")
                    onClicked: root.controller.TrigThirdPartyInfoPopup()
                }
            }
            SettStageKeysCard {
                objectName: "stageKeysCard"
                u: root.u
                keys: root.controller.stageKeys
                // Below the others: a card of its own, taking the whole row in landscape.
                Layout.columnSpan: grid.columns
                Layout.preferredWidth: grid.width
            }
        }
    }

    SettNoticesPanel {
        anchors.fill: parent
        u: root.u
        controller: root.controller
    }
}
