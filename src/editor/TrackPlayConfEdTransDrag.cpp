// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdTransDrag.h"

#include "editor/rules/TrackPlayConfEdTimeText.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace quavolin {

namespace {

using Kind = TrackPlayConfEdTransDrag::Kind;

// Where on the strip a pointer is, 0 to 1; none for a strip without width.
std::optional<double> stripFraction(double stripX, double stripWidth)
{
    if (!(stripWidth > 0) || !std::isfinite(stripX) || !std::isfinite(stripWidth))
        return std::nullopt;
    return std::clamp(stripX, 0.0, stripWidth) / stripWidth;
}

std::optional<Kind> kindOf(int kind)
{
    if (kind < int(Kind::Lyrics) || kind > int(Kind::TimEvs))
        return std::nullopt;
    return Kind(kind);
}

} // namespace

TrackPlayConfEdTransDrag::TrackPlayConfEdTransDrag(Hooks hooks, QObject* parent)
    : QObject(parent), m_hooks(std::move(hooks))
{
}

// ---- Starting ----------------------------------------------------------------------------------

void TrackPlayConfEdTransDrag::Press(int kind)
{
    const std::optional<Kind> k = kindOf(kind);
    if (!k)
        return;
    switch (*k) {
    case Kind::Lyrics:
        TrigDragLyrEntToTrans();
        return;
    case Kind::Chords:
        if (chordInSetEndMode())
            TrigDragChordEntToTransStep2();
        else
            TrigDragChordEntToTransStep1();
        return;
    case Kind::TimEvs:
        if (timEvInSetEndMode())
            TrigDragTimEvEntToTransStep2();
        else
            TrigDragTimEvEntToTransStep1();
        return;
    }
}

void TrackPlayConfEdTransDrag::TrigDragLyrEntToTrans()
{
    startStep1(Kind::Lyrics);
}

void TrackPlayConfEdTransDrag::TrigDragChordEntToTransStep1()
{
    startStep1(Kind::Chords);
}

void TrackPlayConfEdTransDrag::TrigDragChordEntToTransStep2()
{
    startStep2(Kind::Chords);
}

void TrackPlayConfEdTransDrag::TrigDragTimEvEntToTransStep1()
{
    startStep1(Kind::TimEvs);
}

void TrackPlayConfEdTransDrag::TrigDragTimEvEntToTransStep2()
{
    startStep2(Kind::TimEvs);
}

// Without a track length a drop has no time to give; and a second gesture beside a first would
// leave one of them without the pointer.
bool TrackPlayConfEdTransDrag::canStart(Kind kind) const
{
    if (!(m_hooks.trackLength() > 0))
        return false;
    return std::none_of(m_gestures.begin(), m_gestures.end(),
                        [&](const Gesture& g) { return g.isActive && &g != &at(kind); });
}

void TrackPlayConfEdTransDrag::startStep1(Kind kind)
{
    Gesture& g = at(kind);
    if (g.isActive || !canStart(kind))
        return;
    g = {};
    g.isActive = true;
    m_startFraction = -1;
    setPointer(false, -1);
    emit gestureChanged();
}

void TrackPlayConfEdTransDrag::startStep2(Kind kind)
{
    Gesture& g = at(kind);
    if (!g.isActive || !g.isInSetEndMode || g.isWaitingForEndPoint || !canStart(kind))
        return;
    g.isWaitingForEndPoint = true;
    setPointer(false, -1);
    emit gestureChanged();
}

// ---- Following and dropping --------------------------------------------------------------------

// In set-end mode before the second press, the gesture waits and no pointer belongs to it.
TrackPlayConfEdTransDrag::Gesture* TrackPlayConfEdTransDrag::following(Kind* kind)
{
    for (Kind k : {Kind::Lyrics, Kind::Chords, Kind::TimEvs}) {
        Gesture& g = at(k);
        if (g.isActive && (!g.isInSetEndMode || g.isWaitingForEndPoint)) {
            if (kind)
                *kind = k;
            return &g;
        }
    }
    return nullptr;
}

