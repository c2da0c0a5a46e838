// SPDX-License-Identifier: GPL-3.0-or-later
#include "trackplay/TrackPlayLoopCont.h"

#include "engine/AudioPlayer.h"

#include <algorithm>

namespace quavolin {

// Manages an A-B loop and the tempo on a player that is fetched through m_player whenever it is
// needed, so it may be null or differ from call to call. SetLoopA only remembers a point until
// SetLoopB hands both points to the player, which then holds the loop's bounds. Each loop change
// also copies the player's jump count into m_seenJumps, the value takeJump compares against. The
// source function itself must not be empty, since calling an empty std::function throws.
TrackPlayLoopCont::TrackPlayLoopCont(PlayerSource player, QObject* parent)
    : QObject(parent), m_player(std::move(player))
{
}

bool TrackPlayLoopCont::hasLoop() const
{
    const AudioPlayer* p = m_player();
    return p && p->hasLoop();
}

float TrackPlayLoopCont::fractionOf(float seconds) const
{
    // A missing player counts as length 0, which also avoids dividing by zero. At 30 seconds of a
    // 120 second clip the result is 0.25.
    const AudioPlayer* p = m_player();
    const float length = p ? p->clipLength() : 0.f;
    return length > 0.f ? std::clamp(seconds / length, 0.f, 1.f) : 0.f;
}

float TrackPlayLoopCont::startFraction() const
{
    const AudioPlayer* p = m_player();
    // The player's own start is used once a loop exists; before that the remembered A is shown.
    // hasLoop() is false without a player, so p is not dereferenced when null.
    return fractionOf(hasLoop() ? p->loopStart() : m_pointA);
}

float TrackPlayLoopCont::endFraction() const
{
    // Until B is set, both markers sit at A.
    return hasLoop() ? fractionOf(m_player()->loopEnd()) : startFraction();
}

int TrackPlayLoopCont::speed() const
{
    const AudioPlayer* p = m_player();
    return p ? p->speed() : 100;
}

QString TrackPlayLoopCont::speedText() const
{
    return tr("%1 %").arg(speed());
}

void TrackPlayLoopCont::reset(bool isInSetlist)
{
    // Worked out before the fields are overwritten. A permission still on counts as a change too,
    // because it is withdrawn below.
    const bool changes = m_isInSetlist != isInSetlist || m_isAllowedInSetlist;
    m_isInSetlist = isInSetlist;
    m_isAllowedInSetlist = false;
    if (changes)
        emit isOfferedChanged();
    ClearLoop();
    if (AudioPlayer* p = m_player(); p && p->speed() != 100) {
        p->setSpeed(100);
        emit speedChanged();
    }
}

void TrackPlayLoopCont::setAllowedInSetlist(bool allowed)
{
    if (allowed == m_isAllowedInSetlist)
        return;
    // Stored before isOffered() is asked, because that reads this flag.
    m_isAllowedInSetlist = allowed;
    // Turned off again mid-song: the set plays on through.
    if (!isOffered())
        ClearLoop();
    emit isOfferedChanged();
}

void TrackPlayLoopCont::SetLoopA()
{
    AudioPlayer* p = m_player();
    if (!p || !isOffered())
        return;
    m_pointA = p->time();
    m_hasPointA = true;
    // If the player refuses the new start with the old end, the loop is dropped but A stays, so B
    // can be set afresh.
    if (p->hasLoop() && !p->setLoop(m_pointA, p->loopEnd()))
        p->clearLoop();
    // Jumps of the earlier loop are marked as seen, so takeJump does not report them for this one.
    m_seenJumps = p->loopJumpCount();
    emit loopChanged();
}

bool TrackPlayLoopCont::SetLoopB()
{
    AudioPlayer* p = m_player();
    if (!p || !isOffered() || !m_hasPointA)
        return false;
    const float b = p->time();
    // A B too close to A is turned down before the player is asked. On false A is kept, so B can
    // be tried again later.
    if (b < m_pointA + AudioPlayer::kMinLoopSeconds || !p->setLoop(m_pointA, b))
        return false;
    m_seenJumps = p->loopJumpCount();
    emit loopChanged();
    return true;
}

void TrackPlayLoopCont::ClearLoop()
{
    AudioPlayer* p = m_player();
    if (p)
        p->clearLoop();
    m_hasPointA = false;
    m_pointA = 0.f;
    m_seenJumps = p ? p->loopJumpCount() : 0;
    emit loopChanged();
}

void TrackPlayLoopCont::StepSpeed(int steps)
{
    AudioPlayer* p = m_player();
    if (!p)
        return;
    const int before = p->speed();
    p->setSpeed(
        std::clamp(before + steps * AudioPlayer::kSpeedStep, AudioPlayer::kMinSpeed, AudioPlayer::kMaxSpeed));
    // The tempo is read back from the player, so a step that leaves it unchanged, as at a limit,
    // emits nothing.
    if (p->speed() != before)
        emit speedChanged();
}

bool TrackPlayLoopCont::takeJump()
{
    const AudioPlayer* p = m_player();
    if (!p || p->loopJumpCount() == m_seenJumps)
        return false;
    // Catches up with the whole count at once: going from 3 to 5 between two calls gives one true,
    // not two.
    m_seenJumps = p->loopJumpCount();
    return true;
}

} // namespace quavolin
