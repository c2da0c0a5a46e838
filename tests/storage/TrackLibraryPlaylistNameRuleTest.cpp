// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/TrackLibraryPlaylistNameRule.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace quavolin;

namespace {

// "QuavolinTrackPlaylist_" and ".qvtp" take 27 of the 255 bytes a file name may have.
constexpr int kLongestName = 255 - 27;

// Checks which playlist names are accepted, first by themselves and then against an index of
// existing playlists. Both suites use this row type: one passes the name to Check, the other to
// CheckNew with a small index, and both compare the verdict and ask Explanation for its text. The
// name becomes part of a file name, so the rows turn on separators, the NUL character and the
// length in bytes.
struct NameCase
{
    const char* name;
    QString playlistName;
    PlaylistNameVerdict verdict;
};

// GoogleTest finds this by argument-dependent lookup when it prints a row; without it, a failing
// test would show the raw bytes of the struct.
void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

class TrackLibraryPlaylistNameRuleTest : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(TrackLibraryPlaylistNameRuleTest, AcceptsOnlyNamesThatStayOneFileName)
{
    const PlaylistNameVerdict verdict = TrackLibraryPlaylistNameRule::Check(GetParam().playlistName);
    EXPECT_EQ(verdict, GetParam().verdict);
    // Ties text to verdict: an accepted name has no explanation, and each refusal has one.
    EXPECT_EQ(TrackLibraryPlaylistNameRule::Explanation(verdict, GetParam().playlistName).isEmpty(),
              verdict == PlaylistNameVerdict::Accepted);
}

// kLongestName is 228, so the limit is reached by 228 ASCII letters, 114 two-byte letters or 57
// four-byte symbols, and one more "x" makes 229 bytes. Those 57 symbols are only 114 UTF-16 units,
// so a check of QString's size() would miss the limit. The row names become part of the test names
// and must be unique, without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Names, TrackLibraryPlaylistNameRuleTest,
    ::testing::Values(
        NameCase{"Plain", "Friday Set", PlaylistNameVerdict::Accepted},
        NameCase{"Unicode", QString::fromUtf8("Grüße ♪ 🎸"), PlaylistNameVerdict::Accepted},
        NameCase{"DotsAndPunctuation", "..:*?<>|\"", PlaylistNameVerdict::Accepted},
        NameCase{"Slash", "a/b", PlaylistNameVerdict::HasPathSeparator},
        NameCase{"LeadingSlash", "/etc", PlaylistNameVerdict::HasPathSeparator},
        NameCase{"ParentDirectory", "../x", PlaylistNameVerdict::HasPathSeparator},
        NameCase{"Backslash", "a\\b", PlaylistNameVerdict::HasPathSeparator},
        NameCase{"Nul", QString("a") + QChar(0) + "b", PlaylistNameVerdict::HasNulCharacter},
        NameCase{"OnlyNul", QString(QChar(0)), PlaylistNameVerdict::HasNulCharacter},
        NameCase{"LongestAscii", QString(kLongestName, 'x'), PlaylistNameVerdict::Accepted},
        NameCase{"OneByteTooLong", QString(kLongestName + 1, 'x'), PlaylistNameVerdict::TooLong},
        // Two bytes each in UTF-8, one UTF-16 unit each: the limit counts bytes.
        NameCase{"LongestTwoByte", QString(kLongestName / 2, QChar(0xE9)), PlaylistNameVerdict::Accepted},
        NameCase{"TwoByteTooLong", QString(kLongestName / 2, QChar(0xE9)) + "x",
                 PlaylistNameVerdict::TooLong},
        // Four bytes each, two UTF-16 units each.
        NameCase{"LongestFourByte", QString::fromUtf8("🎸").repeated(kLongestName / 4),
                 PlaylistNameVerdict::Accepted},
        NameCase{"FourByteTooLong", QString::fromUtf8("🎸").repeated(kLongestName / 4) + "x",
                 PlaylistNameVerdict::TooLong}),
    [](const auto& info) { return info.param.name; });

// A suite of its own, because a test runs with all rows given to its fixture, and these verdicts
// hold only against the index built below.
class TrackLibraryPlaylistNewNameTest : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(TrackLibraryPlaylistNewNameTest, RefusesANameAnotherSetlistHasAndSaysWhich)
{
    StoredTrackLibRuntimeRep index;
    // The track entry is needed by the row with the empty name; the second playlist shows that the
    // search goes past the first.
    index.appendTrack("/music/a.wav");
    index.appendPlaylist("Friday Set");
    index.appendPlaylist("Acoustic");
    const PlaylistNameVerdict verdict =
        TrackLibraryPlaylistNameRule::CheckNew(GetParam().playlistName, index);
    EXPECT_EQ(verdict, GetParam().verdict);
    const QString why = TrackLibraryPlaylistNameRule::Explanation(verdict, GetParam().playlistName);
    if (verdict == PlaylistNameVerdict::AlreadyTaken) {
        // The message has to repeat the name exactly as given, between curly quotation marks.
        EXPECT_TRUE(
            why.contains(QStringLiteral("\u201C") + GetParam().playlistName + QStringLiteral("\u201D")))
            << why.toStdString();
    }
}

// Names are compared exactly, so another case or a space at the end makes a new name. "a/b" is not
// in the index and is still refused: CheckNew applies the file name rules too.
INSTANTIATE_TEST_SUITE_P(
    AgainstAnIndex, TrackLibraryPlaylistNewNameTest,
    ::testing::Values(NameCase{"Taken", "Friday Set", PlaylistNameVerdict::AlreadyTaken},
                      NameCase{"TakenBySecond", "Acoustic", PlaylistNameVerdict::AlreadyTaken},
                      NameCase{"DiffersInCase", "friday set", PlaylistNameVerdict::Accepted},
                      NameCase{"TrailingSpace", "Friday Set ", PlaylistNameVerdict::Accepted},
                      // A track entry's empty setlist name is no setlist.
                      NameCase{"EmptyLikeATrackEntry", "", PlaylistNameVerdict::Accepted},
                      NameCase{"NewButUnfit", "a/b", PlaylistNameVerdict::HasPathSeparator}),
    [](const auto& info) { return info.param.name; });

} // namespace
