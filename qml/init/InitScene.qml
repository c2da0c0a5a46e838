// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell
import "internal"
import "../overlay/internal"

// The intro: a staff draws in, a play head sweeps it and four quavers land on the beat, then
// the name follows and stays, like a film's last frame, until the first screen is ready
// underneath. Every frame is a function of the intro player's time, so the same time always
// shows the same picture.
Item {
    id: root

    // A FrameAnimationPlayer: its time in seconds.
    required property QtObject intro
    // The start-up sequence (InitLoadController), for what it has to say; none in the intro's
    // own tests.
    property QtObject startUp: null

    readonly property real time: root.intro?.time ?? 0
    // Designed for 720 pixels of height; narrow (portrait) windows shrink it to fit across.
    readonly property real designScale: Math.min(width / 760, height / 720, 1.5)
    // The cards' pixel: the intro may shrink further, but their text stays readable.
    readonly property real cardPx: Math.max(0.8, Math.min(root.designScale, 1.25))

    // 0 before `from`, 1 after `to`, eased in between.
    function ease(from: real, to: real): real {
        const x = Math.max(0, Math.min(1, (root.time - from) / (to - from)));
        return x * x * (3 - 2 * x);
    }

    Rectangle {
        objectName: "introContent"
        anchors.fill: parent
        color: Theme.background

        Item {
            anchors.centerIn: parent
            // A card shorter than the picture would leave its pieces peeking out around it.
            opacity: problemCard.shown || preRelTestPopup.shown ? 0 : 1
            Behavior on opacity {
                NumberAnimation {
                    duration: 180
                }
            }
            width: motif.width
            height: motif.height + title.anchors.topMargin + title.height + tagline.anchors.topMargin
                    + tagline.height

            QuaverMotif {
                id: motif
                anchors.horizontalCenter: parent.horizontalCenter
                time: root.time
                space: 16 * root.designScale
            }
            Text {
                textFormat: Text.PlainText
                id: title
                objectName: "introTitle"
                anchors.top: motif.bottom
                anchors.topMargin: 40 * root.designScale
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Quavolin"
                color: Theme.text
                font.pixelSize: 68 * root.designScale
                font.bold: true
                font.letterSpacing: (3 + 14 * (1 - root.ease(0.7, 1.3))) * root.designScale
                opacity: root.ease(0.7, 1.15)
            }
            Text {
                textFormat: Text.PlainText
                id: tagline
                objectName: "introTagline"
                anchors.top: title.bottom
                anchors.topMargin: 10 * root.designScale
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Rehearse and perform over your backing tracks")
                color: Theme.textSecondary
                font.pixelSize: 20 * root.designScale
                opacity: root.ease(1.05, 1.4)
            }
        }
    }

    // This screen covers the overlay, so start-up says here what keeps it from going on.
    NoticePopup {
        id: problemCard
        objectName: "startUpProblem"
        anchors.fill: parent
        px: root.cardPx
        offersOk: false
        shown: (root.startUp?.startUpProblemText ?? "").length > 0
        title: root.startUp?.startUpProblemTitle ?? ""
        text: root.startUp?.startUpProblemText ?? ""
    }

    NoticePopup {
        id: preRelTestPopup
        objectName: "preRelTestPopup"
        anchors.fill: parent
        px: root.cardPx
        shown: root.startUp?.targPreRelTestInitVarPopupAct ?? false
        title: qsTr("Pre-release test build")
        text: qsTr("This is a test version of Quavolin, made for testers before a release. Some things may "
                   + "not work yet or may change. Keep copies of the tracks and setlists that matter to "
                   + "you, and tell us what you find.")
        onOkClicked: root.startUp?.pressPreRelTestInitVarPopupOKButton()
    }
}