void TrackPlayConfEdTransDrag::Move(double sceneX, double sceneY, bool overStrip, double stripX,
                                    double stripWidth)
{
    if (!following())
        return;
    m_pointerX = sceneX;
    m_pointerY = sceneY;
    const std::optional<double> fraction = stripFraction(stripX, stripWidth);
    setPointer(overStrip && fraction, overStrip && fraction ? *fraction : -1);
}

void TrackPlayConfEdTransDrag::Release(bool overStrip, double stripX, double stripWidth)
{
    Kind kind = Kind::Lyrics;
    Gesture* g = following(&kind);
    if (!g)
        return;
    const double length = m_hooks.trackLength();
    const std::optional<double> fraction = stripFraction(stripX, stripWidth);
    if (!overStrip || !fraction || !(length > 0)) {
        cancel(kind);
        return;
    }
    // The product first: a drop at 40 of a 100 wide strip is 40 s of 100, not 40.000001.
    const QString time =
        TrackPlayConfEdTimeText::write(float(length * std::clamp(stripX, 0.0, stripWidth) / stripWidth));
    if (kind != Kind::Lyrics && !g->isWaitingForEndPoint) {
        g->drop.start = time;
        g->isInSetEndMode = true;
        m_startFraction = *fraction;
        setPointer(false, -1);
        emit gestureChanged();
        return;
    }
    (kind == Kind::Lyrics ? g->drop.start : g->drop.end) = time;
    finish(kind);
}

// The add takes the dropped times; whatever it does with them, the gesture is over after it.
void TrackPlayConfEdTransDrag::finish(Kind kind)
{
    switch (kind) {
    case Kind::Lyrics:
        m_hooks.addLyric();
        break;
    case Kind::Chords:
        m_hooks.addChord();
        break;
    case Kind::TimEvs:
        m_hooks.addTimEv();
        break;
    }
    cancel(kind);
}

// A start dropped without its end is no drop: an add pressed between the steps starts afresh.
TrackPlayConfEdTransDrag::Drop TrackPlayConfEdTransDrag::TakeDrop(Kind kind)
{
    const Drop& dropped = at(kind).drop;
    const bool isWhole = !dropped.start.isEmpty() && (kind == Kind::Lyrics || !dropped.end.isEmpty());
    const Drop drop = isWhole ? dropped : Drop{};
    CancelAll();
    return drop;
}

// ---- Cancelling --------------------------------------------------------------------------------

void TrackPlayConfEdTransDrag::Cancel(int kind)
{
    if (const std::optional<Kind> k = kindOf(kind))
        cancel(*k);
}

void TrackPlayConfEdTransDrag::CancelDragLyrEntToTrans()
{
    cancel(Kind::Lyrics);
}

void TrackPlayConfEdTransDrag::CancelDragChordEntToTrans()
{
    cancel(Kind::Chords);
}

void TrackPlayConfEdTransDrag::CancelDragTimEvEntToTrans()
{
    cancel(Kind::TimEvs);
}

void TrackPlayConfEdTransDrag::CancelAll()
{
    for (Kind k : {Kind::Lyrics, Kind::Chords, Kind::TimEvs})
        cancel(k);
}

// The dropped texts go too, the event's included, so that no later add picks them up.
void TrackPlayConfEdTransDrag::cancel(Kind kind)
{
    Gesture& g = at(kind);
    const bool wasActive = g.isActive;
    g = {};
    if (!wasActive)
        return;
    m_startFraction = -1;
    setPointer(false, -1);
    emit gestureChanged();
}

void TrackPlayConfEdTransDrag::setPointer(bool overStrip, double currFraction)
{
    m_isOverStrip = overStrip;
    m_currFraction = currFraction;
    emit pointerChanged();
}

} // namespace quavolin
