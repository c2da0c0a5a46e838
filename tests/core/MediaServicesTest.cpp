// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AudioClipLoader.h"
#include "core/GenLoadOvController.h"
#include "core/TextureLoader.h"
#include "engine/FileHelpers.h"
#include "engine/FrameAnimationPlayer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <vector>

using namespace quavolin;

namespace {

// Runs the event loop until `done` holds (results arrive from worker threads).
template <typename Pred> bool waitFor(Pred done, int ms = 5000)
{
    // The loop stops at the first pass where `done` holds, or once `ms` has run out, so a fast
    // result costs no extra waiting.
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // `done` is asked again after the loop, so a result that lands in the very last pass still
    // counts. A predicate that is never true turns the call into a plain delay of `ms` with the
    // event loop running.
    return done();
}

QString writeWav(const QString& path, double seconds)
{
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
    // One channel makes samples and frames the same number: 1.5 s gives 1.5 * 44100 = 66150 of
    // both. That is why the vector's size can be passed below as the frame count.
    std::vector<float> samples(static_cast<size_t>(seconds * info.samplerate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.2f * static_cast<float>(std::sin(i * 0.05));
    sf_writef_float(f, samples.data(), static_cast<sf_count_t>(samples.size()));
    // Closing completes the WAV header with the final length, so it has to happen before a loader
    // opens the path.
    sf_close(f);
    return path;
}

class AudioClipLoaderTest : public ::testing::Test
{
protected:
    // Members are destroyed in reverse order: the loader goes before the decoder it was built on,
    // and the folder with the clips goes last.
    QTemporaryDir dir;
    AudioDecoder decoder;
    AudioClipLoader loader{decoder};
};

TEST_F(AudioClipLoaderTest, LoadsOneClipAtATimeAndIsIdleOnceCollected)
{
    const QString first = writeWav(dir.filePath("one.wav"), 1.0);
    loader.LoadAudioClip(first);
    // Read without running the event loop, so the state must change inside LoadAudioClip itself.
    EXPECT_EQ(loader.currLoadState(), AudClipLoaderLoadState::LoadingAudioClip);
    loader.LoadAudioClip(writeWav(dir.filePath("two.wav"), 2.0)); // dropped: one at a time
    ASSERT_TRUE(waitFor([&] { return loader.currLoadState() == AudClipLoaderLoadState::LoadedAudioClip; }));
    // two.wav was already written above, so the file being absent cannot be what keeps this
    // request from loading.
    loader.LoadAudioClip(dir.filePath("two.wav")); // dropped: not collected yet
    const auto clip = loader.GetAndNullifyLastLoadedAudClip();
    ASSERT_TRUE(clip);
    // The files last 1.0 s and 2.0 s, so the length tells which request was kept. The tolerance of
    // 0.01 s is 441 samples.
    EXPECT_NEAR(clip->lengthSeconds(), 1.0, 0.01);
    EXPECT_EQ(loader.currLoadState(), AudClipLoaderLoadState::Idle);
    // Collecting hands the clip over and empties the loader, so asking a second time yields null.
    EXPECT_EQ(loader.GetAndNullifyLastLoadedAudClip(), nullptr);
}

TEST_F(AudioClipLoaderTest, AnAbandonedLoadNeverReachesTheNextCaller)
{
    loader.LoadAudioClip(writeWav(dir.filePath("previous.wav"), 3.0));
    // Collecting while the load is still running returns null and puts the loader back to Idle,
    // which is how a caller abandons a request. The lengths, 3.0 s and 1.5 s, show below whose
    // clip arrives.
    EXPECT_EQ(loader.GetAndNullifyLastLoadedAudClip(), nullptr);
    EXPECT_EQ(loader.currLoadState(), AudClipLoaderLoadState::Idle);
    loader.LoadAudioClip(writeWav(dir.filePath("next.wav"), 1.5));
    ASSERT_TRUE(waitFor([&] { return loader.currLoadState() == AudClipLoaderLoadState::LoadedAudioClip; }));
    // Give the abandoned request every chance to land.
    waitFor([] { return false; }, 300);
    const auto clip = loader.GetAndNullifyLastLoadedAudClip();
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->lengthSeconds(), 1.5, 0.01) << "the clip of the song asked for, not the previous one";
}

TEST_F(AudioClipLoaderTest, FailuresAreSeenAndTheNextLoadIsAccepted)
{
    // Two ways to fail: a path with no file behind it, and a file that exists but holds 4096 bytes
    // that are no audio.
    ASSERT_TRUE(files::writeWholeFile(dir.filePath("garbage.mp3"), QByteArray(4096, 'x')));
    for (const QString& path : {dir.filePath("missing.ogg"), dir.filePath("garbage.mp3")}) {
        loader.LoadAudioClip(path);
        ASSERT_TRUE(waitFor([&] { return loader.currLoadState() == AudClipLoaderLoadState::FailedToLoadAudioClip; }))
            << path.toStdString();
        EXPECT_FALSE(loader.lastLoadError().isEmpty());
    }
    // Nothing was collected after the failure. Unlike a loaded clip, which blocks new requests
    // until it is taken, a failed state lets the next load start.
    loader.LoadAudioClip(writeWav(dir.filePath("good.wav"), 0.5));
    ASSERT_TRUE(waitFor([&] { return loader.currLoadState() == AudClipLoaderLoadState::LoadedAudioClip; }));
    EXPECT_TRUE(loader.GetAndNullifyLastLoadedAudClip());
}

TEST(TextureLoaderTest, DeliversImagesAndThePlaceholderOnFailure)
{
    QTemporaryDir dir;
    TextureLoader loader;
    // Where the audio loader returns null, this one returns its placeholder, so a caller has an
    // image to show in either case.
    EXPECT_EQ(loader.GetAndNullifyLastLoadedTexture(), loader.failedToLoadTexPlaceholder) << "idle";

    loader.LoadTexture(dir.filePath("missing.jpg"));
    // No event loop has run yet: a missing file settles within LoadTexture, and it ends as
    // LoadedTexture with the failure flag set, not in a failed state of its own.
    EXPECT_EQ(loader.currLoadState(), TexLoaderLoadState::LoadedTexture);
    EXPECT_TRUE(loader.lastLoadedTextureWasFailure());
    EXPECT_EQ(loader.GetAndNullifyLastLoadedTexture(), loader.failedToLoadTexPlaceholder);

    // The two images differ in size, 40x20 against 10x30, so the size alone identifies which one
    // was delivered.
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dir.filePath("red.jpg")));
    QImage blue(10, 30, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(dir.filePath("blue.jpg")));

