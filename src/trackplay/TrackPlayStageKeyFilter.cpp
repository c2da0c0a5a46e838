// SPDX-License-Identifier: GPL-3.0-or-later
#include "trackplay/TrackPlayStageKeyFilter.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace quavolin {

TrackPlayStageKeyFilter::TrackPlayStageKeyFilter(QQuickItem* parent) : QQuickItem(parent)
{
    connect(this, &QQuickItem::windowChanged, this, &TrackPlayStageKeyFilter::watch);
}

TrackPlayStageKeyFilter::~TrackPlayStageKeyFilter()
{
    watch(nullptr);
}

void TrackPlayStageKeyFilter::setKeys(TrackPlayStageKeys* keys)
{
    if (m_keys == keys)
        return;
    m_keys = keys;
    emit keysChanged();
}

void TrackPlayStageKeyFilter::watch(QQuickWindow* window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

bool TrackPlayStageKeyFilter::isOurFocus() const
{
    const QQuickItem* screen = parentItem();
    const QQuickItem* focus = m_window ? m_window->activeFocusItem() : nullptr;
    return screen && screen->isVisible() &&
           (!focus || focus == m_window->contentItem() || focus == screen || screen->isAncestorOf(focus));
}

bool TrackPlayStageKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched != m_window || !m_keys || (type != QEvent::KeyPress && type != QEvent::KeyRelease) ||
        !isOurFocus())
        return QQuickItem::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // A pedal sends its keys bare: with Shift, Ctrl or Alt a key is the keyboard's, and goes to the
    // focused control (Shift and an arrow move the focused play head).
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    return type == QEvent::KeyPress ? m_keys->keyPressed(key->key(), key->isAutoRepeat())
                                    : m_keys->keyReleased(key->key(), key->isAutoRepeat());
}

} // namespace quavolin
