// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell
import Quavolin.TrackPlay

// The whole track from edge to edge: the events in their lane, the progress below them and
// the play head. A tap or a drag anywhere on the timeline takes the play head there (pausing
// first if the track plays); the track stays paused until Resume.
Item {
    id: root

    required property real u
    required property TrackPlaySysController controller
    readonly property TrackPlayCueEngine cue: controller.cue
    readonly property TrackPlayScrubPlayHeadCont playHead: controller.targTrackPlayScrubPlayHeadCont
    readonly property bool canScrub: controller.isInitialized && controller.hasTrigInitPlay
                                     && !controller.isInTrackEndState

    readonly property real unitsTall: 48

    objectName: "timeline"
    height: unitsTall * u

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }

    Text {
        textFormat: Text.PlainText
        id: currentTime
        objectName: "currentTime"
        anchors { left: bar.left; top: parent.top; topMargin: 3 * root.u }
        text: root.cue.currTimeText
        font.pixelSize: 8 * root.u
        font.bold: true
        color: Theme.text
    }
    Text {
        textFormat: Text.PlainText
        id: length
        objectName: "trackLength"
        anchors { right: bar.right; top: parent.top; topMargin: 3 * root.u }
        text: root.cue.lengthText
        font.pixelSize: 8 * root.u
        color: Theme.textSecondary
    }
    // Between the two times, on two lines where the timeline is narrow.
    Text {
        textFormat: Text.PlainText
        objectName: "scrubHint"
        anchors {
            left: currentTime.right
            right: length.left
            leftMargin: 4 * root.u
            rightMargin: 4 * root.u
            verticalCenter: currentTime.verticalCenter
        }
        horizontalAlignment: Text.AlignHCenter
        // From the first move of the play head until Resume: a tap moves it in one frame.
        visible: root.controller.isScrubbing || root.controller.isPendingPostScrubReset
        text: qsTr("Resume plays on from here")
        font.pixelSize: 5 * root.u
        color: Theme.accent
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    Item {
        id: bar
        objectName: "timelineBar"
        readonly property real laneHeight: 10 * root.u
        // Drives the pulse of every active marker's note.
        property real pulse

        x: 10 * root.u
        width: parent.width - 20 * root.u
        height: 17 * root.u
        anchors { bottom: parent.bottom; bottomMargin: 6 * root.u }

        SequentialAnimation on pulse {
            running: root.controller.isPlaying
            loops: Animation.Infinite
            NumberAnimation { from: 0; to: 1; duration: 420; easing.type: Easing.OutQuad }
            NumberAnimation { from: 1; to: 0; duration: 420; easing.type: Easing.InQuad }
            PauseAnimation { duration: 500 }
        }

        // The events' lane, with the divisions of the track passed and still to come.
        Rectangle {
            width: parent.width
            height: bar.laneHeight
            radius: 1.5 * root.u
            color: Theme.surfaceRaised
        }
        Repeater {
            id: divisions
            // Every 10 s, or every minute or more on a long track.
            readonly property real every: root.cue.clipLength <= 600 ? 10 : 60 * Math.ceil(root.cue.clipLength / 3600)
            model: root.cue.shouldShowTimelineVisDivs && root.cue.clipLength > 0
                   ? Math.floor(root.cue.clipLength / every) : 0
            Rectangle {
                required property int index
                readonly property real fraction: (index + 1) * divisions.every / root.cue.clipLength
                x: bar.width * fraction
                y: bar.laneHeight * 0.55
                width: Math.max(1, 0.35 * root.u)
                height: bar.laneHeight * 0.45
                color: Theme.text
                opacity: fraction <= root.cue.visDivFill ? 0.45 : 0.14
            }
        }
        Item {
            width: parent.width
            height: bar.laneHeight
            Repeater {
                model: labels
                TimelineMarker {
                    u: root.u
                    laneHeight: bar.laneHeight
                    pulse: bar.pulse
                    labelFont: labels.font
                }
            }
        }
        // The markers with the places of the notes' labels that fit, thinned out or shortened
        // where the timeline is narrow.
        TrackPlayTimelineLabelLayout {
            id: labels
            markers: root.cue.markers
            timelineWidth: bar.width
            font.pixelSize: Math.max(1, Math.round(4.8 * root.u))
            font.bold: true
            padding: 5 * root.u
            maxWidth: 70 * root.u
            gap: 2 * root.u
            minWidth: 18 * root.u
        }

        // Progress.
        Rectangle {
            id: track
            y: bar.laneHeight + 2 * root.u
            width: parent.width
            height: 4 * root.u
            radius: height / 2
            color: Theme.surfaceRaised
            Rectangle {
                objectName: "progressBar"
                width: track.width * root.cue.progress
                height: parent.height
                radius: parent.radius
                color: Theme.accent
            }
        }

        LoopMarkers {
            anchors.fill: parent
            u: root.u
            loop: root.controller.loop
        }

        // One way in for a tap, a drag and the arrow keys: each takes the play head to a point.
        MouseArea {
            id: scrubArea
            // Seconds an arrow key moves the play head.
            readonly property real keyStep: 5
            // The slider's value, in seconds, as assistive technology reads it.
            readonly property real value: root.cue.progress * root.cue.clipLength
            readonly property real minimumValue: 0
            readonly property real maximumValue: root.cue.clipLength
            readonly property real stepSize: keyStep

            function takeHeadTo(seconds) {
                const fraction = Math.max(0, Math.min(1, seconds / root.cue.clipLength))
                root.playHead.press(bar.width * fraction, bar.width)
                root.playHead.release()
            }

            objectName: "scrubArea"
            y: -6 * root.u
            width: bar.width
            height: bar.height + 12 * root.u
            enabled: root.canScrub
            preventStealing: true
            activeFocusOnTab: true
            onPressed: mouse => root.playHead.press(mouse.x, bar.width)
            onPositionChanged: mouse => root.playHead.move(mouse.x, bar.width)
            onReleased: root.playHead.release()
            onCanceled: root.playHead.release()
            Keys.onLeftPressed: takeHeadTo(value - keyStep)
            Keys.onRightPressed: takeHeadTo(value + keyStep)

            Accessible.role: Accessible.Slider
            Accessible.name: qsTr("Play head")
            Accessible.description: qsTr("%1 of %2").arg(root.cue.currTimeText).arg(root.cue.lengthText)
            Accessible.focusable: true
        }

        // The play head.
        Item {
            id: head
            x: bar.width * root.cue.progress
            height: bar.height
            Rectangle {
                x: -width / 2
                width: Math.max(1.5, 0.8 * root.u)
                height: bar.laneHeight + 2 * root.u
                color: Theme.text
            }
            Rectangle {
                x: -width / 2
                y: track.y + track.height / 2 - height / 2
                width: (root.controller.isScrubbing ? 11 : 8.5) * root.u
                height: width
                radius: width / 2
                color: Theme.text
                border.color: Theme.accent
                border.width: (scrubArea.activeFocus ? 2 : root.canScrub ? 0.8 : 0) * root.u
                Behavior on width { NumberAnimation { duration: 120 } }
            }
        }
    }
}