    loader.LoadTexture(dir.filePath("red.jpg"));
    EXPECT_EQ(loader.GetAndNullifyLastLoadedTexture(), loader.failedToLoadTexPlaceholder) << "abandoned";
    loader.LoadTexture(dir.filePath("blue.jpg"));
    ASSERT_TRUE(waitFor([&] { return loader.currLoadState() == TexLoaderLoadState::LoadedTexture; }));
    // The blue image is already in. These 200 ms let a late result of the abandoned red request
    // arrive, which must not replace it.
    waitFor([] { return false; }, 200);
    EXPECT_FALSE(loader.lastLoadedTextureWasFailure());
    EXPECT_EQ(loader.GetAndNullifyLastLoadedTexture().size(), QSize(10, 30)) << "no image lands on the wrong row";

    // This file exists, so its failure can come after LoadTexture returns, hence the wait before
    // the flag is read.
    ASSERT_TRUE(files::writeWholeFile(dir.filePath("broken.jpg"), "not an image"));
    loader.LoadTexture(dir.filePath("broken.jpg"));
    ASSERT_TRUE(waitFor([&] { return loader.currLoadState() == TexLoaderLoadState::LoadedTexture; }));
    EXPECT_TRUE(loader.lastLoadedTextureWasFailure());
}

class LoadingOverlay : public ::testing::Test
{
protected:
    void frames(float seconds)
    {
        // Rounded, not cut off: a product such as 0.55f * 60 may fall just beside 33, and
        // truncation could then lose a frame.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i)
            clock.step(1.0f / 60.0f);
    }

    FrameClock clock;
    FrameAnimationPlayer animation{clock, 1.0f, true};
    // The overlay holds a pointer to the animation, so the animation is declared first and
    // outlives it.
    GenLoadOvController overlay{clock, &animation};
};

TEST_F(LoadingOverlay, TheSlightOverlaySwitchesTheKindShown)
{
    overlay.TriggerGeneralLoadingOverlayFullObsBack();
    EXPECT_TRUE(overlay.isActiveFullObsBack());
    frames(2.0f / 60);
    EXPECT_TRUE(animation.isPlaying());
    overlay.TriggerGeneralLoadingOverlaySlightObsBack();
    EXPECT_FALSE(overlay.isActiveFullObsBack());
    EXPECT_TRUE(overlay.isActiveSlightObsBack());
    EXPECT_EQ(overlay.currGenLoadOvContActLoadScrType(), GenLoadOvContActLoadScrType::SlightObsBack);
}

TEST_F(LoadingOverlay, CancelFadesForOneSecondThenStopsTheAnimationEvenIfShownAgain)
{
    overlay.TriggerGeneralLoadingOverlayFullObsBack();
    overlay.CancelGeneralLoadingOverlay();
    // The active flag drops at once, while the kind shown stays FullObsBack for the fade.
    EXPECT_FALSE(overlay.isActiveFullObsBack());
    EXPECT_EQ(overlay.currGenLoadOvContActLoadScrType(), GenLoadOvContActLoadScrType::FullObsBack);
    frames(0.5f);
    EXPECT_TRUE(animation.isPlaying());
    overlay.TriggerGeneralLoadingOverlayFullObsBack();
    // 30 frames have passed since the cancel and 33 more follow, 63 in all or 1.05 s, just past
    // the second at which the cancel stops the animation. Triggering again in between brings the
    // overlay back but does not call off that stop.
    frames(0.55f);
    EXPECT_TRUE(overlay.isActiveFullObsBack()) << "shown again";
    EXPECT_FALSE(animation.isPlaying()) << "the earlier cancel still stops the animation at its second";
}

} // namespace
