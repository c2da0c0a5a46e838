// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import "internal"

// The overlay above every screen, for the life of the app: the pickers' places, the
// rate-and-review panel, the loading overlay and the notice popup, top to bottom last.
Item {
    id: root

    // The services shown here. Any of them may be null while the app is being put together,
    // so every use is guarded.
    required property QtObject loadOverlay
    required property QtObject navigation
    required property QtObject notice
    // Optional: the overlay also shows without it (its own tests give none).
    property QtObject fileChooser: null
    property QtObject quickTrackLib: null
    // Where the user shows a music folder that has moved (FolderChoiQuickDialog).
    property QtObject folderDialog: null
    // In a pre-release test build: the mark that says so once start-up has been confirmed.
    property QtObject preRelTestMark: null
    // The overlay's canvas, which the interface-scale setting resizes, and its unit at the
    // standard setting. Without them the panels keep their standard size.
    property QtObject canvas: null
    property real canvasStandardUnit: 0

    // The panels' one size unit, a pixel of their design at the standard setting: it grows and
    // shrinks with the canvas as the screens' layout units do.
    readonly property real px: canvas && canvasStandardUnit > 0 ? canvas.unit / canvasStandardUnit : 1

    Item {
        objectName: "fileChooserPlace"
        anchors.fill: parent

        Loader {
            anchors.fill: parent
            Component.onCompleted: {
                if (root.fileChooser)
                    setSource("qrc:/qt/qml/Quavolin/Pickers/ContexFileChoiPanel.qml", {controller: root.fileChooser});
            }
            onLoaded: item.px = Qt.binding(() => root.px)
        }
    }
    Item {
        objectName: "quickLibraryPickerPlace"
        anchors.fill: parent

        Loader {
            anchors.fill: parent
            Component.onCompleted: {
                if (root.quickTrackLib)
                    setSource("qrc:/qt/qml/Quavolin/Pickers/QuickTrackLibPanel.qml", {controller: root.quickTrackLib});
            }
            onLoaded: item.px = Qt.binding(() => root.px)
        }
    }

    FolderChoiReadyDialog {
        objectName: "folderChoiReadyDialog"
        anchors.fill: parent
        bridge: root.folderDialog
    }

    RateReviewPanel {
        objectName: "rateReviewPanel"
        anchors.fill: parent
        px: root.px
        shown: root.navigation?.isRateReviewPromptShown ?? false
        onRateClicked: root.navigation?.rateAndReview()
        onContactClicked: root.navigation?.contactSupport()
        onCancelClicked: root.navigation?.cancelRateReviewPrompt()
    }

    LoadingOverlay {
        anchors.fill: parent
        px: root.px
        // The notice is the card drawn over the overlay, also while it fades either way.
        coveredByCard: noticePopup.shown || noticePopup.visible
        fullShown: root.loadOverlay?.isActiveFullObsBack ?? false
        slightShown: root.loadOverlay?.isActiveSlightObsBack ?? false
        animationTime: root.loadOverlay?.loadingAnimation?.time ?? 0
        animationLength: root.loadOverlay?.loadingAnimation?.length ?? 1
    }

    Rectangle {
        objectName: "preRelTestMark"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8 * root.px
        width: markText.implicitWidth + 16 * root.px
        height: markText.implicitHeight + 8 * root.px
        radius: height / 2
        color: Theme.surfaceRaised
        opacity: 0.9
        scale: root.preRelTestMark?.scale ?? 0
        visible: scale > 0
        transformOrigin: Item.BottomRight
        Accessible.role: Accessible.StaticText
        Accessible.name: markText.text

        Text {
            id: markText
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: qsTr("Pre-release test build")
            color: Theme.attention
            font.pixelSize: 13 * root.px
            font.bold: true
        }
    }

    NoticePopup {
        id: noticePopup
        objectName: "noticePopup"
        anchors.fill: parent
        px: root.px
        shown: root.notice?.isActive ?? false
        title: root.notice?.title ?? ""
        text: root.notice?.text ?? ""
        actionLabel: root.notice?.actionLabel ?? ""
        onOkClicked: root.notice?.dismiss()
        onActionClicked: root.notice?.runAction()
    }
}
