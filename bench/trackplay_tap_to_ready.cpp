// SPDX-License-Identifier: GPL-3.0-or-later
// From a tap to a track play screen that is ready, through the whole app offscreen (its own
// object graph, QML and frame clock in real time): the library's "Play Track", and the
// end-of-track popup's next setlist track. Ready means the start panel has faded in, the
// track's clip is in the player, and neither the loading overlay nor the screen's own loading
// panel shows any more. Readiness is checked after every frame, so a figure is at most one
// frame late. Each repetition is one tap; read the medians (goal on desktop: under 1 s).
#include "AppShell.h"
#include "BenchAudioFixture.h"
#include "BenchLibraryOnDisk.h"
#include "BenchSongConfig.h"
#include "core/AudioPlaySysController.h"
#include "core/GlobalStatics.h"
#include "core/SceneChangeContTypes.h"
#include "library/TrackLibrarySysController.h"
#include "storage/StoredAppSettingsRuntimeRepJSONConverter.h"
#include "trackplay/TrackPlaySysController.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <optional>

using namespace quavolin;

namespace {

constexpr int kTracks = 3;
constexpr double kTimeoutSeconds = 30;

std::unique_ptr<AppShell> app;

QByteArray songAudio()
{
    const QString path = bench::audioFixture("one-minute.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 60);
    return files::readWholeFile(path).value_or(QByteArray());
}

// Past every first-run step, tutorial and prompt, so the library is the first screen and
// nothing else asks for the user's attention.
bool writeSettledSettings(const QString& dataDir)
{
    StoredAppSettingsRuntimeRep s;
    s.isNotFirstRun = s.hasAgreedWithReqRead = s.shouldSkipContWizIntoTrackLibAtLaunch = true;
    s.hasSeen1Point1NewFeaturesPopup = true;
    s.currUserSceneChangeCountBeforeRateRevPrompt = -1;
#define QUAVOLIN_BENCH_DONE(name, initial) s.name = true;
    QUAVOLIN_APP_SETTINGS_TUTORIAL_FLAGS(QUAVOLIN_BENCH_DONE)
#undef QUAVOLIN_BENCH_DONE
    const QString text =
        StoredAppSettingsRuntimeRepJSONConverter::GetJSONFormStringFromStoredAppSettingsRuntimeRep(s, true);
    return files::writeWholeFile(StoredDataPaths::settingsFileForWriting(dataDir), text.toUtf8());
}

// Runs the app until `done` holds after a frame; false once the time is up.
bool runUntil(const std::function<bool()>& done)
{
    if (done())
        return true;
    QEventLoop loop;
    QObject::connect(&app->clock(), &FrameClock::frameStepped, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(int(kTimeoutSeconds * 1000), &loop, [&] { loop.exit(1); });
    return loop.exec() == 0;
}

// The item called `name` anywhere in the window, bound to `controller` when one is given.
QQuickItem* findItem(QQuickItem* under, const QString& name, const QObject* controller = nullptr)
{
    if (under->objectName() == name &&
        (!controller || under->property("controller").value<QObject*>() == controller))
        return under;
    for (QQuickItem* child : under->childItems()) {
        if (QQuickItem* found = findItem(child, name, controller))
            return found;
    }
    return nullptr;
}

bool isShownFully(const QQuickItem* item)
{
    return item && item->isVisible() && item->opacity() >= 1.0;
}

bool isGone(QQuickItem* under, const QString& name, const QObject* controller = nullptr)
{
    const QQuickItem* item = findItem(under, name, controller);
    return !item || !item->isVisible();
}

bool isLoadingOverlayGone()
{
    QQuickItem* root = app->window()->contentItem();
    return isGone(root, QStringLiteral("fullObsBackdrop")) &&
           isGone(root, QStringLiteral("slightObsBackdrop"));
}

template <typename Controller>
Controller* screenController(const QString& sceneName, const QObject* not_ = nullptr)
{
    for (QObject* object : app->tags().all(SceneNames::controllerTag(sceneName))) {
        if (object != not_)
            return qobject_cast<Controller*>(object);
    }
    return nullptr;
}

TrackLibrarySysController* library()
{
    return screenController<TrackLibrarySysController>(SceneNames::trackLibrary());
}

TrackPlaySysController* trackPlay(const QObject* not_ = nullptr)
{
    return screenController<TrackPlaySysController>(SceneNames::trackPlay(), not_);
}

AudioPlayer& player()
{
    return GlobalStatics::targAudioPlaySysController->GetTrackPlayAudSrc();
}

bool isLibraryReady()
{
    const TrackLibrarySysController* lib = library();
    return lib && lib->isInitialized() && lib->isListShown() && isLoadingOverlayGone();
}

// A track play screen other than `previous` is ready to play.
bool isTrackPlayReady(const QObject* previous)
{
    const TrackPlaySysController* screen = trackPlay(previous);
    if (!screen || !screen->isInitialized() || !player().clip() || !(player().clipLength() > 0.f))
        return false;
    QQuickItem* root = app->window()->contentItem();
    return isShownFully(findItem(root, QStringLiteral("startPanel"), screen)) &&
           isGone(root, QStringLiteral("loadingPanel"), screen) && isLoadingOverlayGone();
}

int firstRow(bool playlist)
{
    const QList<TrackLibraryRow>& rows = library()->rows()->rows();
    for (int i = 0; i < rows.size(); ++i) {
        if (!rows[i].isSample && rows[i].isPlaylist == playlist)
            return i;
    }
    return -1;
}

// Taps the first row of the kind and then the entry popup's play button; the seconds until
// the track play screen is ready.
std::optional<double> playFromLibrary(bool playlist)
{
    if (!runUntil(isLibraryReady))
        return std::nullopt;
    library()->TrigContexTrackSelPopupForRow(firstRow(playlist));
    QElapsedTimer sinceTap;
    sinceTap.start();
    library()->EntryPopupPlay();
    if (!runUntil([] { return isTrackPlayReady(nullptr); }))
        return std::nullopt;
    return double(sinceTap.nsecsElapsed()) / 1e9;
}

bool backToLibrary()
{
    trackPlay()->GenGoBackToTrackLib();
    return runUntil(isLibraryReady);
}

// Each repetition times one tap; the medians are the figures.
void oneTapPerRepetition(benchmark::internal::Benchmark* b)
{
    b->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(7)
        ->DisplayAggregatesOnly(true);
}

void BM_TapToReadyFromLibrary(benchmark::State& state)
{
    for (auto _ : state) {
        const auto seconds = playFromLibrary(false);
        if (!seconds)
            return state.SkipWithError("the track play screen did not get ready");
        state.SetIterationTime(*seconds);
        if (!backToLibrary())
            return state.SkipWithError("the library did not come back");
    }
}
BENCHMARK(BM_TapToReadyFromLibrary)->Apply(oneTapPerRepetition);

// The first setlist track is played to its end (from just before it), then the end-of-track
// popup's next track is tapped.
void BM_TapToReadyNextSetlistTrack(benchmark::State& state)
{
    for (auto _ : state) {
        if (!playFromLibrary(true))
            return state.SkipWithError("the setlist did not start");
        TrackPlaySysController* first = trackPlay();
        first->TrigInitTrackPlay();
        player().setTime(player().clipLength() - 0.2f);
        if (!runUntil([first] { return first->isEndOfTrackPopupActive(); }))
            return state.SkipWithError("the first track did not end");
        QElapsedTimer sinceTap;
        sinceTap.start();
        first->EndOfTrackGoToNextPlaylistTrack();
        const QPointer<QObject> previous = first;
        if (!runUntil([previous] { return isTrackPlayReady(previous); }))
            return state.SkipWithError("the next track did not get ready");
        state.SetIterationTime(double(sinceTap.nsecsElapsed()) / 1e9);
        if (trackPlay()->currTrackArrIndIfIsIncInPlaylist() != 1)
            return state.SkipWithError("the next track is not the setlist's second");
        if (!backToLibrary())
            return state.SkipWithError("the library did not come back");
    }
}
BENCHMARK(BM_TapToReadyNextSetlistTrack)->Apply(oneTapPerRepetition);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication qtApp(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const bench::BenchLibraryOnDisk onDisk({kTracks, 1, kTracks, {}}, songAudio(), bench::songConfigText);
    if (!onDisk.error.isEmpty() || !writeSettledSettings(onDisk.dataDir))
        qFatal("cannot write the library: %s", qPrintable(onDisk.error));
    app = std::make_unique<AppShell>(onDisk.dataDir);
    if (!app->start())
        qFatal("the app did not start");
    app->window()->resize(1280, 720);
    if (!runUntil(isLibraryReady))
        qFatal("the library did not show after the start-up");

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    app.reset();
    return 0;
}
