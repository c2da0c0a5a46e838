// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/AccessibleWalker.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <functional>

namespace quavolin::test {

namespace {

// Both faults() and interactiveCount() rely on this list, so a role added here is counted and must
// also have a name and be reachable.
bool isInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::ListItem:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
        return true;
    default:
        return false;
    }
}

QString describe(const QObject* object, const QString& name = {})
{
    // The multi-argument arg() fills all places in one pass, so a "%1" inside an object's name is
    // left as it is.
    return QStringLiteral("%1 (%2) \"%3\"")
        .arg(object ? object->objectName() : QStringLiteral("?"),
             object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("?"), name);
}

// Every item Tab reaches from the window's root, once round.
QSet<const QQuickItem*> tabChain(QQuickWindow* window)
{
    QSet<const QQuickItem*> chain;
    QQuickItem* start = window->contentItem();
    QQuickItem* item = start;
    for (int steps = 0; steps < 10000; ++steps) {
        item = item->nextItemInFocusChain(true);
        // Stops on a missing next item, on the start, or on an item already seen. The last covers
        // a ring that leaves the start out: start, A, B, A ends with A and B.
        if (!item || item == start || chain.contains(item))
            break;
        chain.insert(item);
    }
    return chain;
}

bool holdsAny(const QQuickItem* under, const QSet<const QQuickItem*>& chain)
{
    for (const QQuickItem* item : chain) {
        if (under->isAncestorOf(item))
            return true;
    }
    return false;
}

// A row is reached by the arrow keys once Tab has reached its list.
bool isReached(const QQuickItem* item, QAccessible::Role role, const QSet<const QQuickItem*>& chain)
{
    if (chain.contains(item))
        return true;
    // Other roles must be in the chain themselves; only rows may count through their list.
    if (role != QAccessible::ListItem)
        return false;
    // The nearest list view decides, and lists further out are not asked. A row with no list view
    // above it counts as not reached.
    for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        if (up->inherits("QQuickListView"))
            return holdsAny(up, chain);
    }
    return false;
}

bool isShown(const QQuickItem* item)
{
    // isVisible() already takes the ancestors into account, but opacity() is the item's own value.
    return item->isVisible() && item->opacity() > 0.0;
}

bool isInteractiveItem(const QQuickItem* item)
{
    // The query takes a non-const object, hence the cast. It gives null for an item without an
    // accessible interface, which then counts as not interactive.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(const_cast<QQuickItem*>(item));
    return iface && isInteractive(iface->role()) && !iface->state().invisible;
}

// A pointer area stands for a control that is told of: its own, its parent's or a sibling's
// that lies over it.
bool isToldOf(const QQuickItem* area)
{
    if (isInteractiveItem(area))
        return true;
    const QQuickItem* parent = area->parentItem();
    if (!parent)
        return false;
    if (isInteractiveItem(parent))
        return true;
    // Overlap is judged by the area's centre in the parent's coordinates. An untransformed 40 by
    // 20 area at (10, 10) has its centre at (30, 20), so a sibling that only touches its edge does
    // not count.
    const QPointF centre = area->mapToItem(parent, QPointF(area->width() / 2, area->height() / 2));
    for (const QQuickItem* sibling : parent->childItems()) {
        if (sibling != area && isShown(sibling) && isInteractiveItem(sibling) &&
            sibling->mapRectToItem(parent, QRectF(0, 0, sibling->width(), sibling->height()))
                .contains(centre))
            return true;
    }
    return false;
}

void walkItems(const QQuickItem* item, QStringList& faults)
{
    // Returning here drops the whole subtree, so children of a fully transparent item are not
    // looked at either.
    if (!isShown(item))
        return;
    // Disabled areas and those named "touchShield" are exempt, yet their children are still
    // walked.
    if (item->inherits("QQuickMouseArea") && item->isEnabled() &&
        item->objectName() != QLatin1String("touchShield") && !isToldOf(item))
        faults << QStringLiteral("pointer-only control: ") + describe(item->parentItem());
    for (const QQuickItem* child : item->childItems())
        walkItems(child, faults);
}

void walkAccessible(QAccessibleInterface* iface, const QSet<const QQuickItem*>& chain,
                    const std::function<void(QAccessibleInterface*, const QQuickItem*)>& visit)
{
    // An invisible or invalid interface ends the descent, so nothing below it is visited.
    if (!iface || !iface->isValid() || iface->state().invisible)
        return;
    // The window's own interface is not a QQuickItem, so the cast gives null and the visit is
    // skipped, while its children are still walked.
    if (const auto* item = qobject_cast<const QQuickItem*>(iface->object()); item && isShown(item))
        visit(iface, item);
    for (int i = 0; i < iface->childCount(); ++i)
        walkAccessible(iface->child(i), chain, visit);
}

} // namespace

QStringList AccessibleWalker::faults(QQuickWindow* window)
{
    QStringList found;
    // Taken once before the walk, so every control is checked against the same chain. The window
    // must not be null, as it is dereferenced here.
    const QSet<const QQuickItem*> chain = tabChain(window);
    walkAccessible(QAccessible::queryAccessibleInterface(window), chain,
                   [&](QAccessibleInterface* iface, const QQuickItem* item) {
                       const QAccessible::Role role = iface->role();
                       if (!isInteractive(role))
                           return;
                       const QString name = iface->text(QAccessible::Name);
                       // A name made only of spaces counts as missing. The two checks are
                       // independent, so one control can add two entries.
                       if (name.trimmed().isEmpty())
                           found << QStringLiteral("no name: ") + describe(item);
                       // A disabled control still needs a name but is not expected to be reached.
                       if (item->isEnabled() && !isReached(item, role, chain))
                           found << QStringLiteral("not reached by Tab: ") + describe(item, name);
                   });
    // The walk above sees only what the accessibility tree offers; this one goes through the
    // visual items to find pointer areas that no control there speaks for.
    walkItems(window->contentItem(), found);
    return found;
}

// Counts disabled controls too. A window without controls can give an empty faults() list, and
// this count tells that apart from a window whose controls passed.
int AccessibleWalker::interactiveCount(QQuickWindow* window)
{
    int count = 0;
    walkAccessible(
        QAccessible::queryAccessibleInterface(window), {},
        [&](QAccessibleInterface* iface, const QQuickItem*) { count += isInteractive(iface->role()); });
    return count;
}

} // namespace quavolin::test
