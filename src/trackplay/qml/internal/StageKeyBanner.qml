// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.TrackPlay

// Where a guarded key's second press would go, across the top of the stage while the guard
// waits for it. Read from a music stand: large, in the attention colour, above the lyrics.
Rectangle {
    id: root

    required property real u
    required property TrackPlayStageKeys keys

    objectName: "stageKeyBanner"
    width: Math.min(parent.width - 12 * u, label.implicitWidth + 24 * u)
    height: label.implicitHeight + 10 * u
    radius: 5 * u
    color: Theme.surface
    border.color: Theme.attention
    border.width: Math.max(1, 0.8 * u)
    visible: opacity > 0
    opacity: keys.isBannerActive ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 120 } }

    Accessible.role: Accessible.AlertMessage
    Accessible.name: label.text

    Text {
        id: label
        objectName: "stageKeyBannerText"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.parent.width - 24 * root.u)
        text: root.keys.bannerText
        // A narrow window at a large scale still shows the whole name, on more lines.
        font.pixelSize: Math.min(10 * root.u, root.parent.width / 24)
        font.bold: true
        color: Theme.text
        wrapMode: Text.Wrap
        maximumLineCount: 4
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
    }
}
