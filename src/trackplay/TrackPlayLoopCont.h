// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace quavolin {

class AudioPlayer;

// The rehearsal tools of the track play screen: an A-B loop set from the time heard now, and
// the tempo. A loop in a live set is a mistake, so while a setlist plays the loop is offered
// only once the performer allows it for this track.
class TrackPlayLoopCont : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the track play screen")
    Q_PROPERTY(bool isOffered READ isOffered NOTIFY isOfferedChanged)
    Q_PROPERTY(bool isInSetlist READ isInSetlist NOTIFY isOfferedChanged)
    Q_PROPERTY(
        bool isAllowedInSetlist READ isAllowedInSetlist WRITE setAllowedInSetlist NOTIFY isOfferedChanged)
    Q_PROPERTY(bool hasPointA READ hasPointA NOTIFY loopChanged)
    Q_PROPERTY(bool hasLoop READ hasLoop NOTIFY loopChanged)
    // Fractions of the clip, for the timeline's markers.
    Q_PROPERTY(float startFraction READ startFraction NOTIFY loopChanged)
    Q_PROPERTY(float endFraction READ endFraction NOTIFY loopChanged)
    Q_PROPERTY(int speed READ speed NOTIFY speedChanged)
    Q_PROPERTY(QString speedText READ speedText NOTIFY speedChanged)

public:
    using PlayerSource = std::function<AudioPlayer*()>;

    explicit TrackPlayLoopCont(PlayerSource player, QObject* parent = nullptr);

    [[nodiscard]] bool isOffered() const { return !m_isInSetlist || m_isAllowedInSetlist; }
    [[nodiscard]] bool isInSetlist() const { return m_isInSetlist; }
    [[nodiscard]] bool isAllowedInSetlist() const { return m_isAllowedInSetlist; }
    [[nodiscard]] bool hasPointA() const { return m_hasPointA; }
    [[nodiscard]] bool hasLoop() const;
    [[nodiscard]] float startFraction() const;
    [[nodiscard]] float endFraction() const;
    [[nodiscard]] int speed() const;
    [[nodiscard]] QString speedText() const;

    // A new track starts without a loop, at full speed, and asks again in a setlist.
    void reset(bool isInSetlist);
    void setAllowedInSetlist(bool allowed);

    // A starts the loop at the time heard now; with a loop already set, it moves its start.
    Q_INVOKABLE void SetLoopA();
    // B closes the loop at the time heard now; false when it is not after A.
    Q_INVOKABLE bool SetLoopB();
    Q_INVOKABLE void ClearLoop();
    // Steps of the player's tempo step, up or down.
    Q_INVOKABLE void StepSpeed(int steps);

    // True once after every jump back to A heard since the last call.
    bool takeJump();

signals:
    void isOfferedChanged();
    void loopChanged();
    void speedChanged();

private:
    [[nodiscard]] float fractionOf(float seconds) const;

    PlayerSource m_player;
    bool m_isInSetlist = false;
    bool m_isAllowedInSetlist = false;
    bool m_hasPointA = false;
    float m_pointA = 0.f;
    quint64 m_seenJumps = 0;
};

} // namespace quavolin
