// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.TrackPlay

// A track without lyrics shows its name where the lyrics would be, and in a setlist what
// comes next.
Item {
    id: root

    required property real u
    required property TrackPlaySysController controller
    readonly property bool isLastTrack: controller.currTrackArrIndIfIsIncInPlaylist + 1 >= controller.playlistTrackCount

    objectName: "noLyricsPanel"

    Column {
        anchors.centerIn: parent
        width: parent.width - 40 * root.u
        spacing: 4 * root.u

        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.controller.trackName
            font.pixelSize: 20 * root.u
            font.bold: true
            color: Theme.text
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9 * root.u
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: root.controller.isIncInPlaylist
            text: root.isLastTrack ? root.controller.nextTrackText : qsTr("Next: %1").arg(root.controller.nextTrackText)
            font.pixelSize: 8 * root.u
            color: Theme.textSecondary
            elide: Text.ElideRight
        }
    }
}
