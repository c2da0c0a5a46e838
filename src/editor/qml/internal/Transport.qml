// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.Editor

// The transport at the editor's foot: play and pause, the play time, and the strip across the
// whole width from the screen's left edge, with the track's waveform behind the progress, the
// scrub handle, a mark for every entry's time, and the drop zone of a drag onto it.
Rectangle {
    id: root

    required property real u
    required property TrackPlayConfEdSysController controller
    readonly property QtObject transport: controller.transport ?? null
    readonly property QtObject drag: controller.drag ?? null
    readonly property bool isReady: transport !== null && transport.isReady === true
    readonly property bool isPlaying: transport !== null && transport.isPlayingTrackPlayPreview === true
    readonly property real progress: transport !== null && transport.progress > 0 ? Math.min(1, transport.progress) : 0
    readonly property bool isDragging: drag !== null
                                       && (drag.lyricActive === true || drag.chordActive === true || drag.timEvActive === true)

    // Where a scene point lies on the strip, as the drag wants it.
    function locate(sceneX: real, sceneY: real): var {
        const p = strip.mapFromItem(null, sceneX, sceneY);
        return { over: p.x >= 0 && p.y >= 0 && p.x <= strip.width && p.y <= strip.height, x: p.x,
                 width: strip.width };
    }
    // A drop by keyboard lands at the play head.
    function dropAtPlayHead() {
        drag.Release(true, progress * strip.width, strip.width);
    }
    function scrubTo(x: real) {
        transport.SetScrubPlayHeadActivated(true);
        transport.ScrubTo(Math.max(0, Math.min(strip.width, x)), strip.width);
        transport.SetScrubPlayHeadActivated(false);
    }

    objectName: "transport"
    height: 40 * u
    color: Theme.surface

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.surfaceRaised
    }

    EdButton {
        id: playPause
        objectName: "playPauseButton"
        x: 3 * root.u
        y: (20 * root.u - height) / 2 + 1 * root.u
        u: root.u
        primary: true
        enabled: root.isReady
        glyph: root.isPlaying ? "\u275A\u275A" : "\u25B6"
        Accessible.name: root.isPlaying ? qsTr("Pause") : qsTr("Play")
        onClicked: root.transport.TrigTrackPlayPrevTogg()
    }
    Text {
        textFormat: Text.PlainText
        id: timeText
        objectName: "currTimeText"
        anchors.left: playPause.right
        anchors.leftMargin: 4 * root.u
        anchors.verticalCenter: playPause.verticalCenter
        text: root.transport !== null && root.transport.currTimeText !== undefined ? root.transport.currTimeText : "0:00"
        color: Theme.text
        font.pixelSize: 9 * root.u
        font.bold: true
    }
    Text {
        textFormat: Text.PlainText
        objectName: "transportHint"
        anchors.left: timeText.right
        anchors.leftMargin: 5 * root.u
        anchors.right: parent.right
        anchors.rightMargin: 4 * root.u
        anchors.verticalCenter: playPause.verticalCenter
        text: root.isDragging ? qsTr("Let go over the timeline to set the time")
            : root.transport !== null && root.transport.isLoading === true ? qsTr("Loading the track\u2026")
            : !root.isReady ? qsTr("The track\u2019s audio is not ready, so nothing can be timed yet")
            : qsTr("Space plays or pauses; Enter sets the selected line to the play time")
        color: root.isDragging ? Theme.accent : Theme.textSecondary
        font.pixelSize: 5 * root.u
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    Item {
        id: strip
        objectName: "transportStrip"
        // The strip starts at the screen's left edge: its x is the pointer's.
        x: 0
        y: 21 * root.u
        width: root.width
        height: root.height - y

        Rectangle {
            anchors.fill: parent
            color: Theme.surfaceRaised
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 1
            color: Theme.textSecondary
            opacity: 0.4
        }
        Waveform {
            objectName: "transportWaveform"
            anchors.fill: parent
            anchors.topMargin: 1 * root.u
            anchors.bottomMargin: 1 * root.u
            builder: root.transport !== null && root.transport.waveform ? root.transport.waveform : null
        }
        Rectangle {
            objectName: "progressBar"
            width: root.progress * strip.width
            height: parent.height
            color: Theme.accent
            opacity: 0.3
        }
        Loader {
            objectName: "quickViewLoader"
            anchors.fill: parent
            // The quick view comes with the drag to the transport.
            active: root.drag !== null
            source: "QuickViewLayer.qml"
            onLoaded: item.controller = root.controller
        }
        MouseArea {
            objectName: "scrubArea"
            anchors.fill: parent
            enabled: root.isReady && !root.isDragging
            preventStealing: true
            onPressed: mouse => {
                root.transport.SetScrubPlayHeadActivated(true);
                root.transport.ScrubTo(mouse.x, strip.width);
            }
            onPositionChanged: mouse => root.transport.ScrubTo(Math.max(0, Math.min(strip.width, mouse.x)), strip.width)
            onReleased: root.transport.SetScrubPlayHeadActivated(false)
            onCanceled: root.transport.SetScrubPlayHeadActivated(false)
        }
        Rectangle {
            id: handle
            objectName: "scrubHandle"
            visible: root.isReady
            x: root.progress * strip.width - width / 2
            width: 2.4 * root.u
            height: strip.height
            radius: width / 2
            color: Theme.text
            border.color: Theme.accent
            border.width: activeFocus ? Math.max(2, 0.8 * root.u) : 0
            activeFocusOnTab: root.isReady
            Accessible.role: Accessible.Slider
            Accessible.name: qsTr("Play position")
            Accessible.description: qsTr("Page Up and Page Down move it by five seconds")
            Keys.onPressed: event => {
                const step = root.transport.trackLength > 0 ? 5 / root.transport.trackLength * strip.width : 0;
                if (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown) {
                    root.scrubTo(handle.x + handle.width / 2 + (event.key === Qt.Key_PageUp ? step : -step));
                    event.accepted = true;
                } else if (event.key === Qt.Key_Home || event.key === Qt.Key_End) {
                    root.scrubTo(event.key === Qt.Key_Home ? 0 : strip.width);
                    event.accepted = true;
                }
            }
        }
        Repeater {
            // The start bar of a two-step drag and the bar that follows the pointer.
            model: root.drag !== null ? [root.drag.startFraction, root.drag.currFraction] : []
            delegate: Rectangle {
                required property real modelData
                objectName: "dropBar"
                visible: modelData >= 0
                x: modelData * strip.width - width / 2
                width: 1.2 * root.u
                height: strip.height
                color: Theme.attention
            }
        }
        Rectangle {
            objectName: "dropZone"
            visible: root.isDragging
            anchors.fill: parent
            color: "transparent"
            border.color: root.drag !== null && root.drag.isOverStrip === true ? Theme.attention : Theme.accent
            border.width: Math.max(2, 0.8 * root.u)
        }
    }
}
