// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/WindowFrameSource.h"

#include <QEvent>
#include <QGuiApplication>
#include <QQuickWindow>

namespace quavolin {

// Turns a window's signals and events into frameDue() and a cached drawing state. Visibility
// changes come by signal and exposure by event filter; both end in updateDrawing(), which works
// the state out afresh and signals only when it flips.
WindowFrameSource::WindowFrameSource(QQuickWindow& window, bool showsFrames)
    : m_window(window), m_platformShowsFrames(showsFrames)
{
    connect(&window, &QQuickWindow::afterAnimating, this, &FrameSource::frameDue, Qt::DirectConnection);
    connect(&window, &QWindow::visibilityChanged, this, &WindowFrameSource::updateDrawing);
    // Exposure has no signal of its own; it arrives as an event.
    window.installEventFilter(this);
    // The window may be on screen already, in which case no event need follow to set the state.
    updateDrawing();
}

bool WindowFrameSource::platformShowsFrames()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void WindowFrameSource::requestFrame()
{
    m_window.update();
}

bool WindowFrameSource::eventFilter(QObject* watched, QEvent* event)
{
    // The window's state has changed by the time these are delivered.
    if (watched == &m_window &&
        (event->type() == QEvent::Expose || event->type() == QEvent::Show || event->type() == QEvent::Hide))
        updateDrawing();
    // The event is only observed: the base class decides whether it goes on to the window.
    return FrameSource::eventFilter(watched, event);
}

void WindowFrameSource::updateDrawing()
{
    // All conditions must hold together, so on a platform that shows no frames the state stays
    // false.
    const bool drawing = m_platformShowsFrames && m_window.isExposed() && m_window.isVisible() &&
                         m_window.visibility() != QWindow::Minimized;
    if (drawing == m_isDrawing)
        return;
    m_isDrawing = drawing;
    emit drawingChanged();
}

} // namespace quavolin
