// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrackPlayServices.h"

#include "core/GlobalStatics.h"
#include "engine/FileHelpers.h"
#include "storage/ColorSchemeSet.h"
#include "storage/StoredDataPaths.h"
#include "storage/TrackLibraryPlaylistJSONConfConverter.h"
#include "storage/TrackPlayJSONConfConverter.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <vector>

namespace quavolin::test {

// The loader and the players are members, so they exist before this body hands out their
// addresses. The scheme set is assigned before a scheme is chosen from it by name, and launch()
// runs once all the globals are in place.
TrackPlayServices::TrackPlayServices()
{
    platform.dataPath = dir.path();
    GlobalStatics::targAudioClipLoader = &loader;
    GlobalStatics::targAudioPlaySysController = &players;
    GlobalStatics::mainColorSchemeSet = ColorSchemeSet::builtIn();
    GlobalStatics::SetCurrColorScheme(QStringLiteral("StandardDark"));
    launch();
}

// Runs before the members are destroyed, so the globals never point at a dead loader or dead
// players. The color schemes stay set.
TrackPlayServices::~TrackPlayServices()
{
    GlobalStatics::targAudioClipLoader = nullptr;
    GlobalStatics::targAudioPlaySysController = nullptr;
}

// The controller is given pointers to this object's clock and tags, so it must be destroyed before
// this object is. Its cache lies inside the test's own folder.
std::unique_ptr<TrackPlaySysController> TrackPlayServices::makeController()
{
    return std::make_unique<TrackPlaySysController>(
        TrackPlaySysController::Services{&clock, &tags, dir.filePath(QStringLiteral("cache"))});
}

// The configuration is a copy whose name and audio location are overwritten here, so a caller can
// pass one configuration for several tracks.
QString TrackPlayServices::writeTrack(const QString& name, TrackPlayConfig config, double seconds)
{
    const QString path = dir.filePath(name + QStringLiteral(".wav"));
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
    // One float for each frame of the single channel: the default 20 seconds give 20 * 8000 =
    // 160000 samples.
    std::vector<float> samples(size_t(seconds * kSampleRate));
    // A quiet sine that advances 0.2 radians a sample, about 255 Hz at 8000 samples a second.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.1f * float(std::sin(double(i) * 0.2));
    sf_writef_float(file, samples.data(), sf_count_t(samples.size()));
    // Closing completes the WAV header, so it has to happen before anything reads the file.
    sf_close(file);

    config.targName = name;
    config.targAudioClipFileLoc = path;
    const QString text = TrackPlayJSONConfConverter::GetJSONFormStringFromTrackPlayConfig(config, true);
    EXPECT_TRUE(files::writeWholeFile(StoredDataPaths::trackConfigFile(path), text.toUtf8()));
    return path;
}

// Reads the configuration back from disk, so the entry holds what was really stored. A file that
// cannot be read or parsed is no failure here: the text falls back to an empty one and the name to
// that of a default configuration.
TrackLibraryEntryInfo TrackPlayServices::trackEntry(const QString& audioPath) const
{
    TrackLibraryEntryInfo e;
    e.mainTrackLibEntInfType = TrackLibEntInfType::Track;
    e.trackTypeTrackQVTCContent =
        files::readWholeText(StoredDataPaths::trackConfigFile(audioPath)).value_or(QString());
    e.trackTypeName = TrackPlayJSONConfConverter::ReadTrackPlayConfig(e.trackTypeTrackQVTCContent)
                          .value_or(TrackPlayConfig{})
                          .targName;
    e.trackTypeTrackAudFileLoc = audioPath;
    return e;
}

// Gives the same setlist twice, as a file and as the entry returned. The tracks must have been
// written first, because each one's configuration is read back from disk.
TrackLibraryEntryInfo TrackPlayServices::writePlaylist(const QString& name, const QStringList& audioPaths)
{
    TrackLibraryPlaylistConfig playlist = TrackLibraryPlaylistConfig::blank(name);
    playlist.targTrackFileLocPaths = audioPaths;
    const QString text =
        TrackLibraryPlaylistJSONConfConverter::GetJSONFormStringFromTrackLibraryPlaylistConfig(playlist,
                                                                                               true);
    EXPECT_TRUE(files::writeWholeFile(StoredDataPaths::playlistFile(dir.path(), name), text.toUtf8()));
    TrackLibraryEntryInfo e;
    e.mainTrackLibEntInfType = TrackLibEntInfType::Playlist;
    e.playlistTypeName = name;
    e.playlistTypePlaylistQVTPCont = text;
    e.playlistTypeAudFileLocPaths = audioPaths;
    // One configuration for each path in the same order, so an index means the same track in both
    // lists.
    for (const QString& path : audioPaths)
        e.playlistTypeTrackQVTCConts << trackEntry(path).trackTypeTrackQVTCContent;
    return e;
}

// The time is set before the step, so the frame that follows already sees t.
void TrackPlayServices::playFrame(float t)
{
    player().setTime(t);
    clock.step(kFrame);
}

} // namespace quavolin::test
