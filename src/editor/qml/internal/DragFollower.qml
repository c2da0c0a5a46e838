// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// What follows the pointer during a drag to the transport until it is over the strip.
Item {
    id: root

    required property real u
    property QtObject drag

    readonly property int kind: drag === null ? -1
                               : drag.lyricActive === true ? 0 : drag.chordActive === true ? 1
                               : drag.timEvActive === true ? 2 : -1

    enabled: false

    Rectangle {
        objectName: "dragFollower"
        visible: root.kind >= 0 && root.drag.isOverStrip !== true
        x: (root.drag !== null ? root.drag.pointerX : 0) - width / 2
        y: (root.drag !== null ? root.drag.pointerY : 0) - height - 4 * root.u
        width: 20 * root.u
        height: 20 * root.u
        radius: width / 2
        color: Theme.accent
        opacity: 0.9

        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: ["\u266A", "\u266F", "\u25AE"][Math.max(0, root.kind)]
            color: Theme.text
            font.pixelSize: 10 * root.u
            font.bold: true
        }
    }
}
