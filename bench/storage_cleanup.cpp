// SPDX-License-Identifier: GPL-3.0-or-later
// The library clean-up pass over 5,000 tracks (tiny real WAV files with configurations of
// about 8 KB) and 500 setlists of 10 tracks each, next to merely reading the bytes of the
// index, the setlist files and the track configurations. Prints the ratio (goal: at most 2).
// The set-up also checks that a pass over an unchanged library writes no file, nor one over
// the library with its music folder away.
#include "BenchLibraryOnDisk.h"
#include "BenchRatioReporter.h"
#include "engine/FileHelpers.h"
#include "storage/StoredTrackLibAccess.h"
#include "storage/TrackPlayJSONConfConverter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sndfile.h>

#include <vector>

using namespace quavolin;

namespace {

constexpr int kTracks = 5000;
constexpr int kPlaylists = 500;
constexpr int kTracksPerPlaylist = 10;

QByteArray tinyWav()
{
    const QTemporaryDir dir;
    const QString scratch = dir.filePath(QStringLiteral("scratch.wav"));
    SF_INFO info{};
    info.samplerate = 8000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(scratch).constData(), SFM_WRITE, &info);
    if (!file)
        return {};
    const std::vector<short> silence(80, 0);
    sf_write_short(file, silence.data(), sf_count_t(silence.size()));
    sf_close(file);
    return files::readWholeFile(scratch).value_or(QByteArray());
}

QByteArray trackConfig(int track)
{
    TrackPlayConfig c;
    c.targName = QStringLiteral("Track %1").arg(track);
    c.targBPM = "100";
    c.targTags = {"live"};
    c.shouldShowLyrics = c.shouldShowChords = c.shouldShowTimelineVisDivs = true;
    for (int i = 0; i < 73; ++i) {
        c.targLyricsActStrArr.append(QStringLiteral("Line %1, sung softly").arg(i));
        c.targLyricsTrigTimeArr.append(2.3f * float(i));
        c.targChordsActStrArr.append(i % 2 ? "Am" : "G7/B");
        c.targChordsTrigStartTimeArr.append(2.3f * float(i));
        c.targChordsTrigEndTimeArr.append(2.3f * float(i) + 1.7f);
    }
    return TrackPlayJSONConfConverter::GetJSONFormStringFromTrackPlayConfig(c, true).toUtf8();
}

// Built once per run, so that a pass finds nothing to change.
const bench::BenchLibraryOnDisk& library()
{
    static const bench::BenchLibraryOnDisk library({kTracks, kPlaylists, kTracksPerPlaylist, {}}, tinyWav(),
                                                   trackConfig);
    return library;
}

// Dates every file of the data directory back; true when none was written since.
class DataDirStamps
{
public:
    explicit DataDirStamps(const QString& dir) : m_dir(dir)
    {
        for (const QString& name : names()) {
            QFile file(m_dir.filePath(name));
            if (file.open(QIODevice::ReadWrite))
                file.setFileTime(kLongAgo, QFileDevice::FileModificationTime);
        }
        m_names = names();
    }

    [[nodiscard]] bool nothingWritten() const
    {
        const QStringList now = names();
        if (now != m_names)
            return false;
        for (const QString& name : now) {
            if (QFileInfo(m_dir.filePath(name)).lastModified() != kLongAgo)
                return false;
        }
        return true;
    }

private:
    [[nodiscard]] QStringList names() const
    {
        return m_dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    static inline const QDateTime kLongAgo{QDate(2001, 2, 3), QTime(4, 5, 6)};
    QDir m_dir;
    QStringList m_names;
};

void BM_CleanUpIndex(benchmark::State& state)
{
    const bench::BenchLibraryOnDisk& library = ::library();
    if (!library.error.isEmpty()) {
        state.SkipWithError(library.error.toUtf8().constData());
        return;
    }
    const StoredTrackLibAccess access(library.dataDir);
    const DataDirStamps stamps(library.dataDir);
    const auto first = access.CleanUpIndex();
    if (!first.ok || first.kept.size() != kTracks + kPlaylists) {
        state.SkipWithError("the clean-up pass lost entries of an intact library");
        return;
    }
    if (!stamps.nothingWritten()) {
        state.SkipWithError("a clean-up pass over an unchanged library wrote a file");
        return;
    }
    for (auto _ : state) {
        auto result = access.CleanUpIndex();
        benchmark::DoNotOptimize(result);
    }
    state.counters["files"] = double(library.storedFiles.size());
}
BENCHMARK(BM_CleanUpIndex)->Unit(benchmark::kMillisecond);

// The same library with its music folder renamed: every track is on a folder that is away, so
// the pass keeps all of them in the files, writes nothing and shows only the setlists.
void BM_CleanUpIndexMusicFolderAway(benchmark::State& state)
{
    const bench::BenchLibraryOnDisk& library = ::library();
    if (!library.error.isEmpty()) {
        state.SkipWithError(library.error.toUtf8().constData());
        return;
    }
    const QString music = QFileInfo(library.dataDir).absolutePath() + QStringLiteral("/music");
    const QString away = music + QStringLiteral(" (away)");
    if (!QDir().rename(music, away)) {
        state.SkipWithError("cannot rename the music folder");
        return;
    }
    const StoredTrackLibAccess access(library.dataDir);
    const DataDirStamps stamps(library.dataDir);
    const auto first = access.CleanUpIndex();
    if (!first.ok || first.kept.size() != kPlaylists || first.absentFolders.size() != 1 ||
        first.absentFolders.first().trackCount != kTracks || !stamps.nothingWritten())
        state.SkipWithError("the pass over a library whose folder is away changed it");
    else {
        for (auto _ : state) {
            auto result = access.CleanUpIndex();
            benchmark::DoNotOptimize(result);
        }
    }
    QDir().rename(away, music);
}
BENCHMARK(BM_CleanUpIndexMusicFolderAway)->Unit(benchmark::kMillisecond);

void BM_ReadStoredFileBytes(benchmark::State& state)
{
    const bench::BenchLibraryOnDisk& library = ::library();
    if (!library.error.isEmpty()) {
        state.SkipWithError(library.error.toUtf8().constData());
        return;
    }
    qint64 bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const QString& path : library.storedFiles)
            bytes += files::readWholeFile(path).value_or(QByteArray()).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["files"] = double(library.storedFiles.size());
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_ReadStoredFileBytes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return BenchRatioReporter::runAll(argc, argv, {{"BM_CleanUpIndex", "BM_ReadStoredFileBytes", 2.0}});
}
