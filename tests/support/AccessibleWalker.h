// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QQuickWindow;

namespace quavolin::test {

// Proof that what a window shows can be used with a screen reader and the keyboard: a walk over
// its accessible tree (through QAccessible, as assistive technology sees it) and its item tree.
// A fault is any shown interactive item (button, row, field, slider, toggle) without a name, any
// such item that Tab cannot reach (a list row counts as reached when its list is), and any
// pointer area that stands for a control no screen reader is told of. A pointer area named
// "touchShield" only keeps touches from what lies below and is no control.
class AccessibleWalker
{
public:
    // One line per fault: what is wrong, the item's object name and class, and its name.
    [[nodiscard]] static QStringList faults(QQuickWindow* window);
    // How many shown interactive items the walk met: a walk that meets none proves nothing.
    [[nodiscard]] static int interactiveCount(QQuickWindow* window);
};

} // namespace quavolin::test
