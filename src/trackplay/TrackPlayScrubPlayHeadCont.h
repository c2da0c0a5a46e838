// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// The timeline's play head: held while a pointer is down on the timeline, which moves the head
// to the pointer. The view reports the pointer in the timeline's own coordinates together with
// the timeline's width, so where the timeline sits on the screen does not matter. A press is
// kept until the frame step has seen it, so a tap that begins and ends between two frames
// moves the head just as a drag does.
class TrackPlayScrubPlayHeadCont : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the track play screen")
    Q_PROPERTY(bool isActivated READ isActivated NOTIFY isActivatedChanged)

public:
    using QObject::QObject;

    [[nodiscard]] bool isActivated() const { return m_isActivated; }
    [[nodiscard]] double pointerX() const { return m_pointerX; }
    [[nodiscard]] double timelineWidth() const { return m_timelineWidth; }
    // Held now, or pressed since the frame step last took the press.
    [[nodiscard]] bool hasPress() const { return m_isActivated || m_hasUnseenPress; }
    // As hasPress(), and the press counts as seen.
    bool takePress();
    // Lets go of the current hold: what the pointer does until it is lifted moves nothing.
    void dropHold();

    Q_INVOKABLE void press(double pointerX, double timelineWidth);
    Q_INVOKABLE void move(double pointerX, double timelineWidth);
    Q_INVOKABLE void release();

signals:
    void isActivatedChanged();

private:
    bool m_isActivated = false;
    bool m_hasUnseenPress = false;
    double m_pointerX = 0.0;
    double m_timelineWidth = 0.0;
};

} // namespace quavolin
