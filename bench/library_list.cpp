// SPDX-License-Identifier: GPL-3.0-or-later
// The library list over 5,000 tracks (configurations of about 8 KB) and 500 setlists of 10
// tracks each: from InitTrackLibrary until the row model holds every row, and one search
// refresh (which reads the files again), each next to merely reading and parsing (RapidJSON
// alone) the index, the setlist files and the configurations in the same run. Prints the
// ratios (goal: at most 2). The first rendered frame of the screen is measured on its own.
#include "BenchLibraryOnDisk.h"
#include "BenchRatioReporter.h"
#include "BenchSongConfig.h"
#include "core/GlobalStatics.h"
#include "core/TrackLibRunView.h"
#include "engine/DesktopPlatform.h"
#include "engine/FileHelpers.h"
#include "engine/FrameClock.h"
#include "engine/Tags.h"
#include "library/TrackLibraryScene.h"
#include "library/TrackLibrarySysController.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <memory>
#include <rapidjson/document.h>

using namespace quavolin;

namespace {

// These sizes fix both the library written to disk and the row count the benchmarks check against.
// The parsing baseline walks the stored files of that same library, so changing a size here moves
// the measured work and its yardstick together.
constexpr int kTracks = 5000;
constexpr int kPlaylists = 500;
constexpr int kTracksPerPlaylist = 10;
// A setlist adds one row however many tracks it holds, so this is 5000 + 500 = 5500, and
// kTracksPerPlaylist plays no part.
constexpr int kRows = kTracks + kPlaylists;

// Built once per run, so a build finds nothing to clean.
const bench::BenchLibraryOnDisk& library()
{
    // The static is filled on the first call, which each benchmark makes before its timed loop, so
    // generating the files is never measured. A failed set-up stays in `error`, and callers must
    // test that before using the paths.
    static const bench::BenchLibraryOnDisk library(
        {kTracks, kPlaylists, kTracksPerPlaylist, {QStringLiteral("gig")}}, QByteArrayLiteral("RIFF"),
        bench::songConfigText);
    return library;
}

// What the library screen reaches through GlobalStatics; no images, no navigation.
class Screen
{
public:
    explicit Screen(const QString& dataDir) : m_platform(dataDir)
    {
        // The global borrows a pointer to a member, and the destructor clears it. Keep only one
        // Screen alive at a time, since the end of a second one would null the pointer the first
        // still needs. The settings below are not restored afterwards.
        GlobalStatics::targPlatform = &m_platform;
        GlobalStatics::targTrackLibraryScanDirType = TrackLibraryScanDirType::PersistentDataPath;
        GlobalStatics::currActStorAppSettRuntRep.shouldShowSampleTrack = true;
        GlobalStatics::currActStorAppSettRuntRep.hasSeen1Point1NewFeaturesPopup = true;
        GlobalStatics::currActStorAppSettRuntRep.hasDoneUserTutTrackLibraryLibExplRoute = true;
    }
    ~Screen() { GlobalStatics::targPlatform = nullptr; }

    [[nodiscard]] std::unique_ptr<TrackLibrarySysController> controller()
    {
        // The controller receives pointers to this Screen's clock and tags, so it must be
        // destroyed before the Screen. The benchmarks ensure this by declaring the Screen first.
        return std::make_unique<TrackLibrarySysController>(
            TrackLibrarySysController::Services{&clock, &tags, nullptr, nullptr, m_libRunView});
    }

