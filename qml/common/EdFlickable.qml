// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls

// A tab's scrolling panel. The control the keyboard focus moves to inside it scrolls into view.
Flickable {
    id: root

    function isInside(item: Item): bool {
        for (let at = item; at; at = at.parent) {
            if (at === root.contentItem)
                return true;
        }
        return false;
    }

    contentWidth: width
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    Window.onActiveFocusItemChanged: {
        const item = Window.activeFocusItem;
        if (!item || !isInside(item))
            return;
        const at = item.mapToItem(contentItem, 0, 0, item.width, item.height);
        if (at.y < contentY)
            contentY = Math.max(0, at.y);
        else if (at.y + at.height > contentY + height)
            contentY = Math.min(at.y + at.height - height, Math.max(0, contentHeight - height));
    }
}
