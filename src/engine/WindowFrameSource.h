// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FrameSource.h"

class QQuickWindow;

namespace quavolin {

// A Qt Quick window's frames. frameDue() follows the window's afterAnimating(): with the
// threaded and the basic render loop alike it comes once per frame, on the GUI thread, before
// the frame's synchronisation, so a step made then is in that frame. (beforeSynchronizing() and
// frameSwapped() come on the render thread with the threaded loop, and frameSwapped() only once
// the frame is shown: a step there would be a frame late.) The window draws while it is exposed
// and neither hidden nor minimised, on a platform whose frames reach a display.
class WindowFrameSource final : public FrameSource
{
    Q_OBJECT
public:
    explicit WindowFrameSource(QQuickWindow& window, bool showsFrames = platformShowsFrames());

    // False on the offscreen and minimal platforms: nobody sees their frames, which come as
    // fast as they are asked for.
    [[nodiscard]] static bool platformShowsFrames();

    [[nodiscard]] bool isDrawing() const override { return m_isDrawing; }
    void requestFrame() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateDrawing();

    QQuickWindow& m_window;
    bool m_platformShowsFrames;
    bool m_isDrawing = false;
};

} // namespace quavolin
