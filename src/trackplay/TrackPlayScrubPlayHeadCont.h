// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// The timeline's play head: held while a pointer is down on it. The view reports the pointer
// in the timeline's own coordinates together with the timeline's width, so where the timeline
// sits on the screen does not matter.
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

    Q_INVOKABLE void press(double pointerX, double timelineWidth);
    Q_INVOKABLE void move(double pointerX, double timelineWidth);
    Q_INVOKABLE void release();

signals:
    void isActivatedChanged();

private:
    bool m_isActivated = false;
    double m_pointerX = 0.0;
    double m_timelineWidth = 0.0;
};

} // namespace quavolin
