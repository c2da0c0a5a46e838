// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.Editor

// One section tab of the editor's bar.
EdTab {
    id: tab

    required property ConfEdTopBar bar
    required property int section

    u: bar.u
    width: bar.tabWidth
    height: parent ? parent.height : 0
    iconAlt: bar.iconAlt
    chosen: bar.controller.currUISectChoi === section
    onClicked: bar.controller.ChangeCurrUISectChoi(section)
}
