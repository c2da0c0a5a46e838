// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.Editor

// One section tab of the editor's bar.
EdTab {
    id: tab

    required property EdTopBar bar
    required property TrackPlayConfEdSysController controller
    required property int section

    u: bar.u
    width: bar.tabWidth
    height: parent ? parent.height : 0
    iconAlt: bar.iconAlt
    chosen: controller.currUISectChoi === section
    onClicked: controller.ChangeCurrUISectChoi(section)
}
