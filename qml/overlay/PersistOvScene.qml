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

    Item {
        objectName: "fileChooserPlace"
        anchors.fill: parent

        Loader {
            anchors.fill: parent
            Component.onCompleted: {
                if (root.fileChooser)
                    setSource("qrc:/qt/qml/Quavolin/Pickers/ContexFileChoiPanel.qml", {controller: root.fileChooser});
            }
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
        }
    }

    RateReviewPanel {
        objectName: "rateReviewPanel"
        anchors.fill: parent
        shown: root.navigation?.isRateReviewPromptShown ?? false
        onRateClicked: root.navigation?.rateAndReview()
        onContactClicked: root.navigation?.contactSupport()
        onCancelClicked: root.navigation?.cancelRateReviewPrompt()
    }

    LoadingOverlay {
        anchors.fill: parent
        fullShown: root.loadOverlay?.isActiveFullObsBack ?? false
        slightShown: root.loadOverlay?.isActiveSlightObsBack ?? false
        animationTime: root.loadOverlay?.loadingAnimation?.time ?? 0
        animationLength: root.loadOverlay?.loadingAnimation?.length ?? 1
    }

    NoticePopup {
        objectName: "noticePopup"
        anchors.fill: parent
        shown: root.notice?.isActive ?? false
        title: root.notice?.title ?? ""
        text: root.notice?.text ?? ""
        onOkClicked: root.notice?.dismiss()
    }
}
