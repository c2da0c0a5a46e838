// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "trackplay/TrackPlayStageKeys.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// Hands the window's keys to the stage keys before the focused control sees them, so that a
// pedal's Space or Enter never presses the button that happens to have the focus. Keys meant for
// another layer (the overlay's notice, over the screen) pass by: only keys whose focus lies in
// this item's parent, or nowhere, are stage keys.
class TrackPlayStageKeyFilter : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quavolin::TrackPlayStageKeys* keys READ keys WRITE setKeys NOTIFY keysChanged)

public:
    explicit TrackPlayStageKeyFilter(QQuickItem* parent = nullptr);
    ~TrackPlayStageKeyFilter() override;

    [[nodiscard]] TrackPlayStageKeys* keys() const { return m_keys; }
    void setKeys(TrackPlayStageKeys* keys);

signals:
    void keysChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QQuickWindow* window);
    [[nodiscard]] bool isOurFocus() const;

    QPointer<TrackPlayStageKeys> m_keys;
    QPointer<QQuickWindow> m_window;
};

} // namespace quavolin
