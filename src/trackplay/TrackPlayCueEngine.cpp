// SPDX-License-Identifier: GPL-3.0-or-later
#include "trackplay/TrackPlayCueEngine.h"

#include "core/AssignIfChanged.h"
#include "storage/TrackPlayTimEvColorSpec.h"

#include <algorithm>
#include <numeric>

namespace quavolin {

namespace {

using Rules = TrackPlayCueRules;
using Kind = TrackPlayTimelineMarkerListModel::Kind;

// How fast the scroll and the chord glow follow, per second of frame time.
constexpr float kLyricScrollRate = 20.f;
constexpr float kChordGlowInRate = 10.f;
constexpr float kChordGlowOutRate = 5.f;
// Closer than this and the value lands: a hundredth of a layout unit, a thousandth of alpha.
constexpr float kScrollSnap = 0.01f;
constexpr float kAlphaSnap = 0.001f;
// A region's band is drawn at this alpha over the timeline.
constexpr int kRegionBandAlpha = 170;

// The alpha comes separately so that one tint can serve both a marker, with its own alpha, and a
// region's band, with a fixed one.
QColor toColor(ColorRgba c, int alpha)
{
    return QColor(c.r, c.g, c.b, alpha);
}

// Lines in ascending time order, each text with its own time; equal times keep their order.
void sortLyricsByTime(TrackPlayConfig& c)
{
    // Indices are sorted instead of times so that texts and times can be rearranged alike. Times
    // 5, 2, 5 give the order 1, 0, 2.
    std::vector<qsizetype> order(size_t(c.targLyricsTrigTimeArr.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return c.targLyricsTrigTimeArr[a] < c.targLyricsTrigTimeArr[b];
    });
    QStringList texts;
    QList<float> times;
    texts.reserve(qsizetype(order.size()));
    times.reserve(qsizetype(order.size()));
    for (qsizetype i : order) {
        // The times decide the number of lines: value() gives an empty text where one is lacking,
        // and texts beyond the last time are dropped.
        texts.append(c.targLyricsActStrArr.value(i));
        times.append(c.targLyricsTrigTimeArr[i]);
    }
    c.targLyricsActStrArr = texts;
    c.targLyricsTrigTimeArr = times;
}

} // namespace

TrackPlayCueEngine::TrackPlayCueEngine(QObject* parent) : QObject(parent)
{
    // m_shownTime is still empty and so equals no time, which makes this call fill the time text.
    showTime(0.f);
}

// The order matters. Sorting comes before the copy so that the caller's configuration and m_config
// agree on the line order, and buildMarkers() needs both m_config and m_clipLength already set.
void TrackPlayCueEngine::build(TrackPlayConfig& config, float clipLength,
                               const TrackPlayTimEvLandmarkColTintSet& tints)
{
    const size_t events = size_t(config.targEventMainTypes.size());
    // Each array gets a slot for every event, used or not, so an event's index is valid in
    // whichever array its kinds choose.
    for (auto& statuses : m_statuses)
        statuses.assign(events, Status::Inactive);

    if (config.shouldShowLyrics)
        sortLyricsByTime(config);
    m_config = config;
    m_clipLength = clipLength;
    m_lengthText = MinutesSeconds::of(clipLength).text();

    buildMarkers(tints);
    // Hidden lyrics or chords become empty models, while their texts stay in m_config; the text
    // getters therefore check the show flags themselves.
    m_lyricLines.reset(m_config.shouldShowLyrics ? m_config.targLyricsActStrArr : QStringList());
    m_chordGroups.reset(m_config.shouldShowChords ? m_config.targChordsActStrArr : QStringList());
    m_soundingChord = -1;
    emit builtChanged();
    // Sent without comparing, because the same line index can now stand for a different text.
    emit liveTextChanged();
}

QString TrackPlayCueEngine::currLyricText() const
{
    const QStringList& lines = m_config.targLyricsActStrArr;
    // The index is 0 before the first build, when there are no lines, so the upper bound is needed
    // too.
    if (!m_config.shouldShowLyrics || m_currLyricArrInd < 0 || m_currLyricArrInd >= lines.size())
        return {};
    return lines[m_currLyricArrInd];
}

QString TrackPlayCueEngine::soundingChordText() const
{
    const QStringList& chords = m_config.targChordsActStrArr;
    if (!m_config.shouldShowChords || m_soundingChord < 0 || m_soundingChord >= chords.size())
        return {};
    return chords[m_soundingChord];
}

// Fills m_eventColors and the marker rows in event order, which lets applyEventEffect() use the
// event index for both. The event arrays are read unchecked, so each one used must be as long as
// targEventMainTypes.
void TrackPlayCueEngine::buildMarkers(const TrackPlayTimEvLandmarkColTintSet& tints)
{
    const qsizetype n = m_config.targEventMainTypes.size();
    m_eventColors.clear();
    m_eventColors.reserve(size_t(n));
    std::vector<TrackPlayTimelineMarkerListModel::Marker> markers;
    markers.reserve(size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        const auto color =
            TrackPlayTimEvColorSpec::Read(m_config.targEventLandmarkMainTypeNoteColorSpecFormats[i], tints);
        // Events whose text names no colour still get an empty entry; skipping them would shift
        // the colours of later events.
        m_eventColors.push_back(color);
        TrackPlayTimelineMarkerListModel::Marker m;
        if (isOneShot(i)) {
            m.kind = hasNote(i) ? Kind::OneShotLandmarkWithNote : Kind::OneShotLandmark;
            // Positions are fractions of the clip: 30 s into a 120 s clip is 0.25. This is why the
            // length must be above 0.
            m.startFraction = m_config.targEventOneShotDurTypeTrigTimes[i] / m_clipLength;
        } else {
            m.kind = hasNote(i) ? Kind::RegionLandmarkWithNote : Kind::RegionLandmark;
            m.startFraction = m_config.targEventRegDurTypeTrigStartTimes[i] / m_clipLength;
            m.endFraction = m_config.targEventRegDurTypeTrigEndTimes[i] / m_clipLength;
        }
        if (color) {
            m.hasColor = true;
            m.color = toColor(*color, color->a);
            m.bandColor = toColor(*color, kRegionBandAlpha);
        }
        if (hasNote(i))
            m.noteText = m_config.targEventLandmarkWithNoteMainTypeNoteText[i];
        markers.push_back(std::move(m));
    }
    m_markers.reset(std::move(markers));
}

// Needs a finished build(), as the clip length it divides by is 0 until then. The time text isn't
// moved here; showTime() does that.
void TrackPlayCueEngine::stepPlaying(float t, float dt)
{
    const float fraction = t / m_clipLength;
    if (m_config.shouldShowTimelineVisDivs && assignIfChanged(m_visDivFill, fraction))
        emit visDivFillChanged();
    setProgress(fraction);
    stepEvents(t);
    // At time 0 the highlight and scroll stay as they are.
    if (m_config.shouldShowLyrics && t > 0.f)
        stepLyrics(t, dt);
    if (m_config.shouldShowChords)
        stepChords(t, dt);
}

// Works out where t lies relative to each event's window and combines that with the stored state
// to get the next state and an effect. Events run in index order, so if two set the lyric colour
// in one frame, the later one stands.
void TrackPlayCueEngine::stepEvents(float t)
{
    const qsizetype n = m_config.targEventMainTypes.size();
    for (qsizetype i = 0; i < n; ++i) {
        Status& status = m_statuses[statusArrayFor(i)][size_t(i)];
        const auto step = Rules::stepEvent(status, Rules::eventPosition(Rules::eventWindow(m_config, i), t));
        status = step.next;
        applyEventEffect(i, step.effect);
    }
}

// Carries a state change over to the screen: the marker of an event with a note is switched, and
// the lyric colour is set or handed back.
void TrackPlayCueEngine::applyEventEffect(qsizetype i, TrackPlayCueRules::EventEffect effect)
{
    if (effect == Rules::EventEffect::None)
        return;
    const bool activate = effect == Rules::EventEffect::Activate;
    if (hasNote(i))
        m_markers.setActive(int(i), activate);
    const bool tints = tintsLyrics(i) && m_config.shouldShowLyrics;
    if (activate) {
        // An event without a readable colour leaves the lyrics as they are when it starts.
        if (tints && m_eventColors[size_t(i)])
            setLyricTextColor(toColor(*m_eventColors[size_t(i)], m_eventColors[size_t(i)]->a));
    } else if (tints || isOneShot(i)) {
        // A one-shot always hands the lyrics back in white, even over a region still tinting.
        setLyricTextColor(Qt::white);
    }
}

void TrackPlayCueEngine::stepLyrics(float t, float dt)
{
    const int current = Rules::advanceLyricIndex(m_config.targLyricsTrigTimeArr, m_currLyricArrInd, t);
    setCurrLyricArrInd(current);
    const int lines = m_lyricLines.rowCount();
    for (int k = 0; k < lines; ++k) {
        const bool isCurrent = k == current;
        const bool isNeighbour = k + 1 == current || k == current + 1;
        m_lyricLines.setFlags(k, isCurrent, !isCurrent && !isNeighbour);
    }
    // The step grows with the frame time: a 20 ms frame passes 0.02 * 20 = 0.4.
    const float scroll = Rules::approach(m_lyricScrollPos, Rules::lyricScrollTarget(current),
                                         dt * kLyricScrollRate, kScrollSnap);
    if (assignIfChanged(m_lyricScrollPos, scroll))
        emit lyricScrollPosChanged();
}

// Updates every chord box, then derives the live text, the focus and the glow from the chord found
// sounding. The row count follows the chord texts, so the search for the next chord checks the
// index against the start times.
void TrackPlayCueEngine::stepChords(float t, float dt)
{
    const QList<float>& starts = m_config.targChordsTrigStartTimeArr;
    const int chords = m_chordGroups.rowCount();
    int sounding = -1;
    // With none sounding the strip shows the one that starts next.
    int upcoming = -1;
    for (int c = 0; c < chords; ++c) {
        const bool isSounding = Rules::isChordSounding(m_config, c, t);
        m_chordGroups.setActive(c, isSounding);
        if (isSounding) {
            m_chordGroups.setFill(c, Rules::chordFill(starts[c], m_config.targChordsTrigEndTimeArr[c], t));
            // If chords overlap, all of them are active and filled, but the one with the highest
            // index supplies the text and focus.
            sounding = c;
        } else if (c < starts.size() && starts[c] >= t && (upcoming < 0 || starts[c] < starts[upcoming])) {
            // Keeps the earliest start not before t, the lower index winning a tie. Starts 8, 4, 4
            // at t = 3 choose index 1.
            upcoming = c;
        }
    }
    if (assignIfChanged(m_soundingChord, sounding))
        emit liveTextChanged();
    // After the last chord nothing sounds or follows, so the focus stays where it was.
    const int focus = sounding >= 0 ? sounding : upcoming >= 0 ? upcoming : m_chordFocusIndex;
    if (assignIfChanged(m_chordFocusIndex, focus))
        emit chordFocusIndexChanged();
    const float alpha = sounding >= 0
                            ? Rules::approach(m_chordGradOvAlpha, 1.f, dt * kChordGlowInRate, kAlphaSnap)
                            : Rules::approach(m_chordGradOvAlpha, 0.f, dt * kChordGlowOutRate, kAlphaSnap);
    if (assignIfChanged(m_chordGradOvAlpha, alpha))
        emit chordGradOvAlphaChanged();
}

// Only marks the events; their markers and the lyric tint change when stepEvents() next runs. The
// scroll isn't moved either and follows in stepLyrics().
void TrackPlayCueEngine::resetAfterScrub(float t)
{
    for (auto& statuses : m_statuses)
        std::fill(statuses.begin(), statuses.end(), Status::PostScrubResInact);
    // The line is found from t alone, not from the current index, so a jump backwards works like
    // one forwards.
    if (m_config.shouldShowLyrics)
        setCurrLyricArrInd(Rules::lyricIndexAfterScrub(m_config.targLyricsTrigTimeArr, t));
}

// Moves the progress only. The division fill, events, lyrics and chords wait for the next
// stepPlaying().
void TrackPlayCueEngine::showScrubProgress(float fraction)
{
    setProgress(fraction);
}

void TrackPlayCueEngine::showTime(float t)
{
    const auto shown = MinutesSeconds::of(t);
    // Compares the time as minutes and seconds, so the text is rebuilt only when what it shows
    // would differ, not on every call.
    if (m_shownTime == shown)
        return;
    m_shownTime = shown;
    m_currTimeText = shown.text();
    emit currTimeTextChanged();
}

TrackPlayCueEngine::Status TrackPlayCueEngine::eventStatus(qsizetype event) const
{
    return m_statuses[statusArrayFor(event)][size_t(event)];
}

// One-shots share an array whether or not they have a note; only regions are divided by it.
TrackPlayCueEngine::StatusArray TrackPlayCueEngine::statusArrayFor(qsizetype i) const
{
    if (isOneShot(i))
        return OneShotArr;
    return hasNote(i) ? RegionWithNoteArr : RegionOnlyLandmarkArr;
}

bool TrackPlayCueEngine::isOneShot(qsizetype i) const
{
    return m_config.targEventDurationTypes[i] == TrackPlayTimelineEventDurationType::OneShot;
}

bool TrackPlayCueEngine::hasNote(qsizetype i) const
{
    return m_config.targEventMainTypes[i] == TrackPlayTimelineEventMainType::LandmarkWithNote;
}

// Asked for one-shots too, so they can tint the lyrics, and the array needs an entry for every
// event.
bool TrackPlayCueEngine::tintsLyrics(qsizetype i) const
{
    return m_config.targEventRegDurTypeLyricAltRepTypes[i] ==
           TrackPlayTimelineEventLyricAltRepType::OnlyColoredText;
}

void TrackPlayCueEngine::setProgress(float progress)
{
    if (assignIfChanged(m_progress, progress))
        emit progressChanged();
}

void TrackPlayCueEngine::setLyricTextColor(const QColor& color)
{
    if (assignIfChanged(m_lyricTextColor, color))
        emit lyricTextColorChanged();
}

void TrackPlayCueEngine::setCurrLyricArrInd(int line)
{
    // The line's text has no signal of its own and is announced through liveTextChanged, so a new
    // index must send both.
    if (assignIfChanged(m_currLyricArrInd, line)) {
        emit currLyricArrIndChanged();
        emit liveTextChanged();
    }
}

} // namespace quavolin
