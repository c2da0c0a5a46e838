// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrackPlayServices.h"

#include "core/GlobalStatics.h"
#include "engine/FileHelpers.h"
#include "storage/ColorSchemeSet.h"
#include "storage/StoredDataPaths.h"
#include "storage/TrackLibraryPlaylistJSONConfConverter.h"
#include "storage/TrackPlayJSONConfConverter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <cmath>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <vector>

namespace quavolin::test {

TrackPlayServices::TrackPlayServices()
{
    platform.dataPath = dir.path();
    GlobalStatics::targPlatform = &platform;
    GlobalStatics::currActStorAppSettRuntRep = {};
    GlobalStatics::targAudioClipLoader = &loader;
    GlobalStatics::targAudioPlaySysController = &players;
    GlobalStatics::targGenLoadOvCont = &overlay;
    GlobalStatics::targNoticeController = &notice;
    GlobalStatics::targSceneChangeController = &nav;
    GlobalStatics::mainColorSchemeSet = ColorSchemeSet::builtIn();
    GlobalStatics::SetCurrColorScheme(QStringLiteral("StandardDark"));

    // The library is the first screen, as after any launch.
    nav.initSceneLoadFinAllow = true;
    nav.LoadInitScene(true);
    static_cast<void>(arrival());
}

TrackPlayServices::~TrackPlayServices()
{
    GlobalStatics::targPlatform = nullptr;
    GlobalStatics::targAudioClipLoader = nullptr;
    GlobalStatics::targAudioPlaySysController = nullptr;
    GlobalStatics::targGenLoadOvCont = nullptr;
    GlobalStatics::targNoticeController = nullptr;
    GlobalStatics::targSceneChangeController = nullptr;
}

std::unique_ptr<TrackPlaySysController> TrackPlayServices::makeController()
{
    return std::make_unique<TrackPlaySysController>(
        TrackPlaySysController::Services{&clock, &tags, dir.filePath(QStringLiteral("cache"))});
}

QString TrackPlayServices::writeTrack(const QString& name, TrackPlayConfig config, double seconds)
{
    const QString path = dir.filePath(name + QStringLiteral(".wav"));
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
    std::vector<float> samples(size_t(seconds * kSampleRate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.1f * float(std::sin(double(i) * 0.2));
    sf_writef_float(file, samples.data(), sf_count_t(samples.size()));
    sf_close(file);

    config.targName = name;
    config.targAudioClipFileLoc = path;
    const QString text = TrackPlayJSONConfConverter::GetJSONFormStringFromTrackPlayConfig(config, true);
    EXPECT_TRUE(files::writeWholeFile(StoredDataPaths::trackConfigFile(path), text.toUtf8()));
    return path;
}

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
    for (const QString& path : audioPaths)
        e.playlistTypeTrackQVTCConts << trackEntry(path).trackTypeTrackQVTCContent;
    return e;
}

void TrackPlayServices::step(int frames)
{
    for (int i = 0; i < frames; ++i)
        clock.step(kFrame);
}

bool TrackPlayServices::stepUntil(const std::function<bool()>& done, double seconds)
{
    QDeadlineTimer deadline(qint64(seconds * 1000));
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        clock.step(kFrame);
    }
    return done();
}

void TrackPlayServices::playFrame(float t)
{
    player().setTime(t);
    clock.step(kFrame);
}

TrackPlayServices::Arrival TrackPlayServices::arrival()
{
    if (nav.mainState() == SceneChangeContState::Idle)
        return {};
    for (int i = 0; i < 1000 && nav.mainState() != SceneChangeContState::Idle; ++i)
        clock.step(kFrame);
    const fakes::FakeScreen* screen = scenes.screen(nav.lastLoadedSceneName());
    return {nav.lastLoadedSceneName(), screen ? screen->calls : QStringList()};
}

} // namespace quavolin::test
