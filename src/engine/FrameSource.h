// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace quavolin {

// The frames a display takes, for the frame clock to step on; the window's own in the app, a
// fake in tests.
class FrameSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~FrameSource() override = default;

    // Whether frames reach a display now (a window exposed, neither hidden nor minimised).
    [[nodiscard]] virtual bool isDrawing() const = 0;
    // Asks for one more frame even if nothing has changed.
    virtual void requestFrame() = 0;

signals:
    // A frame is about to take in the scene: what changes now is in that frame.
    void frameDue();
    void drawingChanged();
};

} // namespace quavolin
