// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell
import Quavolin.TrackPlay

// The lyric lines, 30 units apart, scrolled so that the current line sits in the middle:
// large and bold, its neighbours dimmer, the rest faint. Where the view is too short for the
// line before it, the current line moves up so that the next line is always seen in full.
Item {
    id: root

    required property real u
    required property TrackPlayCueEngine cue
    readonly property real lineHeight: 30 * u
    readonly property real fadeHeight: 16 * u
    // The middle of the current line, from the top.
    readonly property real currentLineY: Math.max(lineHeight / 2,
                                                  Math.min(height / 2, height - 1.5 * lineHeight - 4 * u))
    // Each fade stays clear of the current and the next line.
    readonly property real topFadeHeight: Math.max(0, Math.min(fadeHeight, currentLineY - lineHeight / 2))
    readonly property real bottomFadeHeight: Math.max(0, Math.min(fadeHeight, height - currentLineY - 1.5 * lineHeight))

    objectName: "lyricsView"
    clip: true

    // The line due now, as live text for a screen reader.
    Item {
        objectName: "currentLyricLive"
        anchors.fill: parent
        Accessible.role: Accessible.StaticText
        Accessible.name: root.cue.currLyricText
    }

    // A line shrinks to this much of its size before it is wrapped.
    FontMetrics {
        id: shrunk
        font.pixelSize: 16 * root.u * 0.65
        font.weight: Font.Bold
    }

    TrackPlayLyricPalette {
        id: lineColors
        tint: root.cue.lyricTextColor
        background: Theme.background
    }

    // Every line in view is placed 30 units below the one before it, the current one at
    // currentLineY, whatever the view's size: a list view shifts its lines when a resize
    // changes their height, and loses the current one. Only the lines in view are made.
    TrackPlayLyricWindowModel {
        id: shownLines
        readonly property real scrolled: root.cue.lyricScrollPos * root.u - root.currentLineY
        lines: root.cue.lyricLines
        firstLine: root.lineHeight > 0 ? Math.max(0, Math.floor(scrolled / root.lineHeight)) : 0
        lastLine: root.lineHeight > 0 ? Math.ceil((scrolled + root.height) / root.lineHeight) : -1
    }
    Repeater {
        model: shownLines

        delegate: Item {
            id: line

            required property int lineIndex
            required property string text
            required property bool isActive
            required property bool shouldBeLessOpaqueInactAnim

            objectName: "lyricLine" + lineIndex
            y: root.currentLineY + lineIndex * root.lineHeight - root.cue.lyricScrollPos * root.u
            width: root.width
            height: root.lineHeight

            // A line too long for the width shrinks, then wraps within its 30 units; only a
            // line that fits in no way is cut short, and never at the sides.
            Text {
                readonly property bool wraps: shrunk.advanceWidth(text) > width
                textFormat: Text.PlainText
                objectName: "lyricLine"
                anchors.centerIn: parent
                width: parent.width - 2 * Math.min(15 * root.u, parent.width * 0.05)
                height: parent.height
                text: line.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: line.isActive ? lineColors.current : line.shouldBeLessOpaqueInactAnim ? lineColors.faint : lineColors.neighbour
                font.pixelSize: 16 * root.u
                font.weight: line.isActive ? Font.Bold : Font.DemiBold
                fontSizeMode: wraps ? Text.Fit : Text.HorizontalFit
                minimumPixelSize: 7 * root.u
                wrapMode: wraps ? Text.Wrap : Text.NoWrap
                maximumLineCount: 3
                elide: Text.ElideRight
                lineHeight: 0.92
                scale: line.isActive ? 1 : 0.74
                Behavior on scale { NumberAnimation { duration: 240; easing.type: Easing.OutCubic } }
                Behavior on color { ColorAnimation { duration: 240; easing.type: Easing.OutCubic } }
            }
        }
    }

    // The list fades out towards the bars above and below.
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: root.topFadeHeight
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.background }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: root.bottomFadeHeight
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Theme.background }
        }
    }
}
