// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FolderChoiDialogStub.h"
#include "core/LibraryFiles.h"
#include "pickers/QuickTrackLibReceiverStub.h"
#include "support/ConfigurablePlatform.h"

#include "core/GenLoadOvController.h"
#include "core/GlobalStatics.h"
#include "core/NoticeController.h"
#include "core/SceneChangeContTypes.h"
#include "core/TrackLibRunView.h"
#include "engine/FileHelpers.h"
#include "engine/FrameClock.h"
#include "engine/Tags.h"
#include "pickers/QuickTrackLibController.h"
#include "storage/StoredDataPaths.h"
#include "storage/TrackLibraryPlaylistJSONConfConverter.h"

#include <QAbstractItemModelTester>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace quavolin::test {

// The fixture's folder, a base so that it is there before the library files in it.
struct QuickTrackLibFolder
{
    // QuickTrackLibFolder is listed before LibraryFiles among the fixture's bases, so the folder
    // exists when LibraryFiles(dir.path()) runs. It is removed last, after the members and
    // LibraryFiles are gone.
    QTemporaryDir dir;
};

// A library with an empty index, the overlay and the picker.
class QuickTrackLibFixture : public ::testing::Test, public QuickTrackLibFolder, public LibraryFiles
{
protected:
    QuickTrackLibFixture() : LibraryFiles(dir.path())
    {
        // The code under test reaches the platform and the overlay through these globals, so both
        // are set before a test body can open the picker.
        platform.dataPath = dataDir();
        GlobalStatics::targPlatform = &platform;
        GlobalStatics::targGenLoadOvCont = &overlay;
        writeIndex({});
        // The tester follows the model's signals for the whole test. In Fatal mode a broken model
        // rule, such as a row count that does not match the inserted rows, ends the process
        // instead of failing one expectation.
        tester = std::make_unique<QAbstractItemModelTester>(
            picker.entries(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    ~QuickTrackLibFixture() override
    {
        // These globals outlive the fixture and point at its members, so they are cleared before
        // the members go.
        GlobalStatics::targPlatform = nullptr;
        GlobalStatics::targGenLoadOvCont = nullptr;
    }

    // The file names of a setlist's tracks, in order.
    [[nodiscard]] Strings playlistTracks(const QString& name) const
    {
        const auto text = files::readWholeText(StoredDataPaths::playlistFile(dataDir(), name));
        // An unreadable file skips the conversion. Either way a missing value is recorded as a
        // failure and the loop runs over an empty list, so the caller gets no names.
        const auto p = text ? TrackLibraryPlaylistJSONConfConverter::ReadTrackLibraryPlaylistConfig(*text)
                            : std::nullopt;
        EXPECT_TRUE(p.has_value()) << name.toStdString();
        Strings out;
        for (const QString& path : p ? p->targTrackFileLocPaths : QStringList())
            out.push_back(QFileInfo(path).fileName().toStdString());
        return out;
    }
    // The index as written: tracks by file name, setlists as "Playlist:" + name.
    [[nodiscard]] Strings indexNames() const
    {
        const StoredTrackLibRuntimeRep rep = index();
        Strings out;
        // The index keeps parallel lists: position i holds the kind, the file and the setlist name
        // of one entry, and the kind decides which of the two is read.
        for (qsizetype i = 0; i < rep.size(); ++i) {
            out.push_back(rep.entTypes[i] == StoredTrackLibRuntimeRep::trackKind()
                              ? QFileInfo(rep.trackTypeFileLocs[i]).fileName().toStdString()
                              : "Playlist:" + rep.playlistTypeNames[i].toStdString());
        }
        return out;
    }

    void step(int frames = 1)
    {
        // Time moves only by these calls: step(3) advances the clock by three frames of 1/60 s,
        // 0.05 s in all.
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
        // Nothing is registered by default, so a test that expects a delivery calls this first.
        // The one stub implements both receiver interfaces and can stand under either scene's tag.
        tags.add(SceneNames::controllerTag(sceneName), &receiver);
    }

    // The order of these members matters: the overlay takes the clock, the run view takes the
    // platform, notice and dialog, and the picker takes the clock, tags and run view. The tester
    // comes last so that it is destroyed while the picker's model still exists.
    ConfigurablePlatform platform;
    FrameClock clock;
    Tags tags;
    GenLoadOvController overlay{clock, nullptr};
    QuickTrackLibReceiverStub receiver;
    NoticeController notice;
    FolderChoiDialogStub folderDialog;
    TrackLibRunView libRunView{{platform, &notice, &folderDialog}};
    QuickTrackLibController picker{{&clock, &tags, libRunView}};
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace quavolin::test
