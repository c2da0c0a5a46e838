// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/AudioClipRequest.h"
#include "engine/AudioPeakEnvelopeBuilder.h"
#include "engine/MinutesSeconds.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

class AudioPlayer;

// The editor's transport over the track's own audio in the editor's player: the wait for the
// clip after opening, play and pause, scrubbing, the time and the progress along the strip,
// and the waveform drawn behind the strip. Until a clip with a length is in the player it is
// off, and so is everything that takes its time.
class TrackPlayConfEdTransport : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the editor")
    Q_PROPERTY(bool isReady READ isReady NOTIFY readyChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY readyChanged)
    Q_PROPERTY(bool isPlayingTrackPlayPreview READ isPlayingTrackPlayPreview NOTIFY playingChanged)
    Q_PROPERTY(
        bool isScrubbingPlayTrackPlayPreview READ isScrubbingPlayTrackPlayPreview NOTIFY scrubbingChanged)
    Q_PROPERTY(double trackLength READ trackLength NOTIFY readyChanged)
    Q_PROPERTY(double currTime READ currTime NOTIFY timeChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString currTimeText READ currTimeText NOTIFY timeChanged)
    Q_PROPERTY(quavolin::AudioPeakEnvelopeBuilder* waveform READ waveform CONSTANT)

public:
    explicit TrackPlayConfEdTransport(QObject* parent = nullptr);
    // Leaves.
    ~TrackPlayConfEdTransport() override;

    // Asks the loader for the track's audio; the per-frame step waits for it. A clip that will
    // not load ends the wait with a notice and the transport off.
    void StartLoad(const QString& audioPath);
    // The sample track's audio goes into the player as soon as the decoder has it; the wait
    // lasts until it is decoded.
    void StartSampleTrackLoad(const QString& cacheDir);
    // Abandons the load, stops the waveform and lets go of the clip.
    void Leave();

    // The wait for the clip, then the transport, then the time; once per frame.
    void Step();

    Q_INVOKABLE void TrigTrackPlayPrevTogg();
    void PauseTrackPlayPrev();
    // The scrub handle: down starts scrubbing, up ends it.
    Q_INVOKABLE void SetScrubPlayHeadActivated(bool down);
    // Where the pointer is along the strip, in the strip's own coordinates.
    Q_INVOKABLE void ScrubTo(double stripX, double stripWidth);

    [[nodiscard]] bool isReady() const;
    [[nodiscard]] bool isLoading() const { return m_wait != Wait::None; }
    [[nodiscard]] bool isPlayingTrackPlayPreview() const { return m_isPlayingTrackPlayPreview; }
    [[nodiscard]] bool isScrubbingPlayTrackPlayPreview() const { return m_isScrubbingPlayTrackPlayPreview; }
    // Seconds; 0 until ready.
    [[nodiscard]] double trackLength() const;
    // The player's position in seconds, as the record buttons and the keyboard take it; 0
    // until ready.
    [[nodiscard]] double currTime() const;
    [[nodiscard]] double progress() const { return m_progress; }
    [[nodiscard]] QString currTimeText() const { return m_currTimeText; }
    [[nodiscard]] AudioPeakEnvelopeBuilder* waveform() { return &m_waveform; }

signals:
    void readyChanged();
    void playingChanged();
    void scrubbingChanged();
    void timeChanged();
    void progressChanged();

private:
    enum class Wait
    {
        None,
        LoaderClip,
        SampleTrackLoaderClip,
        SampleTrackDecoded
    };

    void stepWait();
    void stepTransport(AudioPlayer& p);
    void stepTime(const AudioPlayer& p);
    void takeClip();
    void endWait();
    void failLoad(const QString& error);
    void release();
    // Tells the screen when readiness or the wait has changed.
    void refreshReady();
    void setPlaying(bool playing);
    void setProgress(double progress);

    AudioClipRequest m_clipRequest;
    AudioPeakEnvelopeBuilder m_waveform;
    bool m_isStarted = false;
    Wait m_wait = Wait::None;
    bool m_wasReady = false;
    bool m_wasLoading = false;
    bool m_isPlayingTrackPlayPreview = false;
    bool m_isScrubbingPlayTrackPlayPreview = false;
    bool m_isScrubPlayHeadActivated = false;
    double m_scrubStripX = 0.0;
    double m_scrubStripWidth = 0.0;
    double m_progress = 0.0;
    double m_shownTime = 0.0;
    MinutesSeconds m_shownMinutesSeconds;
    QString m_currTimeText;
};

} // namespace quavolin
