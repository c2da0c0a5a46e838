// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quavolin.Shell
import Quavolin.Library

// The library's top bar: the search field with its search button, the add controls and the
// way to the settings. In the small (portrait) layout the buttons lose their labels.
Rectangle {
    id: bar

    required property real u
    required property TrackLibrarySysController controller
    readonly property bool small: controller.shouldUseSmallUIVars
    readonly property Item searchField: field

    height: 30 * u
    color: Theme.background

    Text {
        textFormat: Text.PlainText
        id: title
        objectName: "libraryTitle"
        visible: !bar.small
        anchors.left: parent.left
        anchors.leftMargin: 7 * bar.u
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Library")
        color: Theme.text
        font.pixelSize: 10 * bar.u
        font.bold: true
    }

    Item {
        id: searchArea
        anchors.left: bar.small ? parent.left : title.right
        anchors.leftMargin: bar.small ? 4 * bar.u : 8 * bar.u
        anchors.right: buttons.left
        anchors.rightMargin: 3 * bar.u
        anchors.verticalCenter: parent.verticalCenter
        height: 18 * bar.u

        TextField {
            id: field
            objectName: "searchField"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            anchors.rightMargin: (-bar.controller.searchFieldRightInset + 1.5) * bar.u
            leftPadding: 5 * bar.u
            rightPadding: 5 * bar.u
            topPadding: 0
            bottomPadding: 0
            verticalAlignment: TextInput.AlignVCenter
            font.pixelSize: 6.4 * bar.u
            color: Theme.text
            placeholderText: qsTr("Search names, keys, tempos and tags")
            placeholderTextColor: Theme.textSecondary
            selectionColor: Theme.accent
            selectedTextColor: Theme.text
            text: bar.controller.searchText
            onTextEdited: bar.controller.searchText = text
            onEditingFinished: bar.controller.SubmitSearch()
            Accessible.name: qsTr("Search the library")
            Accessible.searchEdit: true
            background: Rectangle {
                radius: 4.5 * bar.u
                color: Theme.surface
                border.color: field.activeFocus ? Theme.accent : Theme.surfaceRaised
                border.width: Math.max(1, 0.5 * bar.u)
            }
        }

        Rectangle {
            objectName: "searchFilterButton"
            visible: bar.controller.isSearchFilterButtonShown
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: bar.controller.searchFilterButtonWidth * bar.u
            radius: 4.5 * bar.u
            color: searchArea.pressedSearch ? Theme.surfaceRaisedPressed : Theme.surfaceRaised

            PressRipple {
                id: searchRipple
                anchors.fill: parent
            }
            Row {
                anchors.centerIn: parent
                spacing: 2.5 * bar.u

                SearchGlyph {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 6.5 * bar.u
                    height: width
                    color: Theme.text
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "searchFilterButtonLabel"
                    visible: bar.controller.isSearchFilterButtonLabelShown
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Search")
                    color: Theme.text
                    font.pixelSize: 6 * bar.u
                    font.bold: true
                }
            }
            MouseArea {
                id: searchMouse
                anchors.fill: parent
                onPressed: mouse => searchRipple.start(mouse.x, mouse.y)
                onClicked: bar.controller.SubmitSearch()
            }
            KeyControl {
                name: qsTr("Search")
                ringWeight: 0.8 * bar.u
                onActivated: bar.controller.SubmitSearch()
            }
        }
        readonly property bool pressedSearch: searchMouse.pressed
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 4 * bar.u
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2.5 * bar.u

        LibButton {
            objectName: "addAudioFileButton"
            u: bar.u
            glyph: "\u266A"
            label: bar.small ? "" : qsTr("Add audio file")
            name: qsTr("Add audio file")
            onClicked: bar.controller.TrigAddNewTrackOrPlaylistPopup()
        }
        // The large and the small variant of the add and settings buttons; one shows at a time.
        Row {
            objectName: "topBarLargeButtons"
            visible: !bar.small
            spacing: 2.5 * bar.u

            LibButton {
                objectName: "addNewButtonLarge"
                u: bar.u
                primary: true
                glyph: "+"
                label: qsTr("New")
                onClicked: bar.controller.AddNewPendingTrackOrPlaylistInContWiz()
            }
            LibButton {
                objectName: "settingsButtonLarge"
                u: bar.u
                quiet: true
                glyph: "\u2699"
                label: qsTr("Settings")
                onClicked: bar.controller.GoToAppSettings()
            }
        }
        Row {
            objectName: "topBarSmallButtons"
            visible: bar.small
            spacing: 2.5 * bar.u

            LibButton {
                objectName: "addNewButtonSmall"
                u: bar.u
                primary: true
                glyph: "+"
                name: qsTr("New")
                onClicked: bar.controller.AddNewPendingTrackOrPlaylistInContWiz()
            }
            LibButton {
                objectName: "settingsButtonSmall"
                u: bar.u
                quiet: true
                glyph: "\u2699"
                name: qsTr("Settings")
                onClicked: bar.controller.GoToAppSettings()
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.surfaceRaised
    }
}
