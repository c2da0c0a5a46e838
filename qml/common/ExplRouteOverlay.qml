// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell

// A screen's tutorial container ("genIsActive"): the part in view of the route its controller
// runs, one short card over the dimmed screen with its next button. The screen gives the texts
// of every route's parts, and whether the card sits low, beside what it talks about.
FadingLayer {
    id: root

    required property real u
    // The controller's routes: genIsActive, route, part, partCount, NextExplRoutePart().
    required property QtObject routes
    // For each route, its parts' {title, body}.
    required property var routeParts
    property bool low: false
    readonly property var parts: routeParts[routes.route] ?? []
    readonly property var currentPart: routes.part >= 1 ? parts[routes.part - 1] ?? null : null

    objectName: "explRouteLayer"
    shown: routes.genIsActive
    fadeInMs: 200
    fadeOutMs: 250
    // The card keeps the pointer from what lies below, so it keeps the keyboard too: on its next
    // button, with its ring, also when another route or part takes the card's place.
    onShownChanged: {
        if (shown) {
            focusBeforeShown = Window.activeFocusItem;
            next.forceActiveFocus(Qt.TabFocusReason);
        } else {
            if (next.activeFocus && focusBeforeShown)
                focusBeforeShown.forceActiveFocus(Qt.OtherFocusReason);
            focusBeforeShown = null;
        }
    }
    onCurrentPartChanged: {
        if (shown && currentPart)
            next.forceActiveFocus(Qt.TabFocusReason);
    }
    // A layer below that takes the keyboard as it comes up (the popup a route explains) gets it
    // once the route is over; until then the card keeps it.
    Connections {
        target: root.Window.window
        enabled: root.shown
        function onActiveFocusItemChanged() {
            const now = root.Window.activeFocusItem;
            if (!now || root.holds(now))
                return;
            root.focusBeforeShown = now;
            Qt.callLater(() => {
                if (root.shown)
                    next.forceActiveFocus(Qt.TabFocusReason);
            });
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        opacity: 0.72
    }

    Rectangle {
        id: card
        readonly property real pad: 8 * root.u

        objectName: "explRouteCard"
        Accessible.role: Accessible.Dialog
        Accessible.name: root.currentPart ? root.currentPart.title : ""
        Accessible.description: root.currentPart ? root.currentPart.body : ""
        visible: root.currentPart !== null
        width: Math.min(root.width - 12 * root.u, 230 * root.u)
        height: column.implicitHeight + 2 * pad
        x: (root.width - width) / 2
        y: root.low ? root.height - height - 10 * root.u : (root.height - height) / 2
        radius: 6 * root.u
        color: Theme.surface
        border.color: Theme.accent
        border.width: Math.max(1, 0.6 * root.u)

        Column {
            id: column
            x: card.pad
            y: card.pad
            width: card.width - 2 * card.pad
            spacing: 3 * root.u

            Text {
                textFormat: Text.PlainText
                objectName: "explRoutePartCount"
                text: qsTr("%1 of %2").arg(root.routes.part).arg(root.routes.partCount)
                color: Theme.accent
                font.pixelSize: 5 * root.u
                font.bold: true
            }
            Text {
                textFormat: Text.PlainText
                objectName: "explRouteTitle"
                width: parent.width
                text: root.currentPart ? root.currentPart.title : ""
                color: Theme.text
                font.pixelSize: 8.4 * root.u
                font.bold: true
                wrapMode: Text.Wrap
            }
            Text {
                textFormat: Text.PlainText
                objectName: "explRouteBody"
                width: parent.width
                text: root.currentPart ? root.currentPart.body : ""
                color: Theme.textSecondary
                font.pixelSize: 6.2 * root.u
                lineHeight: 1.15
                wrapMode: Text.Wrap
            }
            Item {
                width: parent.width
                height: next.height

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2 * root.u

                    Repeater {
                        model: root.routes.partCount
                        delegate: Rectangle {
                            required property int index
                            width: 3 * root.u
                            height: width
                            radius: width / 2
                            color: index + 1 === root.routes.part ? Theme.accent : Theme.surfaceRaised
                        }
                    }
                }
                EdButton {
                    id: next
                    objectName: "explRouteNext"
                    anchors.right: parent.right
                    u: root.u
                    primary: true
                    label: root.routes.part >= root.routes.partCount ? qsTr("Got it") : qsTr("Next")
                    onClicked: root.routes.NextExplRoutePart()
                }
            }
        }
    }
}
