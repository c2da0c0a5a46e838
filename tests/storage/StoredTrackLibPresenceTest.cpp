// SPDX-License-Identifier: GPL-3.0-or-later
// When a track whose files are missing is forgotten, and when only its folder is away.
#include "storage/StoredTrackLibPresence.h"
#include "LibraryFolder.h"
#include "QtPrinters.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace quavolin;
using State = StoredTrackLibPresence::State;

namespace {

// Checks how StoredTrackLibPresence sorts a track path into present, gone or on an absent folder,
// and which missing folder it names. Each row runs against a fresh LibraryFolder holding one
// complete track and one whose settings file has been removed. One presence object then answers
// both questions about the same path.
struct PresenceCase
{
    const char* name;
    // Under the fixture's folder unless `absolute` is false.
    const char* path;
    bool absolute;
    State state;
    // The top-most missing folder, under the fixture's folder; "" for none.
    const char* absentFolder;
};

class StoredTrackLibPresenceTest : public ::testing::TestWithParam<PresenceCase>
{
protected:
    StoredTrackLibPresenceTest()
    {
        folder.addTrack("here.mp3");
        const QString noConfig = folder.addTrack("no-config.mp3");
        // Takes only the settings file away, so this track counts as gone although its folder is
        // there.
        QFile::remove(noConfig + ".qvtc");
    }

    [[nodiscard]] QString underRoot(const char* relative) const
    {
        // An empty text gives an empty QString rather than the root itself, as the rows without an
        // absent folder expect; "drive" gives the root followed by "/drive".
        return *relative ? folder.root() + '/' + QString::fromUtf8(relative) : QString();
    }

    LibraryFolder folder;
};

TEST_P(StoredTrackLibPresenceTest, TellsAGoneFileFromAFolderThatIsAway)
{
    const PresenceCase& c = GetParam();
    // A relative path goes in as it stands: "song.mp3" names no folder that could be away, so it
    // is gone.
    const QString path = c.absolute ? underRoot(c.path) : QString::fromUtf8(c.path);
    StoredTrackLibPresence presence;
    EXPECT_EQ(presence.of(path), c.state);
    EXPECT_EQ(presence.absentFolderOf(path), underRoot(c.absentFolder));
}

INSTANTIATE_TEST_SUITE_P(
    Storage, StoredTrackLibPresenceTest,
    ::testing::Values(
        PresenceCase{"Present", "music/here.mp3", true, State::Present, ""},
        PresenceCase{"DeletedFromItsFolder", "music/gone.mp3", true, State::Gone, ""},
        PresenceCase{"ConfigurationDeleted", "music/no-config.mp3", true, State::Gone, ""},
        PresenceCase{"SubFolderAway", "music/live/song.mp3", true, State::OnAbsentFolder, "music/live"},
        PresenceCase{"DriveAway", "drive/Music/Band/song.mp3", true, State::OnAbsentFolder, "drive"},
        PresenceCase{"NoFolderNamed", "song.mp3", false, State::Gone, ""},
        PresenceCase{"EmptyPath", "", false, State::Gone, ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
