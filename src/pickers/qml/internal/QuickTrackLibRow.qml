// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Pickers

// One track of the quick library, drawn as a file row of the file chooser so that both
// pickers look alike.
FileChoiRow {
    required property string name
    required property string audioPath

    objectName: "quickTrackLibRow" + index
    kind: ContexFileChoiEntryListModel.File
    label: name
    icon: "audio"
}
