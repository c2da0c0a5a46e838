// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// The ripple a button shows where it is pressed: a disc that grows and fades along its
// curves, frame by frame, and goes at its time-out. A button lays one over its background,
// filling it, and calls start() with the press point: in the ripple's coordinates, or in
// those of the item `from` (a Controls button's pressX and pressY are its own, not its
// background's).
Item {
    id: root

    // Curves over the course time in seconds: [time, value] keys in time order, read linearly
    // between keys and held beyond the ends. The size is the disc's diameter in diagonals of
    // the button (2 covers it from any press point); the colours run from 0 to 255.
    property var ripEffSizeCourse: [[0, 0.12], [0.16, 1.1], [0.42, 2.0]]
    property var ripEffColRedCourse: [[0, 255]]
    property var ripEffColGreenCourse: [[0, 255]]
    property var ripEffColBlueCourse: [[0, 255]]
    property var ripEffColAlphaCourse: [[0, 56], [0.12, 48], [0.42, 0]]
    property real targTimeoutTime: 0.42
    // The corner radius of the shape it lies on, its parent's by default: a clip is square, so
    // the ripple keeps off the edges by what a rounded corner cuts away at 45 degrees.
    property real radius: parent && parent.radius !== undefined ? parent.radius : 0

    readonly property bool isTriggered: frames.running
    readonly property real currRipEffCoursesTime: course.time
    readonly property point currTargPos: course.pos

    function start(x, y, from) {
        course.pos = from ? from.mapToItem(root, x, y) : Qt.point(x, y);
        course.time = 0;
        frames.restart();
    }

    // The value of `curve` at `time`.
    function valueAt(curve, time) {
        if (curve.length === 0)
            return 0;
        if (time <= curve[0][0])
            return curve[0][1];
        for (let i = 1; i < curve.length; ++i) {
            const [t1, v1] = curve[i];
            if (time <= t1) {
                const [t0, v0] = curve[i - 1];
                return t1 > t0 ? v0 + (v1 - v0) * (time - t0) / (t1 - t0) : v1;
            }
        }
        return curve[curve.length - 1][1];
    }

    // The colour curves at `time`, truncated to whole steps of 0 to 255.
    function colourAt(time) {
        const channel = curve => Math.max(0, Math.min(255, Math.trunc(valueAt(curve, time)))) / 255;
        return Qt.rgba(channel(ripEffColRedCourse), channel(ripEffColGreenCourse), channel(ripEffColBlueCourse),
                       channel(ripEffColAlphaCourse));
    }

    QtObject {
        id: course
        property real time: 0
        property point pos
    }

    Item {
        id: area
        anchors.fill: parent
        anchors.margins: root.radius * (1 - Math.SQRT1_2)
        clip: true

        Rectangle {
            objectName: "pressRippleDisc"
            readonly property real diameter: Math.hypot(root.width, root.height)
                                             * root.valueAt(root.ripEffSizeCourse, course.time)
            visible: root.isTriggered
            x: course.pos.x - area.x - width / 2
            y: course.pos.y - area.y - height / 2
            width: diameter
            height: diameter
            radius: diameter / 2
            color: root.colourAt(course.time)
        }
    }

    FrameAnimation {
        id: frames
        onTriggered: {
            if (course.time >= root.targTimeoutTime)
                stop();
            else
                course.time += frameTime;
        }
    }
}
