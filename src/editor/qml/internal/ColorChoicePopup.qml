// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell
import Quavolin.Editor

// The colours of the current scheme's tint set, over the event details: a swatch picks its
// colour and closes.
EdPopup {
    id: popup

    required property TrackPlayConfEdSysController controller
    readonly property TrackPlayConfEdPendTimEv pend: controller.pendTimEv

    signal closed

    function focusCurrent() {
        for (let i = 0; i < swatches.count; ++i) {
            const item = swatches.itemAt(i);
            if (item && (item.isCurrent || i === 0))
                item.forceActiveFocus(Qt.OtherFocusReason);
            if (item && item.isCurrent)
                return;
        }
    }

    objectName: "colorChoicePopup"
    shown: pend.quickColorChoiPopupIsActive
    title: qsTr("Choose a color")
    text: qsTr("The event's marker takes this color on the play screen, and so do the lyrics if the region tints them.")
    initialFocus: cancel
    // The swatches come with the flag: the current colour takes the focus once they are there.
    onShownChanged: {
        if (shown)
            Qt.callLater(focusCurrent);
        else
            closed();
    }
    onCancelled: controller.RemoveQuickColorChoiPopup()

    // Equal swatches in rows of three, or two on a narrow card.
    Grid {
        id: grid
        width: parent.width
        columns: width < 150 * popup.u ? 2 : 3
        spacing: 3 * popup.u

        Repeater {
            id: swatches
            model: popup.pend.colorSwatches
            delegate: EdButton {
                id: swatch
                required property var modelData
                required property int index
                readonly property bool isCurrent: modelData.displayName === popup.pend.currColorDisplayName

                objectName: "colorSwatch" + index
                width: (grid.width - (grid.columns - 1) * grid.spacing) / grid.columns
                u: popup.u
                primary: isCurrent
                label: modelData.displayName
                leftPadding: 16 * popup.u / 2.5 + dot.width + 3 * popup.u
                rightPadding: 16 * popup.u / 2.5
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                Accessible.checked: isCurrent
                onClicked: popup.controller.SetCurrPendTimEvColChoi(modelData.spec, modelData.color, true)

                Rectangle {
                    id: dot
                    x: 16 * popup.u / 2.5
                    anchors.verticalCenter: parent.verticalCenter
                    width: 7 * popup.u
                    height: width
                    radius: width / 2
                    color: swatch.modelData.color
                    border.color: Theme.text
                    border.width: swatch.isCurrent ? Math.max(1, 0.5 * popup.u) : 0
                }
            }
        }
    }
    buttons: EdButton {
        id: cancel
        objectName: "colorChoiceCancel"
        u: popup.u
        quiet: true
        label: qsTr("Cancel")
        onClicked: popup.controller.RemoveQuickColorChoiPopup()
    }
}
