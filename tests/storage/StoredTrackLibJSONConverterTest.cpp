// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StoredTrackLibJSONConverter.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace quavolin;

namespace {

// Checks the index's JSON form in both directions: the exact text written for a known index, and
// what is read back from well-formed and uneven texts. An index is three parallel arrays for kind,
// path and name, and one position across them makes one entry. Writing keeps that layout to the
// letter, while reading pads shorter arrays and reports that it did so. This text and oneOfEach()
// describe the same index, so a change to one needs the same change to the other.
const char* const kOneOfEachText = R"({
    "entTypes": [
        "Track",
        "Playlist"
    ],
    "trackTypeFileLocs": [
        "/storage/emulated/0/Music/song.mp3",
        ""
    ],
    "playlistTypeNames": [
        "",
        "Friday Set"
    ]
})";

// Each append fills all three arrays, with an empty string in the field its kind does not use.
// That is why the text above has an empty second path and an empty first name.
StoredTrackLibRuntimeRep oneOfEach()
{
    StoredTrackLibRuntimeRep rep;
    rep.appendTrack("/storage/emulated/0/Music/song.mp3");
    rep.appendPlaylist("Friday Set");
    return rep;
}

TEST(StoredTrackLibJSONConverterTest, WritesTheThreeArraysInOrderWithALineTerminator)
{
    // The flag decides on the final newline alone, and the rest is the same byte for byte.
    EXPECT_EQ(StoredTrackLibJSONConverter::ToJSON(oneOfEach(), true), QByteArray(kOneOfEachText) + '\n');
    EXPECT_EQ(StoredTrackLibJSONConverter::ToJSON(oneOfEach(), false), QByteArray(kOneOfEachText));
    // An empty index still has its three members, each as a closed pair of brackets on its own
    // line.
    EXPECT_EQ(StoredTrackLibJSONConverter::ToJSON({}, true),
              "{\n    \"entTypes\": [],\n    \"trackTypeFileLocs\": [],\n    \"playlistTypeNames\": []\n}\n");
}

TEST(StoredTrackLibJSONConverterTest, RoundTripKeepsOrderAndDuplicates)
{
    // The additions are what a tidying converter might change: characters that need escaping or
    // encoding, a second "Friday Set", a path differing from another only in case, and an unknown
    // kind with both fields filled. Dropping such entries is left to the clean-up pass.
    StoredTrackLibRuntimeRep rep = oneOfEach();
    rep.appendTrack(QString::fromUtf8("/Music/Ünïcode \"quoted\" \\ song.mp3"));
    rep.appendPlaylist("Friday Set");
    rep.appendTrack("/music/SONG.mp3");
    rep.append("Unknown", "x", "y");
    StoredFileReadReport report;
    const auto back = StoredTrackLibJSONConverter::FromJSON(
        QString::fromUtf8(StoredTrackLibJSONConverter::ToJSON(rep, true)), &report);
    ASSERT_TRUE(back.has_value());
    EXPECT_FALSE(report.damaged);
    EXPECT_EQ(*back, rep);
}

// One text and the index it has to read as. The three inner lists of the expected value are kinds,
// paths and names, in that order.
struct ShapeCase
{
    const char* name;
    const char* text;
    StoredTrackLibRuntimeRep expected;
    bool damaged;
};

class StoredTrackLibShapeTest : public ::testing::TestWithParam<ShapeCase>
{
};

// Damaged texts still have to give a value: damage is a flag beside the result, not an error. The
// arrays are compared one by one so that a failure names the one that differs.
TEST_P(StoredTrackLibShapeTest, ReadsUpToTheLongestArrayWithEmptyElements)
{
    StoredFileReadReport report;
    const auto rep = StoredTrackLibJSONConverter::FromJSON(GetParam().text, &report);
    ASSERT_TRUE(rep.has_value()) << report.error.toStdString();
    EXPECT_EQ(rep->entTypes, GetParam().expected.entTypes);
    EXPECT_EQ(rep->trackTypeFileLocs, GetParam().expected.trackTypeFileLocs);
    EXPECT_EQ(rep->playlistTypeNames, GetParam().expected.playlistTypeNames);
    EXPECT_EQ(report.damaged, GetParam().damaged);
    EXPECT_TRUE(report.error.isEmpty());
}

// The longest array sets the number of entries, whichever it is: lengths 1, 3 and 0 give three
// entries, two of them without a kind. An element of the wrong type becomes an empty string in its
// place, as removing it would pair later paths with the wrong kinds. Unknown members and odd
// whitespace do not count as damage, and neither do missing arrays where there are no entries at
// all.
INSTANTIATE_TEST_SUITE_P(
    Shapes, StoredTrackLibShapeTest,
    ::testing::Values(
        ShapeCase{"EmptyObject", "{}", {}, false},
        ShapeCase{"AnyWhitespace",
                  " \r\n\t{ \"entTypes\" :[ \"Track\" ] ,\"trackTypeFileLocs\":[\"/a\"],"
                  "\"playlistTypeNames\":[\"\"]}\n\n",
                  {{"Track"}, {"/a"}, {""}},
                  false},
        ShapeCase{"UnknownMembersIgnored",
                  R"({"entTypes": [], "trackTypeFileLocs": [], "playlistTypeNames": [], "version": 2})",
                  {},
                  false},
        ShapeCase{
            "ShorterPaths",
            R"({"entTypes": ["Track", "Playlist"], "trackTypeFileLocs": ["/a"], "playlistTypeNames": ["", "P"]})",
            {{"Track", "Playlist"}, {"/a", ""}, {"", "P"}},
            true},
        ShapeCase{
            "LongestIsNotTheKinds",
            R"({"entTypes": ["Track"], "trackTypeFileLocs": ["/a", "/b", "/c"], "playlistTypeNames": []})",
            {{"Track", "", ""}, {"/a", "/b", "/c"}, {"", "", ""}},
            true},
        ShapeCase{"MissingArrayWithEntries",
                  R"({"entTypes": ["Playlist"], "playlistTypeNames": ["P"]})",
                  {{"Playlist"}, {""}, {"P"}},
                  true},
        ShapeCase{"ArrayOfTheWrongType",
                  R"({"entTypes": "Track", "trackTypeFileLocs": ["/a"], "playlistTypeNames": [""]})",
                  {{""}, {"/a"}, {""}},
                  true},
        ShapeCase{"ElementOfTheWrongTypeKeepsItsPlace",
                  R"({"entTypes": ["Track", 1, "Track"], "trackTypeFileLocs": ["/a", "/b", null],
                      "playlistTypeNames": ["", "", ""]})",
                  {{"Track", "", "Track"}, {"/a", "/b", ""}, {"", "", ""}},
                  true}),
    [](const auto& info) { return info.param.name; });

} // namespace
