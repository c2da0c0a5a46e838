// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pickers/QuickTrackLibReceiverStub.h"
#include "support/ConfigurablePlatform.h"

#include "core/GenLoadOvController.h"
#include "core/GlobalStatics.h"
#include "core/SceneChangeContTypes.h"
#include "engine/FileHelpers.h"
#include "engine/FrameClock.h"
#include "engine/Tags.h"
#include "pickers/QuickTrackLibController.h"
#include "storage/StoredDataPaths.h"
#include "storage/StoredTrackLibJSONConverter.h"
#include "storage/TrackLibraryPlaylistJSONConfConverter.h"
#include "storage/TrackPlayJSONConfConverter.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace quavolin::test {

// A data folder with an index, a music folder for the tracks, the overlay and the picker.
class QuickTrackLibFixture : public ::testing::Test
{
protected:
    QuickTrackLibFixture()
    {
        QDir(dir.path()).mkpath(QStringLiteral("data"));
        QDir(dir.path()).mkpath(QStringLiteral("music"));
        platform.dataPath = dataDir();
        GlobalStatics::targPlatform = &platform;
        GlobalStatics::targGenLoadOvCont = &overlay;
        writeIndex({});
        tester = std::make_unique<QAbstractItemModelTester>(
            picker.entries(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    ~QuickTrackLibFixture() override
    {
        GlobalStatics::targPlatform = nullptr;
        GlobalStatics::targGenLoadOvCont = nullptr;
    }

    [[nodiscard]] QString dataDir() const { return dir.filePath(QStringLiteral("data")); }
    [[nodiscard]] QString musicPath(const QString& fileName) const
    {
        return dir.filePath(QStringLiteral("music/") + fileName);
    }
    // An audio placeholder and its configuration beside it; the audio path.
    QString addTrack(const QString& fileName, const QString& name)
    {
        TrackPlayConfig config;
        config.targName = name;
        const QString path = musicPath(fileName);
        EXPECT_TRUE(files::writeWholeFile(path, QByteArrayLiteral("RIFF")));
        const QString text = TrackPlayJSONConfConverter::GetJSONFormStringFromTrackPlayConfig(config, true);
        EXPECT_TRUE(files::writeWholeFile(StoredDataPaths::trackConfigFile(path), text.toUtf8()));
        return path;
    }
    void writePlaylist(const QString& name, const QStringList& tracks)
    {
        TrackLibraryPlaylistConfig p = TrackLibraryPlaylistConfig::blank(name);
        p.targTrackFileLocPaths = tracks;
        const QString text =
            TrackLibraryPlaylistJSONConfConverter::GetJSONFormStringFromTrackLibraryPlaylistConfig(p, true);
        EXPECT_TRUE(files::writeWholeFile(StoredDataPaths::playlistFile(dataDir(), name), text.toUtf8()));
    }
    // The file names of a setlist's tracks, in order.
    [[nodiscard]] Strings playlistTracks(const QString& name) const
    {
        const auto text = files::readWholeText(StoredDataPaths::playlistFile(dataDir(), name));
        const auto p = text ? TrackLibraryPlaylistJSONConfConverter::ReadTrackLibraryPlaylistConfig(*text)
                            : std::nullopt;
        EXPECT_TRUE(p.has_value()) << name.toStdString();
        Strings out;
        for (const QString& path : p ? p->targTrackFileLocPaths : QStringList())
            out.push_back(QFileInfo(path).fileName().toStdString());
        return out;
    }
    // Each entry: a track's audio path, or "Playlist:" + a setlist's name.
    void writeIndex(const QStringList& entries) const
    {
        const QString playlistPrefix = QStringLiteral("Playlist:");
        StoredTrackLibRuntimeRep rep;
        for (const QString& e : entries) {
            if (e.startsWith(playlistPrefix))
                rep.appendPlaylist(e.mid(playlistPrefix.size()));
            else
                rep.appendTrack(e);
        }
        EXPECT_TRUE(files::writeWholeFile(StoredDataPaths::indexFileForCreation(dataDir()),
                                          StoredTrackLibJSONConverter::ToJSON(rep, true)));
    }
    // The index as written: tracks by file name, setlists as "Playlist:" + name.
    [[nodiscard]] Strings index() const
    {
        const auto text = files::readWholeText(StoredDataPaths::indexFileForCreation(dataDir()));
        const auto rep = text ? StoredTrackLibJSONConverter::FromJSON(*text) : std::nullopt;
        EXPECT_TRUE(rep.has_value());
        Strings out;
        for (qsizetype i = 0; rep && i < rep->size(); ++i) {
            out.push_back(rep->entTypes[i] == StoredTrackLibRuntimeRep::trackKind()
                              ? QFileInfo(rep->trackTypeFileLocs[i]).fileName().toStdString()
                              : "Playlist:" + rep->playlistTypeNames[i].toStdString());
        }
        return out;
    }

    void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            clock.step(1.f / 60);
    }
    void open(QuickTrackLibContTargEntryType type = QuickTrackLibContTargEntryType::OnlyTrack,
              QuickTrackLibContTargEntryDest dest = QuickTrackLibContTargEntryDest::ContWizardSetCreaChoi,
              QuickTrackLibContTargReqOrigin origin = QuickTrackLibContTargReqOrigin::ContWizard)
    {
        picker.InitQuickTrackLib(type, dest, origin);
        step();
    }
    // The rows by name, with a "*" on the chosen one.
    [[nodiscard]] Strings listed()
    {
        Strings out;
        for (const auto& r : picker.entries()->rows())
            out.push_back(r.name.toStdString() + (r.isChosen ? "*" : ""));
        return out;
    }
    void tap(int row)
    {
        picker.ChooseEntry(row);
        step();
    }
    void search(const QString& term)
    {
        picker.UpdateEntryListUIRep(term);
        step();
    }
    void registerReceiver(const QString& sceneName)
    {
        tags.add(SceneNames::controllerTag(sceneName), &receiver);
    }

    QTemporaryDir dir;
    ConfigurablePlatform platform;
    FrameClock clock;
    Tags tags;
    GenLoadOvController overlay{clock, nullptr};
    QuickTrackLibReceiverStub receiver;
    QuickTrackLibController picker{{&clock, &tags}};
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace quavolin::test
