// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Dialogs
import Quavolin.Shell

// The ready-made folder dialog, for showing where a missing music folder is now: it opens and
// closes when the bridge says so and hands back how the user closed it.
Item {
    id: root

    // The request and the answers (FolderChoiQuickDialog); may be null.
    property QtObject bridge: null

    // The screen below dims while the dialog is up, as under the file chooser's dialog.
    Rectangle {
        objectName: "folderChoiBackdrop"
        anchors.fill: parent
        visible: loader.item?.visible ?? false
        color: Theme.background
        opacity: 0.78
    }

    // A fresh dialog for every request, so that no earlier pick is confirmed again.
    Loader {
        id: loader
        active: false
        sourceComponent: FolderDialog {
            objectName: "folderChoiDialog"
            parentWindow: root.Window.window
            title: root.bridge?.title ?? ""
            acceptLabel: root.bridge?.acceptLabel ?? ""
            currentFolder: root.bridge?.currentFolder ?? ""
            onAccepted: root.bridge?.accept(selectedFolder)
            onRejected: root.bridge?.reject()
        }
    }

    Connections {
        target: root.bridge

        function onOpenRequested() {
            // The old dialog goes later, so an answer that opens the next request is safe.
            loader.active = false;
            loader.active = true;
            loader.item.open();
        }
        function onCloseRequested() {
            if (loader.item)
                loader.item.close();
        }
    }
}
