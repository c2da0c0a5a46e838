// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell
import Quavolin.TrackPlay

// The lyric lines, 30 units apart, scrolled so that the current line sits in the middle:
// large and bold, its neighbours dimmer, the rest faint.
Item {
    id: root

    required property real u
    required property TrackPlayCueEngine cue
    readonly property real lineHeight: 30 * u

    objectName: "lyricsView"
    clip: true

    // Every line is made once and placed 30 units below the one before it, the current one in the
    // middle, whatever the view's size: a list view shifts its lines when a resize changes their
    // height, and loses the current one.
    Repeater {
        model: root.cue.lyricLines

        delegate: Item {
            id: line

            required property int index
            required property string text
            required property bool isActive
            required property bool shouldBeLessOpaqueInactAnim

            objectName: "lyricLine" + index
            y: root.height / 2 + index * root.lineHeight - root.cue.lyricScrollPos * root.u
            width: root.width
            height: root.lineHeight

            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                width: parent.width - 30 * root.u
                height: parent.height
                text: line.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: root.cue.lyricTextColor
                font.pixelSize: 16 * root.u
                font.weight: line.isActive ? Font.Bold : Font.DemiBold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8 * root.u
                scale: line.isActive ? 1 : 0.74
                opacity: line.isActive ? 1 : line.shouldBeLessOpaqueInactAnim ? 0.2 : 0.5
                Behavior on scale { NumberAnimation { duration: 240; easing.type: Easing.OutCubic } }
                Behavior on opacity { NumberAnimation { duration: 240; easing.type: Easing.OutCubic } }
            }
        }
    }

    // The list fades out towards the bars above and below.
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 16 * root.u
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.background }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 16 * root.u
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Theme.background }
        }
    }
}
