// SPDX-License-Identifier: GPL-3.0-or-later
#include "trackplay/TrackPlayStageKeys.h"

namespace quavolin {

TrackPlayStageKeys::TrackPlayStageKeys(FrameClock& clock, TrackPlayStage& stage,
                                       const StoredStagePrefs& prefs, QObject* parent)
    : QObject(parent), m_clock(clock), m_stage(stage), m_prefs(prefs)
{
    // Neither a hold nor a lapsed banner sends an event of its own, so both are looked for on each
    // frame.
    m_frames = m_clock.subscribe([this](float) { step(); });
}

std::optional<int> TrackPlayStageKeys::actionOf(int key) const
{
    // Asked before the key map, so no mapping can take the way out from Escape.
    if (key == Qt::Key_Escape)
        return kLeave;
    const auto action = m_prefs.stageKeyMap.actionOf(key);
    return action ? std::optional(static_cast<int>(*action)) : std::nullopt;
}

bool TrackPlayStageKeys::keyPressed(int key, bool isAutoRepeat)
{
    const auto action = actionOf(key);
    if (!action || !m_stage.takesStageKeys())
        return false;
    // The key counts as taken even when the stage has no move for it or it is an auto-repeat, so
    // it does not fall through to the focused control.
    press(*action, isAutoRepeat);
    return true;
}

bool TrackPlayStageKeys::keyReleased(int key, bool isAutoRepeat)
{
    const auto action = actionOf(key);
    if (!action || !m_stage.takesStageKeys())
        return false;
    m_guard.release(*action, isAutoRepeat);
    return true;
}

void TrackPlayStageKeys::leaveTapped()
{
    // Press and release come at once: the guard stays armed for a second tap, but step() cannot
    // take the tap for a hold.
    press(kLeave, false);
    m_guard.release(kLeave, false);
}

void TrackPlayStageKeys::leaveHeld()
{
    act(m_stage.stageMove(kLeave));
}

void TrackPlayStageKeys::press(int action, bool isAutoRepeat)
{
    const TrackPlayStageMove move = m_stage.stageMove(action);
    if (move.kind == TrackPlayStageMove::Kind::None)
        return;
    if (!move.isGuarded || !m_prefs.isStageKeyGuardOn) {
        // A held key repeats; only its first press counts, for any action.
        if (!isAutoRepeat)
            act(move);
        return;
    }
    switch (m_guard.press(action, m_clock.time(), isAutoRepeat)) {
    case TrackPlayStageKeyGuard::Outcome::Ignore:
        return;
    case TrackPlayStageKeyGuard::Outcome::Arm:
        setBanner(true, tr("Press again to go to %1").arg(move.destination));
        return;
    case TrackPlayStageKeyGuard::Outcome::Act:
        act(move);
        return;
    }
}

void TrackPlayStageKeys::act(const TrackPlayStageMove& move)
{
    // Acting ends the wait for a second press, whatever was armed: arm the next song, pause and
    // resume, and the next song must be armed anew.
    m_guard.disarm();
    setBanner(false, m_bannerText);
    if (move.kind != TrackPlayStageMove::Kind::None)
        m_stage.doStageMove(move);
}

void TrackPlayStageKeys::step()
{
    // The move is asked for afresh, as the screen may have changed during the hold. A hold acts at
    // 0.8 s, well before the banner lapses after 2 s.
    if (const auto held = m_guard.takeHeld(m_clock.time()))
        return act(m_stage.stageMove(*held));
    if (m_isBannerActive && !m_guard.isArmed(m_clock.time())) {
        m_guard.disarm();
        setBanner(false, m_bannerText);
    }
}

void TrackPlayStageKeys::setBanner(bool active, const QString& text)
{
    if (active == m_isBannerActive && text == m_bannerText)
        return;
    m_isBannerActive = active;
    m_bannerText = text;
    emit bannerChanged();
}

} // namespace quavolin
