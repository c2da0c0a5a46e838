// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// A list's drag button: pressed and dragged onto the transport's strip, it drops a time there
// (chords and events take two drops, start then end). By keyboard each press drops at the play
// head.
EdButton {
    id: button

    required property Transport transport
    // TrackPlayConfEdDragKind: 0 lyrics, 1 chords, 2 timeline events.
    required property int kind
    readonly property QtObject drag: transport.drag
    readonly property bool isInSetEndMode: drag !== null
                                           && (kind === 1 ? drag.chordInSetEndMode === true
                                                          : kind === 2 && drag.timEvInSetEndMode === true)

    function moveTo(sceneX: real, sceneY: real) {
        const at = transport.locate(sceneX, sceneY);
        drag.Move(sceneX, sceneY, at.over, at.x, at.width);
    }
    function releaseAt(sceneX: real, sceneY: real) {
        const at = transport.locate(sceneX, sceneY);
        drag.Release(at.over, at.x, at.width);
    }

    enabled: drag !== null && transport.isReady
    glyph: "\u2193"
    label: kind === 0 ? qsTr("Drag to the timeline")
                      : isInSetEndMode ? qsTr("Drag the end") : qsTr("Drag the start")
    Accessible.description: qsTr("Drag onto the timeline below to set a time, or press to use the play position")
    onClicked: {
        drag.Press(kind);
        transport.dropAtPlayHead();
    }

    MouseArea {
        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => {
            button.drag.Press(button.kind);
            const p = mapToItem(null, mouse.x, mouse.y);
            button.moveTo(p.x, p.y);
        }
        onPositionChanged: mouse => {
            const p = mapToItem(null, mouse.x, mouse.y);
            button.moveTo(p.x, p.y);
        }
        onReleased: mouse => {
            const p = mapToItem(null, mouse.x, mouse.y);
            button.releaseAt(p.x, p.y);
        }
        onCanceled: button.drag.Cancel(button.kind)
    }
}
