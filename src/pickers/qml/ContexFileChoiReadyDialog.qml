// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Dialogs
import Quavolin.Pickers

// The ready-made file dialog, showing the chooser's request: it opens and closes when the
// bridge says so and hands back how the user closed it.
Item {
    id: root

    property ContexFileChoiQuickDialog bridge: null

    FileDialog {
        id: dialog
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

    Connections {
        target: root.bridge

        function onOpenRequested() {
            // The dialog keeps the last pick; a new request starts with none.
            dialog.selectedFile = "";
            dialog.open();
        }
        function onCloseRequested() {
            dialog.close();
        }
    }
}
