// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quavolin.Shell
import Quavolin.Library
import "internal"

// The library: the top bar, the list of tracks and setlists (the sample track on top), and
// the popups and the tutorial above it. Sized in layout units of the main canvas.
Item {
    id: root

    required property TrackLibrarySysController controller
    readonly property real u: controller.unit

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    TopBar {
        id: topBar
        u: root.u
        controller: root.controller
        anchors { left: parent.left; right: parent.right; top: parent.top }
    }

    ListView {
        id: list
        objectName: "libraryList"
        visible: root.controller.isListShown || count > 0
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.controller.rows
        ScrollBar.vertical: ScrollBar {}
        delegate: LibraryRow {
            width: list.width
            u: root.u
            narrow: root.controller.shouldUseSmallUIVars
            onClicked: root.controller.TrigContexTrackSelPopupForRow(index)
        }
    }

    Column {
        objectName: "emptyLibraryHint"
        visible: root.controller.isInitialized && root.controller.containerHeight === 0
        anchors.centerIn: list
        width: Math.min(parent.width - 48, 560)
        spacing: 12

        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.controller.searchText !== "" ? qsTr("Nothing matches \u201C%1\u201D").arg(root.controller.searchText)
                                                    : qsTr("Your library is empty")
            color: Theme.text
            font.pixelSize: 24
            font.bold: true
            wrapMode: Text.WordWrap
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.controller.searchText !== "" ? qsTr("Try another name, key, tempo or tag.")
                                                    : qsTr("Add an audio file to make your first track.")
            color: Theme.textSecondary
            font.pixelSize: 18
            wrapMode: Text.WordWrap
        }
    }

    EntryPopup {
        anchors.fill: parent
        controller: root.controller
    }
    AddNewPopup {
        anchors.fill: parent
        controller: root.controller
    }
    NewPlaylistPopup {
        anchors.fill: parent
        controller: root.controller
    }
    TutorialLayer {
        anchors.fill: parent
        u: root.u
        topBarHeight: topBar.height
        guidance: root.controller.guidance
    }
    NewFeaturesPopup {
        anchors.fill: parent
        guidance: root.controller.guidance
    }
}
