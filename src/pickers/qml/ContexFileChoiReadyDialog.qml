// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Dialogs
import Quavolin.Pickers

// The ready-made file dialog, showing the chooser's request: it opens and closes when the
// bridge says so and hands back how the user closed it.
Item {
    id: root

    property ContexFileChoiQuickDialog bridge: null

    // A fresh dialog for every request: a dialog keeps its last pick (and would confirm it
    // again), and it cannot be told to forget it.
    Loader {
        id: loader
        sourceComponent: FileDialog {
            objectName: "fileChooserDialog"
            parentWindow: root.Window.window
            fileMode: FileDialog.OpenFile
            title: root.bridge?.title ?? ""
            acceptLabel: root.bridge?.acceptLabel ?? ""
            nameFilters: root.bridge?.nameFilters ?? []
            currentFolder: root.bridge?.currentFolder ?? ""
            onAccepted: root.bridge?.accept(selectedFile)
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
            loader.item.close();
        }
    }
}
