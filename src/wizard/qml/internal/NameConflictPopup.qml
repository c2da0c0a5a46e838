// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Wizard

// Says why the typed track or setlist cannot be added as it is; the user stays on the page.
WizardPopup {
    id: root

    required property ContWizardSysController controller

    objectName: "nameConflictPopup"
    u: controller.unit
    shown: controller.isNameConflictPopupActive
    title: controller.nameConflictTitle
    onCloseRequested: controller.RemNameConflictPopup()
    text: controller.nameConflictText

    WizardButton {
        objectName: "nameConflictOk"
        u: root.u
        primary: true
        label: qsTr("OK")
        onClicked: root.controller.RemNameConflictPopup()
    }
}
