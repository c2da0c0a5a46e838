// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// The one window. Scenes are placed into its layers from C++: content screens at the bottom,
// the persistent overlay above them, the start-up scene on top.
Window {
    id: root

    width: 1280
    height: 720
    minimumWidth: 360
    minimumHeight: 360
    visible: true
    title: "Quavolin"
    color: Theme.background

    Item {
        objectName: "contentLayer"
        anchors.fill: parent
    }
    Item {
        objectName: "overlayLayer"
        anchors.fill: parent
    }
    Item {
        objectName: "initLayer"
        anchors.fill: parent
    }
}
