// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/TrackLibraryPlaylistJSONConfConverter.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace quavolin;

namespace {

using Converter = TrackLibraryPlaylistJSONConfConverter;

// Checks the playlist format both ways: the exact text written, and what is made of texts that are
// whole, lack members or hold values of the wrong type. This function supplies the record whose
// written form is kFridaySetText; other tests alter it or begin with raw JSON. A text can be read
// straight to a config or to the file form in between, and the report tells damaged values from
// members that are just absent.
TrackLibraryPlaylistConfig fridaySet()
{
    TrackLibraryPlaylistConfig p = TrackLibraryPlaylistConfig::blank("Friday Set");
    p.targTags = {"live"};
    p.targTrackFileLocPaths = {"/storage/emulated/0/Music/song.mp3", "/storage/emulated/0/Music/other.wav"};
    return p;
}

// As a playlist file written by the app reads, without a final line terminator.
const char* const kFridaySetText = R"({
    "targNameStringText": "Friday Set",
    "targTagsStringTexts": [
        "live"
    ],
    "shouldUseThumbBackIntBinBool": 0,
    "shouldUseThumbMainIntBinBool": 0,
    "targThumbBackFileLocStringText": "",
    "targThumbMainFileLocStringText": "",
    "targTrackFileLocPathsStringTexts": [
        "/storage/emulated/0/Music/song.mp3",
        "/storage/emulated/0/Music/other.wav"
    ],
    "targTrackNamesStringTexts": [],
    "savedFileSpecSrcAppVerInfo": "0"
})";

TEST(TrackLibraryPlaylistJSONConfConverterTest, WritesEveryMemberInFileOrderPrettyPrinted)
{
    // The whole text is compared, so the order of members, the indentation and the missing final
    // newline are all part of the format.
    EXPECT_EQ(Converter::GetJSONFormStringFromTrackLibraryPlaylistConfig(fridaySet(), true),
              QString::fromUtf8(kFridaySetText));
}

TEST(TrackLibraryPlaylistJSONConfConverterTest, RoundTripKeepsEveryValue)
{
    TrackLibraryPlaylistConfig p = fridaySet();
    // Empty tags at both ends must survive; a reader that dropped empty elements would give back
    // one tag instead of three.
    p.targTags = {"", "a", ""};
    p.shouldUseThumbBack = true;
    p.shouldUseThumbMain = true;
    p.targThumbBackFileLoc = "/img/b.jpg";
    p.targThumbMainFileLoc = QString::fromUtf8("/img/ünï ☃.jpg");
    // The same track may be played twice.
    p.targTrackFileLocPaths = {"/m/a.mp3", "/m/b.ogg", "/m/a.mp3"};
    for (const bool pretty : {true, false}) {
        StoredFileReadReport report;
        const auto back = Converter::ReadTrackLibraryPlaylistConfig(
            Converter::GetJSONFormStringFromTrackLibraryPlaylistConfig(p, pretty), &report);
        ASSERT_TRUE(back.has_value()) << report.error.toStdString();
        EXPECT_FALSE(report.damaged);
        EXPECT_EQ(*back, p);
    }
}

TEST(TrackLibraryPlaylistJSONConfConverterTest, StoredVersionAndTrackNamesAreReadButNeverSurfaced)
{
    const QString text = R"({"targNameStringText": "Set", "targTrackFileLocPathsStringTexts": ["/m/a.mp3"],
        "targTrackNamesStringTexts": ["Song A"], "savedFileSpecSrcAppVerInfo": "7.3"})";
    StoredFileReadReport report;
    const auto form = Converter::GetTrackLibraryPlaylistConfigJSONFormAltFromString(text, &report);
    ASSERT_TRUE(form.has_value());
    EXPECT_FALSE(report.damaged);
    // The stored "7.3" is already replaced by "0" in the file form, while the track names are
    // still kept there.
    EXPECT_EQ(form->savedFileSpecSrcAppVerInfo, "0");
    EXPECT_EQ(form->targTrackNamesStringTexts, QStringList({"Song A"}));

    // The config has no place for the track names, so going through it and back writes an empty
    // array for them.
    const QString rewritten = Converter::GetJSONFormStringFromTrackLibraryPlaylistConfig(
        Converter::GetTrackLibraryPlaylistConfigFromJSONFormAlt(*form), false);
    EXPECT_TRUE(rewritten.contains(R"("targTrackNamesStringTexts":[],"savedFileSpecSrcAppVerInfo":"0"})"))
        << rewritten.toStdString();
}

TEST(TrackLibraryPlaylistJSONConfConverterTest, FlagsAreTrueOnlyForOneAndWrittenBackAsZero)
{
    const auto p = Converter::ReadTrackLibraryPlaylistConfig(
        R"({"shouldUseThumbBackIntBinBool": 2, "shouldUseThumbMainIntBinBool": -1})");
    ASSERT_TRUE(p.has_value());
    EXPECT_FALSE(p->shouldUseThumbBack);
    EXPECT_FALSE(p->shouldUseThumbMain);
    // 2 and -1 became false on reading, so the stored numbers are lost and 0 is written for both.
    EXPECT_TRUE(Converter::GetJSONFormStringFromTrackLibraryPlaylistConfig(*p, false).contains(
        R"("shouldUseThumbBackIntBinBool":0,"shouldUseThumbMainIntBinBool":0,)"));
}

TEST(TrackLibraryPlaylistJSONConfConverterTest, ValuesOfTheWrongTypeReadAsMissingAndMarkTheReadDamaged)
{
    StoredFileReadReport report;
    const auto p = Converter::ReadTrackLibraryPlaylistConfig(
        R"({"targNameStringText": ["Set"], "targTagsStringTexts": "live",
            "shouldUseThumbMainIntBinBool": "1", "targThumbMainFileLocStringText": "/img/m.jpg",
            "targTrackFileLocPathsStringTexts": ["/m/a.mp3", 17, "/m/b.mp3"]})",
        &report);
    // A wrong type does not fail the read. A caller learns of the lost values only from the
    // report.
    ASSERT_TRUE(p.has_value());
    EXPECT_TRUE(report.damaged);
    EXPECT_EQ(p->targName, "");
    EXPECT_TRUE(p->targTags.isEmpty());
    // The text "1" is not converted to the number 1, so the flag stays false.
    EXPECT_FALSE(p->shouldUseThumbMain);
    EXPECT_EQ(p->targThumbMainFileLoc, "/img/m.jpg");
    // 17 turns into an empty path instead of being removed, so "/m/b.mp3" stays the third entry.
    EXPECT_EQ(p->targTrackFileLocPaths, QStringList({"/m/a.mp3", "", "/m/b.mp3"}));
}

TEST(TrackLibraryPlaylistJSONConfConverterTest, AMissingMemberReadsEmptyWithoutDamage)
{
    StoredFileReadReport report;
    const auto p =
        Converter::ReadTrackLibraryPlaylistConfig(R"({"targNameStringText": "Set", "extra": 1})", &report);
    ASSERT_TRUE(p.has_value());
    EXPECT_FALSE(report.damaged);
    // What the text does not name must equal a default-built record, and the unknown member
    // "extra" leaves no trace.
    TrackLibraryPlaylistConfig expected;
    expected.targName = "Set";
    EXPECT_EQ(*p, expected);
}

} // namespace