    FrameClock clock;
    Tags tags;

private:
    // Must stay declared above m_libRunView, which is constructed from it, because members are
    // initialised in declaration order.
    DesktopPlatform m_platform;
    TrackLibRunView m_libRunView{{m_platform, nullptr, nullptr}};
};

bool holdsEveryRow(TrackLibrarySysController& c)
{
    // The model holds one row beyond the library's entries, so a complete list has 5501.
    return c.rows()->rowCount() == kRows + 1;
}

void BM_LibraryListBuild(benchmark::State& state)
{
    const bench::BenchLibraryOnDisk& library = ::library();
    if (!library.error.isEmpty())
        return state.SkipWithError(library.error.toUtf8().constData());
    Screen screen(library.dataDir);
    for (auto _ : state) {
        // Constructing and destroying the controller stay outside the clock. Each iteration starts
        // from a fresh one, so InitTrackLibrary never finds rows left by the previous round.
        state.PauseTiming();
        auto controller = screen.controller();
        state.ResumeTiming();
        controller->InitTrackLibrary();
        if (!holdsEveryRow(*controller))
            return state.SkipWithError("the list does not hold every entry");
        state.PauseTiming();
        controller.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = kRows + 1;
}
BENCHMARK(BM_LibraryListBuild)->Unit(benchmark::kMillisecond);

void BM_LibrarySearchRefresh(benchmark::State& state)
{
    const bench::BenchLibraryOnDisk& library = ::library();
    if (!library.error.isEmpty())
        return state.SkipWithError(library.error.toUtf8().constData());
    Screen screen(library.dataDir);
    auto controller = screen.controller();
    controller->InitTrackLibrary();
    for (auto _ : state) {
        // Both this call and the clock step below are timed, as the work is split between them.
        // The search must leave all 5501 rows in the model; what it changes in the list's height
        // is reported after the loop.
        controller->RefreshTrackLibrary(QStringLiteral("c# minor"));
        // The rebuild runs on the next frame.
        screen.clock.step(1.f / 60);
        if (!holdsEveryRow(*controller))
            return state.SkipWithError("the refresh lost rows");
    }
    state.counters["shown_height_units"] = controller->containerHeight();
}
BENCHMARK(BM_LibrarySearchRefresh)->Unit(benchmark::kMillisecond);

void BM_ReadAndParseStoredFiles(benchmark::State& state)
{
    const bench::BenchLibraryOnDisk& library = ::library();
    if (!library.error.isEmpty())
        return state.SkipWithError(library.error.toUtf8().constData());
    qint64 bytes = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter reports the size of one reading of the library and
        // not the sum over all iterations.
        bytes = 0;
        for (const QString& path : library.storedFiles) {
            // An unreadable file becomes an empty text, which RapidJSON rejects as an empty
            // document. The benchmark then stops with an error instead of reporting a baseline
            // that skipped a file.
            const QByteArray text = files::readWholeFile(path).value_or(QByteArray());
            rapidjson::Document doc;
            doc.Parse(text.constData(), std::size_t(text.size()));
            if (doc.HasParseError())
                return state.SkipWithError("RapidJSON refused a stored file");
            bytes += text.size();
            benchmark::DoNotOptimize(doc);
        }
    }
    state.counters["files"] = double(library.storedFiles.size());
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_ReadAndParseStoredFiles)->Unit(benchmark::kMillisecond);

// From creating the screen's QML over the built list until its first frame is rendered.
void BM_LibraryFirstRenderedFrame(benchmark::State& state)
{
    const bench::BenchLibraryOnDisk& library = ::library();
    if (!library.error.isEmpty())
        return state.SkipWithError(library.error.toUtf8().constData());
    Screen screen(library.dataDir);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The component is loaded once, before the loop, so the iterations time creating the screen's
    // objects and not loading its QML.
    QQmlComponent component(&engine, TrackLibraryScene::qmlUrl());
    if (!component.isReady())
        return state.SkipWithError(component.errorString().toUtf8().constData());
    for (auto _ : state) {
        state.PauseTiming();
        auto controller = screen.controller();
        controller->InitTrackLibrary();
        auto window = std::make_unique<QQuickWindow>();
        window->resize(1280, 720);
        state.ResumeTiming();
        std::unique_ptr<QObject> root(component.createWithInitialProperties(
            {{QStringLiteral("controller"), QVariant::fromValue<QObject*>(controller.get())}}));
        auto* item = qobject_cast<QQuickItem*>(root.get());
        if (!item)
            return state.SkipWithError("the screen's QML did not load");
        // The created item has no visual parent of its own and would not be drawn without this.
        // Ownership stays with `root`.
        item->setParentItem(window->contentItem());
        item->setSize(window->size());
        QEventLoop loop;
        // Connected before show(), so that the first swapped frame cannot pass unnoticed. The
        // 10-second timer ends the wait if no frame comes, and having the loop as its context, it
        // is dropped with the loop and cannot fire into a later iteration.
        QObject::connect(window.get(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        window->show();
        loop.exec();
        state.PauseTiming();
        // The order matters: the item sits in the window and refers to the controller, so it goes
        // first and the controller last.
        root.reset();
        window.reset();
        controller.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LibraryFirstRenderedFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    // Must run before QGuiApplication is constructed, which picks its platform plugin from this
    // variable. A value already set by the user is written back unchanged.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    // Each entry names a measured benchmark, its baseline and the highest ratio wanted: with a
    // baseline of 100 ms, 200 ms is the limit. The names must match the registered functions. The
    // first-frame benchmark has no baseline and so no entry.
    return BenchRatioReporter::runAll(argc, argv,
                                      {{"BM_LibraryListBuild", "BM_ReadAndParseStoredFiles", 2.0},
                                       {"BM_LibrarySearchRefresh", "BM_ReadAndParseStoredFiles", 2.0}});
}
