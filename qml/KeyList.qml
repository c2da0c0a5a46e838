// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A list that the keyboard walks: the whole list is one stop of the Tab chain, the arrow keys
// go from shown row to shown row, and each row's KeyControl (tabStop bound to the row being
// the current one) activates it. A model that rebuilds all its rows on a choice would send
// the list back to its top and take the keyboard's row away: keepPlace(row) before such a
// choice brings both back once the rows are there again, the keyboard on the chosen row.
ListView {
    id: root

    property string accessibleName
    // Up and Down, or Left and Right for a list laid out across.
    readonly property int backKey: orientation === ListView.Horizontal ? Qt.Key_Left : Qt.Key_Up
    readonly property int forwardKey: orientation === ListView.Horizontal ? Qt.Key_Right : Qt.Key_Down
    property real keptContentY: -1
    property int keptIndex: -1

    // The kept place is back, for a list that then also brings its chosen row into view.
    signal placeRestored

    function focusRow(index: int): bool {
        if (index < 0 || index >= count)
            return false;
        currentIndex = index;
        positionViewAtIndex(index, ListView.Contain);
        const row = itemAtIndex(index);
        if (!row || !row.visible)
            return false;
        row.forceActiveFocus(Qt.TabFocusReason);
        return true;
    }
    // The next row that shows, `by` rows on; the keyboard stays where it is at either end.
    function stepFocus(by: int) {
        for (let index = currentIndex + by; index >= 0 && index < count; index += by) {
            if (focusRow(index))
                return;
        }
    }
    // The chosen row becomes the current one, by pointer as by keyboard.
    function keepPlace(row: int) {
        keptContentY = contentY;
        keptIndex = row;
        currentIndex = row;
    }
    // The list itself holds the keyboard only when its focused row went with a rebuild; after a
    // rebuild the view hands it to its first row, not to the one that had it.
    function reclaimFocus() {
        if (!activeFocus || count === 0 || (keptIndex < 0 && Window.activeFocusItem !== root))
            return;
        const index = Math.min(keptIndex >= 0 ? keptIndex : currentIndex, count - 1);
        if (!focusRow(index))
            stepFocus(1);
    }
    function restorePlace() {
        if (count === 0)
            return;
        // A list filled after it was made has no current row, and so no stop in the Tab chain.
        if (currentIndex < 0 || currentIndex >= count)
            currentIndex = 0;
        if (keptContentY >= 0) {
            contentY = Math.max(0, Math.min(keptContentY, contentHeight - height));
            keptContentY = -1;
            placeRestored();
        }
        reclaimFocus();
        keptIndex = -1;
    }

    keyNavigationEnabled: false
    Accessible.role: Accessible.List
    Accessible.name: accessibleName

    Keys.onPressed: event => {
        if (event.key !== root.backKey && event.key !== root.forwardKey)
            return;
        event.accepted = true;
        root.stepFocus(event.key === root.forwardKey ? 1 : -1);
    }
    // A current row in view stays in view when the list grows shorter over it, as it does when
    // a choice makes room for a line below the list.
    property real lastHeight: height
    onHeightChanged: {
        const row = currentItem;
        if (row && height < lastHeight) {
            const bottom = row.y + row.height - contentY;
            if (bottom <= lastHeight + 0.5 && bottom > height)
                contentY += bottom - height;
        }
        lastHeight = height;
    }
    onActiveFocusChanged: Qt.callLater(reclaimFocus)
    onCountChanged: Qt.callLater(restorePlace)
}
