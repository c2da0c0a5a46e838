// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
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
        fullShown: root.loadOverlay?.isActiveFullObsBack ?? false
        slightShown: root.loadOverlay?.isActiveSlightObsBack ?? false
        animationTime: root.loadOverlay?.loadingAnimation?.time ?? 0
        animationLength: root.loadOverlay?.loadingAnimation?.length ?? 1
    }

    NoticePopup {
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
