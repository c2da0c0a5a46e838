// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell
import Quavolin.Wizard
import "internal"

// The content wizard: the app's name beside (landscape) or above (portrait) the section
// container, which holds one page per section and slides and fades as the controller moves
// it; the explanation route and the popups lie above. Sized in layout units of the main canvas.
FocusScope {
    id: root

    required property ContWizardSysController controller
    readonly property real u: controller.unit
    readonly property bool portrait: controller.shouldUseSmallUIVars

    function isShown(section: int): bool {
        return root.controller.shownSect === section;
    }

    // Escape is the shown page's way back.
    Keys.onEscapePressed: {
        for (const page of sections.children) {
            if (page.visible && page.showBack) {
                page.backClicked();
                return;
            }
        }
    }
    // A new page takes the keyboard from the button that led to it, which went with the page.
    Connections {
        target: root.controller
        function onSectChanged() {
            Qt.callLater(() => {
                if (root.Window.activeFocusItem === root)
                    root.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason);
            });
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    BrandPanel {
        id: brand
        // A portrait screen shorter than this keeps its height for the sections.
        readonly property bool roomy: root.height >= 400 * root.u

        u: root.u
        across: root.portrait
        slim: root.portrait && !roomy
        width: root.portrait ? root.width : Math.min(root.width * 0.36, 170 * root.u)
        height: !root.portrait ? root.height : roomy ? Math.round(root.height * 0.3) : 26 * root.u
    }

    Item {
        id: stage
        anchors.left: root.portrait ? root.left : brand.right
        anchors.right: root.right
        anchors.top: root.portrait ? brand.bottom : root.top
        anchors.bottom: root.bottom
        clip: true

        Item {
            id: sections
            objectName: "sectContainer"
            width: stage.width
            height: stage.height
            x: root.controller.sectContainerX * root.u
            opacity: root.controller.sectContainerOpacity

            ConsentPage {
                anchors.fill: parent
                u: root.u
                controller: root.controller
                visible: root.isShown(ContWizardSect.PreFTUReqRead)
            }
            WelcomePage {
                anchors.fill: parent
                u: root.u
                controller: root.controller
                visible: root.isShown(ContWizardSect.FirstTimeUser)
            }
            StartPage {
                id: startPage
                anchors.fill: parent
                u: root.u
                controller: root.controller
                visible: root.isShown(ContWizardSect.Init)
            }
            TrackOrSetlistPage {
                anchors.fill: parent
                u: root.u
                controller: root.controller
                visible: root.isShown(ContWizardSect.CreaTrackOrSet)
            }
            TrackFilePage {
                anchors.fill: parent
                u: root.u
                controller: root.controller
                visible: root.isShown(ContWizardSect.CreaTrackBasInf1)
            }
            TrackDetailsPage {
                anchors.fill: parent
                u: root.u
                controller: root.controller
                visible: root.isShown(ContWizardSect.CreaTrackBasInf2)
            }
            FinishPage {
                objectName: "trackFinishPage"
                anchors.fill: parent
                u: root.u
                visible: root.isShown(ContWizardSect.CreaTrackTransToPropEd)
                kicker: qsTr("New track")
                title: qsTr("Your track is ready")
                text: qsTr("\u201C%1\u201D is set up. Add it to your library now, or open it in the editor to write its lyrics, chords and cues.").arg(root.controller.currTrackNameChoiForTrackCrea)
                editorName: "trackToEditorButton"
                editorDetail: qsTr("Opens the new track in the editor.")
                libraryName: "trackToLibraryButton"
                libraryDetail: qsTr("You can edit it from there any time.")
                onEditorChosen: root.controller.GoToEditorForTrack()
                onLibraryChosen: root.controller.GoToTrackLibraryForSubTrack()
            }
            SetlistMainPage {
                objectName: "setlistMainPage"
                anchors.fill: parent
                u: root.u
                setlist: root.controller.setlist
                visible: root.isShown(ContWizardSect.CreaSetMainInf)
                onBackClicked: root.controller.BackFromFirstCreaPage()
                onNextClicked: root.controller.CheckInpDatThenContForSetlist()
            }
            SetlistTagsPage {
                objectName: "setlistTagsPage"
                anchors.fill: parent
                u: root.u
                setlist: root.controller.setlist
                visible: root.isShown(ContWizardSect.CreaSetExtInf)
                onBackClicked: root.controller.BackToCreaSetMainInfSect()
                onNextClicked: root.controller.TrigCreaSetTransToPropEdSect()
            }
            FinishPage {
                objectName: "setlistFinishPage"
                anchors.fill: parent
                u: root.u
                visible: root.isShown(ContWizardSect.CreaSetTransToPropEd)
                kicker: qsTr("New setlist")
                title: qsTr("Your setlist is ready")
                text: qsTr("\u201C%1\u201D is set up. Add it to your library now, or open it in the setlist editor to give it pictures and fine-tune the order.").arg(root.controller.setlist.setlistName)
                editorName: "setlistToEditorButton"
                editorDetail: qsTr("Opens the new setlist in the setlist editor.")
                libraryName: "setlistToLibraryButton"
                libraryDetail: qsTr("Play it from there whenever you are ready.")
                onEditorChosen: root.controller.GoToEditorForSetlist()
                onLibraryChosen: root.controller.GoToTrackLibraryForSubPlaylist()
            }
        }
    }

    ExplRouteLayer {
        anchors.fill: parent
        controller: root.controller
        cardCentreX: stage.x + stage.width / 2
        spotlight: root.controller.currInitScrExplRoutePart === 1 ? startPage.createTile
                 : root.controller.currInitScrExplRoutePart === 2 ? startPage.libraryTile : null
    }
    ChosenTracksPopup {
        anchors.fill: parent
        u: root.u
        setlist: root.controller.setlist
    }
    NameConflictPopup {
        anchors.fill: parent
        controller: root.controller
    }
    ExistingConfigPopup {
        anchors.fill: parent
        controller: root.controller
    }
}
