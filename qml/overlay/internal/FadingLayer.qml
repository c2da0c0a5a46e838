// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A full-size layer that fades in when `shown` is set and out when it clears. While shown it
// takes every touch, so nothing below it can be pressed by accident. A layer that is a dialog
// (`isDialog`) is announced as one and keeps the keyboard too: it takes it when it shows (on
// `initialFocus`, else its first control), Tab and Shift+Tab go round its own controls,
// Escape asks to close it, and the keyboard goes back where it was once it goes.
Item {
    id: root

    property bool shown: false
    property int fadeInMs: 150
    property int fadeOutMs: 1000

    property bool isDialog: false
    property string dialogName
    property bool takesFocus: isDialog
    property Item initialFocus: null
    // Where the keyboard was before the layer took it; guarded, so null once that item is gone.
    property Item focusBeforeShown: null

    signal closeRequested

    function holds(item: Item): bool {
        for (let up = item; up; up = up.parent) {
            if (up === root)
                return true;
        }
        return false;
    }
    // Whether `item` is in another layer that shows: one over this layer (a tutorial card over a
    // popup) keeps the keyboard it took.
    function inOtherShownLayer(item: Item): bool {
        for (let up = item; up; up = up.parent) {
            if (up !== root && up.shown === true && typeof up.holds === "function")
                return true;
        }
        return false;
    }
    // The next control of the layer's own in the Tab chain, round from its last to its first.
    function nextInside(from: Item, forward: bool): Item {
        let next = from;
        for (let steps = 0; steps < 1000; ++steps) {
            next = next.nextItemInFocusChain(forward);
            if (!next || next === from)
                return holds(from) ? from : null;
            if (holds(next))
                return next;
        }
        return null;
    }
    function takeFocus() {
        if (!shown || !takesFocus || holds(Window.activeFocusItem) || inOtherShownLayer(Window.activeFocusItem))
            return;
        const first = initialFocus && initialFocus.visible ? initialFocus : nextInside(root, true);
        if (first)
            first.forceActiveFocus(Qt.TabFocusReason);
    }

    opacity: 0
    visible: opacity > 0

    Accessible.role: isDialog ? Accessible.Dialog : Accessible.NoRole
    Accessible.name: dialogName
    Accessible.ignored: !isDialog || !shown

    Keys.enabled: isDialog && shown
    Keys.onEscapePressed: root.closeRequested()

    // Tab is taken by the control that has the keyboard, before any layer could see it: a step
    // of the Tab chain that leaves the layer is turned round to its own next control instead.
    property Item lastFocusInside: null
    Connections {
        target: root.Window.window
        enabled: root.isDialog && root.shown
        function onActiveFocusItemChanged() {
            const now = root.Window.activeFocusItem;
            const from = root.lastFocusInside;
            if (root.holds(now)) {
                root.lastFocusInside = now;
                return;
            }
            if (root.inOtherShownLayer(now))
                return;
            // Sent out of the layer other than by Tab (a layer over it that went): taken back.
            if (!now || !from || !from.visible || !root.holds(from)) {
                Qt.callLater(root.takeFocus);
                return;
            }
            const forward = from.nextItemInFocusChain(true) === now;
            if (!forward && from.nextItemInFocusChain(false) !== now)
                return;
            // Once the step is over: a focus change made while it runs is undone by its end.
            Qt.callLater(() => {
                const next = root.nextInside(from, forward);
                if (next && root.shown)
                    next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
            });
        }
    }

    onShownChanged: {
        if (!takesFocus)
            return;
        if (shown) {
            focusBeforeShown = Window.activeFocusItem;
            takeFocus();
        } else {
            lastFocusInside = null;
            if (focusBeforeShown && holds(Window.activeFocusItem))
                focusBeforeShown.forceActiveFocus(Qt.OtherFocusReason);
            focusBeforeShown = null;
        }
    }
    // The controls inside come into the Tab chain only once the layer shows.
    onVisibleChanged: Qt.callLater(takeFocus)

    MouseArea {
        // Keeps touches from what lies below; no control of its own.
        objectName: "touchShield"
        anchors.fill: parent
        enabled: root.shown
        hoverEnabled: root.shown
        onWheel: wheel => wheel.accepted = true
    }

    states: State {
        name: "shown"
        when: root.shown
        PropertyChanges {
            target: root
            opacity: 1
        }
    }
    transitions: [
        Transition {
            to: "shown"
            NumberAnimation {
                property: "opacity"
                duration: root.fadeInMs
                easing.type: Easing.OutCubic
            }
        },
        Transition {
            from: "shown"
            NumberAnimation {
                property: "opacity"
                duration: root.fadeOutMs
                easing.type: Easing.InOutQuad
            }
        }
    ]
}
