// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/MinutesSeconds.h"
#include "storage/ColorRgba.h"
#include "storage/TrackPlayConfig.h"
#include "storage/TrackPlayTimEvLandmarkColTintSet.h"
#include "trackplay/TrackPlayChordGroupListModel.h"
#include "trackplay/TrackPlayCueRules.h"
#include "trackplay/TrackPlayLyricLineListModel.h"
#include "trackplay/TrackPlayTimelineEventActivityStatus.h"
#include "trackplay/TrackPlayTimelineMarkerListModel.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <optional>
#include <vector>

namespace quavolin {

// Follows the audio time: once built from a track's configuration it is stepped once per frame
// with the time and moves the progress, the timeline events' states and markers, the lyric
// highlight, tint and scroll, and the chord boxes. It only sets values; nothing is created
// after the build, and a value that stays the same notifies nobody.
class TrackPlayCueEngine : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the track play screen")
    Q_PROPERTY(float progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(float visDivFill READ visDivFill NOTIFY visDivFillChanged)
    Q_PROPERTY(float lyricScrollPos READ lyricScrollPos NOTIFY lyricScrollPosChanged)
    Q_PROPERTY(float chordGradOvAlpha READ chordGradOvAlpha NOTIFY chordGradOvAlphaChanged)
    Q_PROPERTY(QColor lyricTextColor READ lyricTextColor NOTIFY lyricTextColorChanged)
    Q_PROPERTY(QString currTimeText READ currTimeText NOTIFY currTimeTextChanged)
    Q_PROPERTY(int currLyricArrInd READ currLyricArrInd NOTIFY currLyricArrIndChanged)
    Q_PROPERTY(int chordFocusIndex READ chordFocusIndex NOTIFY chordFocusIndexChanged)
    // What a screen reader follows on stage: the current line's text, the sounding chord's.
    Q_PROPERTY(QString currLyricText READ currLyricText NOTIFY liveTextChanged)
    Q_PROPERTY(QString soundingChordText READ soundingChordText NOTIFY liveTextChanged)
    Q_PROPERTY(float clipLength READ clipLength NOTIFY builtChanged)
    Q_PROPERTY(QString lengthText READ lengthText NOTIFY builtChanged)
    Q_PROPERTY(bool shouldShowLyrics READ shouldShowLyrics NOTIFY builtChanged)
    Q_PROPERTY(bool shouldShowChords READ shouldShowChords NOTIFY builtChanged)
    Q_PROPERTY(bool shouldShowTimelineVisDivs READ shouldShowTimelineVisDivs NOTIFY builtChanged)
    Q_PROPERTY(quavolin::TrackPlayLyricLineListModel* lyricLines READ lyricLines CONSTANT)
    Q_PROPERTY(quavolin::TrackPlayChordGroupListModel* chordGroups READ chordGroups CONSTANT)
    Q_PROPERTY(quavolin::TrackPlayTimelineMarkerListModel* markers READ markers CONSTANT)

public:
    using Status = TrackPlayTimelineEventActivityStatus;

    explicit TrackPlayCueEngine(QObject* parent = nullptr);

    // Builds markers, lyric lines and chord groups for a clip of `clipLength` (> 0) seconds.
    // The lyric lines of `config` are put in time order in place (equal times keep their order).
    void build(TrackPlayConfig& config, float clipLength, const TrackPlayTimEvLandmarkColTintSet& tints);

    // One playing frame at audio time t.
    void stepPlaying(float t, float dt);
    // Before playing on from a scrubbed time: every event re-derives its state from t over the
    // next frames, and the lyric highlight jumps to the line due at t.
    void resetAfterScrub(float t);
    // While scrubbing the progress follows the pointer.
    void showScrubProgress(float fraction);
    void showTime(float t);

    [[nodiscard]] float progress() const { return m_progress; }
    [[nodiscard]] float visDivFill() const { return m_visDivFill; }
    [[nodiscard]] float lyricScrollPos() const { return m_lyricScrollPos; }
    [[nodiscard]] float chordGradOvAlpha() const { return m_chordGradOvAlpha; }
    [[nodiscard]] QColor lyricTextColor() const { return m_lyricTextColor; }
    [[nodiscard]] QString currTimeText() const { return m_currTimeText; }
    [[nodiscard]] int currLyricArrInd() const { return m_currLyricArrInd; }
    [[nodiscard]] int chordFocusIndex() const { return m_chordFocusIndex; }
    // Empty where no line is current or no chord sounds.
    [[nodiscard]] QString currLyricText() const;
    [[nodiscard]] QString soundingChordText() const;
    [[nodiscard]] float clipLength() const { return m_clipLength; }
    [[nodiscard]] QString lengthText() const { return m_lengthText; }
    [[nodiscard]] bool shouldShowLyrics() const { return m_config.shouldShowLyrics; }
    [[nodiscard]] bool shouldShowChords() const { return m_config.shouldShowChords; }
    [[nodiscard]] bool shouldShowTimelineVisDivs() const { return m_config.shouldShowTimelineVisDivs; }
    [[nodiscard]] TrackPlayLyricLineListModel* lyricLines() { return &m_lyricLines; }
    [[nodiscard]] TrackPlayChordGroupListModel* chordGroups() { return &m_chordGroups; }
    [[nodiscard]] TrackPlayTimelineMarkerListModel* markers() { return &m_markers; }

    // The state of event i, from the one array its kinds choose.
    [[nodiscard]] Status eventStatus(qsizetype event) const;
    [[nodiscard]] const std::vector<Status>& genEventLandmarkWithNoteMainTypeOneShotActStat() const
    {
        return m_statuses[OneShotArr];
    }
    [[nodiscard]] const std::vector<Status>& genEventOnlyLandmarkMainTypeRegionActStat() const
    {
        return m_statuses[RegionOnlyLandmarkArr];
    }
    [[nodiscard]] const std::vector<Status>& genEventLandmarkWithNoteMainTypeRegionActStat() const
    {
        return m_statuses[RegionWithNoteArr];
    }
    [[nodiscard]] const std::vector<Status>& genEventLyricAltRepActStat() const
    {
        return m_statuses[LyricAltRepArr];
    }

signals:
    void progressChanged();
    void visDivFillChanged();
    void lyricScrollPosChanged();
    void chordGradOvAlphaChanged();
    void lyricTextColorChanged();
    void currTimeTextChanged();
    void currLyricArrIndChanged();
    void chordFocusIndexChanged();
    void liveTextChanged();
    void builtChanged();

private:
    void buildMarkers(const TrackPlayTimEvLandmarkColTintSet& tints);
    void stepEvents(float t);
    void stepLyrics(float t, float dt);
    void stepChords(float t, float dt);
    void applyEventEffect(qsizetype event, TrackPlayCueRules::EventEffect effect);
    // Each event uses exactly one status array, chosen by its kinds.
    enum StatusArray
    {
        OneShotArr,
        RegionOnlyLandmarkArr,
        RegionWithNoteArr,
        LyricAltRepArr,
        StatusArrays
    };
    [[nodiscard]] StatusArray statusArrayFor(qsizetype event) const;
    [[nodiscard]] bool isOneShot(qsizetype event) const;
    [[nodiscard]] bool hasNote(qsizetype event) const;
    [[nodiscard]] bool tintsLyrics(qsizetype event) const;
    void setProgress(float progress);
    void setLyricTextColor(const QColor& color);
    void setCurrLyricArrInd(int line);

    TrackPlayConfig m_config;
    float m_clipLength = 0.f;
    QString m_lengthText;
    std::vector<std::optional<ColorRgba>> m_eventColors;

    // The lyric array is kept alongside the others and reset with them; no rule moves it.
    std::array<std::vector<Status>, StatusArrays> m_statuses;

    float m_progress = 0.f;
    float m_visDivFill = 0.f;
    float m_lyricScrollPos = TrackPlayCueRules::lyricScrollTarget(0);
    float m_chordGradOvAlpha = 0.f;
    QColor m_lyricTextColor = Qt::white;
    QString m_currTimeText;
    std::optional<MinutesSeconds> m_shownTime;
    int m_currLyricArrInd = 0;
    int m_chordFocusIndex = 0;
    int m_soundingChord = -1;

    TrackPlayLyricLineListModel m_lyricLines;
    TrackPlayChordGroupListModel m_chordGroups;
    TrackPlayTimelineMarkerListModel m_markers;
};

} // namespace quavolin
