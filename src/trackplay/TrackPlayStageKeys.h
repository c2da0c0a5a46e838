// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FrameClock.h"
#include "storage/StoredStagePrefs.h"
#include "trackplay/TrackPlayStageKeyGuard.h"
#include "trackplay/TrackPlayStageMove.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// The track play screen's stage keys: a pedal's key becomes its stage action whatever control
// has the focus, through the guard for a song-changing key while a track plays, whose banner
// says where a second press goes. Escape is the way back to the library (or the editor), with
// the same guard as the top bar's back button.
class TrackPlayStageKeys : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the track play controller")
    Q_PROPERTY(bool isBannerActive READ isBannerActive NOTIFY bannerChanged)
    Q_PROPERTY(QString bannerText READ bannerText NOTIFY bannerChanged)

public:
    // The guard's number for the way back, beside the StageKeyAction values.
    static constexpr int kLeave = 100;

    TrackPlayStageKeys(FrameClock& clock, TrackPlayStage& stage, const StoredStagePrefs& prefs,
                       QObject* parent = nullptr);

    // From the window, before the control with the focus sees the key. True when it is a stage
    // key: then nothing else gets it.
    Q_INVOKABLE bool keyPressed(int key, bool isAutoRepeat);
    Q_INVOKABLE bool keyReleased(int key, bool isAutoRepeat);
    // The top bar's back button: a tap counts as one press, a press and hold acts.
    Q_INVOKABLE void leaveTapped();
    Q_INVOKABLE void leaveHeld();

    [[nodiscard]] bool isBannerActive() const { return m_isBannerActive; }
    [[nodiscard]] QString bannerText() const { return m_bannerText; }

signals:
    void bannerChanged();

private:
    [[nodiscard]] std::optional<int> actionOf(int key) const;
    void press(int action, bool isAutoRepeat);
    void act(const TrackPlayStageMove& move);
    void step();
    void setBanner(bool active, const QString& text);

    FrameClock& m_clock;
    TrackPlayStage& m_stage;
    StoredStagePrefs m_prefs;
    TrackPlayStageKeyGuard m_guard;
    FrameClock::Subscription m_frames;
    bool m_isBannerActive = false;
    QString m_bannerText;
};

} // namespace quavolin
