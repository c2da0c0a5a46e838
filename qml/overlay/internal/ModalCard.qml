// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quavolin.Shell

// A card in the middle of a dimmed screen; what is declared inside goes into its column.
FadingLayer {
    id: root

    default property alias content: body.data
    // One pixel of the design at the standard interface scale.
    property real px: 1
    readonly property real cardWidth: Math.min(640 * px, width - 48 * px)
    readonly property real padding: (cardWidth < 440 * px ? 24 : 36) * px

    fadeInMs: 180
    fadeOutMs: 220
    isDialog: true

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        opacity: 0.72
    }
    Rectangle {
        objectName: "modalCardFrame"
        anchors.centerIn: parent
        width: root.cardWidth
        // A card taller than the window (a long notice in a small window, the largest scale)
        // scrolls inside it, so that its buttons stay within reach.
        height: Math.min(body.implicitHeight + 2 * root.padding, Math.max(0, root.height - 24 * root.px))
        radius: Theme.cardRadius * root.px
        color: Theme.surface
        border.color: Theme.surfaceRaised
        border.width: 1
        scale: 0.96 + 0.04 * root.opacity

        Flickable {
            id: scroll
            objectName: "modalCardScroll"
            anchors.fill: parent
            anchors.topMargin: root.padding
            anchors.bottomMargin: root.padding
            contentWidth: width
            contentHeight: body.implicitHeight
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            // Always on while there is more to see, so that a card cut at its foot reads as one.
            ScrollBar.vertical: ScrollBar {
                policy: scroll.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            Column {
                id: body
                x: root.padding
                width: parent.width - 2 * root.padding
                spacing: 14 * root.px
            }
        }
    }

    // Back to the top of a card that scrolls, as a popup that opens again starts there.
    function scrollToTop() {
        scroll.contentY = 0;
    }
    // The control that has the keyboard in a scrolling card is in view: when it is reached by
    // keyboard, and when the card shows or starts to scroll with the keyboard already on it.
    function revealActiveFocus() {
        const item = root.Window.activeFocusItem;
        let up = item;
        while (up && up !== body)
            up = up.parent;
        if (!up || !scroll.interactive)
            return;
        const top = item.mapToItem(body, 0, 0).y;
        if (top < scroll.contentY)
            scroll.contentY = top;
        else if (top + item.height > scroll.contentY + scroll.height)
            scroll.contentY = Math.min(top + item.height - scroll.height, scroll.contentHeight - scroll.height);
    }
    onShownChanged: Qt.callLater(revealActiveFocus)
    Connections {
        target: scroll
        function onInteractiveChanged() { Qt.callLater(root.revealActiveFocus) }
        function onHeightChanged() { Qt.callLater(root.revealActiveFocus) }
    }
    Connections {
        target: root.Window.window
        enabled: root.shown
        function onActiveFocusItemChanged() { root.revealActiveFocus() }
    }
}
