// SPDX-License-Identifier: GPL-3.0-or-later
// How an entry becomes a row: the tempo-and-key group, tags within the layout's limit,
// colour tags, and what the search finds.
#include "QtPrinters.h"

#include "library/TrackLibraryColorTag.h"
#include "library/TrackLibraryRowRules.h"

#include <gtest/gtest.h>

using namespace quavolin;

namespace {

// Builds library entries in memory, hands them to the row rules, the colour tag parser and the
// search, and compares the plain values that come back, so no window and no music file is needed.
// Most rules are checked through tables: a case struct holds the input with the expected result, a
// parameterised test runs one case, and the instantiation below it lists the cases. The two
// builders fill in what a row needs and leave the other fields at their defaults. No test changes
// anything another one reads, so they can run in any order.
TrackLibraryEntryInfo track(const QString& name, const QString& bpm, const QString& key,
                            const QStringList& tags = {})
{
    TrackLibraryEntryInfo e;
    e.trackTypeName = name;
    e.trackTypeDescBPM = bpm;
    e.trackTypeDescKey = key;
    e.trackTypeDescTags = tags;
    return e;
}

// Unlike track(), this sets the entry's type, because its name, tags and paths go into the
// playlist fields. The paths are made up, since the row needs just their number: 12 tracks give
// /music/0.wav to /music/11.wav, and 0 would give an empty list.
TrackLibraryEntryInfo playlist(const QString& name, int tracks, const QStringList& tags = {})
{
    TrackLibraryEntryInfo e;
    e.mainTrackLibEntInfType = TrackLibEntInfType::Playlist;
    e.playlistTypeName = name;
    e.playlistTypeDescTags = tags;
    for (int i = 0; i < tracks; ++i)
        e.playlistTypeAudFileLocPaths << QStringLiteral("/music/%1.wav").arg(i);
    return e;
}

// ---- Tempo and key -------------------------------------------------------------------------

struct TempoKeyCase
{
    const char* bpm;
    const char* key;
    bool groupShown;
    const char* tempoText;
    bool tempoShown;
    bool decorationShown;
    bool keyShown;
    bool kindLabelShown;
};

class TempoAndKey : public ::testing::TestWithParam<TempoKeyCase>
{
};

TEST_P(TempoAndKey, ShowOnlyWhatTheTrackHas)
{
    const TempoKeyCase& c = GetParam();
    const TrackLibraryRow row = TrackLibraryRowRules::trackRow(track("Song", c.bpm, c.key), 0, false);
    EXPECT_EQ(row.isTempoKeyGroupShown, c.groupShown);
    EXPECT_EQ(row.tempoText, QString::fromUtf8(c.tempoText));
    // Inside a hidden group the flags of the parts make no difference to what is seen, so they are
    // left open there. The tempo text is compared either way and has to be empty for a tempo of
    // "0".
    if (c.groupShown) {
        EXPECT_EQ(row.isTempoTextShown, c.tempoShown);
        EXPECT_EQ(row.isTempoDecorationShown, c.decorationShown);
        EXPECT_EQ(row.isKeyTextShown, c.keyShown);
    }
    // The kind label stands in for the group: in every case of the table one of the two shows and
    // the other does not, so a track with neither tempo nor key still says "Track". A hidden label
    // must have no text either.
    EXPECT_EQ(row.isKindLabelShown, c.kindLabelShown);
    EXPECT_EQ(row.kindLabelText, c.kindLabelShown ? QStringLiteral("Track") : QString());
    EXPECT_TRUE(row.isTrackMarkerShown);
    EXPECT_FALSE(row.isPlaylistMarkerShown);
    EXPECT_FALSE(row.isCountShown);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TempoAndKey,
    ::testing::Values(TempoKeyCase{"0", "", false, "", false, false, false, true},
                      TempoKeyCase{"120", "", true, "120 BPM", true, false, false, false},
                      TempoKeyCase{"0", "D Minor", true, "", false, true, true, false},
                      TempoKeyCase{"96.5", "E Major", true, "96.5 BPM", true, true, true, false},
                      // A tempo that is not a number counts as none.
                      TempoKeyCase{"fast", "", false, "", false, false, false, true},
                      TempoKeyCase{"-10", "", false, "", false, false, false, true}));

// One track is the case that matters: it pins "1 Tracks", so a singular form added to the rules
// would fail here.
TEST(PlaylistRow, CountsItsTracksAlwaysInThePlural)
{
    EXPECT_EQ(TrackLibraryRowRules::playlistRow(playlist("Set", 1), 0, false).countText, "1 Tracks");
    const TrackLibraryRow row = TrackLibraryRowRules::playlistRow(playlist("Set", 12), 0, false);
    EXPECT_EQ(row.countText, "12 Tracks");
    EXPECT_TRUE(row.isCountShown);
    EXPECT_FALSE(row.isTempoKeyGroupShown);
    EXPECT_TRUE(row.isPlaylistMarkerShown);
    EXPECT_FALSE(row.isTrackMarkerShown);
}

TEST(Stripes, FollowTheEntryIndexAndGiveWayToABackgroundThumbnail)
{
    EXPECT_TRUE(TrackLibraryRowRules::trackRow(track("A", "0", ""), 4, false).isEvenBackShown);
    EXPECT_TRUE(TrackLibraryRowRules::trackRow(track("A", "0", ""), 5, false).isOddBackShown);
    // Index 2 would get the even stripe, so both stripes being off can come only from the
    // thumbnail flag. The test sets no picture, which shows that the flag alone decides.
    TrackLibraryEntryInfo withBack = playlist("Set", 2);
    withBack.playlistTypeShouldShowThumbBack = true;
    const TrackLibraryRow row = TrackLibraryRowRules::playlistRow(withBack, 2, false);
    EXPECT_FALSE(row.isEvenBackShown);
    EXPECT_FALSE(row.isOddBackShown);
    EXPECT_TRUE(row.isBackThumbHolderShown);
}

// ---- Tags ----------------------------------------------------------------------------------

struct TagCase
{
    const char* what;
    QStringList tags;
    bool playlistRow;
    // Picks the layout. The small one has the lower limit: 28 characters fit the large row but not
    // the small one.
    bool small;
    // The texts as displayed, in tag order and with the hidden ones included; `shown` has one
    // value for each of them at the same position.
    QStringList texts;
    QList<bool> shown;
    int tintedCount;
};

class Tags : public ::testing::TestWithParam<TagCase>
{
};

TEST_P(Tags, FitTheLayoutsLengthLimit)
{
    const TagCase& c = GetParam();
    const TrackLibraryRow row = c.playlistRow
                                    ? TrackLibraryRowRules::playlistRow(playlist("P", 1, c.tags), 0, c.small)
                                    : TrackLibraryRowRules::trackRow(track("T", "0", "", c.tags), 0, c.small);
    QStringList texts;
    QList<bool> shown;
    int tinted = 0;
    // The row's tags are flattened into plain lists, so that one comparison covers their number,
    // order and content, and a failure can show the whole strip.
    for (const auto& tag : row.tags) {
        texts << tag.text;
        shown << tag.isShown;
        tinted += tag.isTinted ? 1 : 0;
    }
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(tinted, c.tintedCount);
    // The hidden count must agree with the flags of the single tags: {true, false, false} means 2.
    EXPECT_EQ(row.hiddenTagCount, int(c.shown.count(false)));
    // The strip depends on the entry having tags, not on one of them fitting: "28 small" hides its
    // single tag and still shows the strip.
    EXPECT_EQ(row.isTagStripShown, !c.tags.isEmpty());
}

// Lengths chosen around the large layout's limit of 39: one of either fits, but 20 + 20 = 40 is
// already one too many.
const QString k20 = QString(20, QLatin1Char('a'));
const QString k28 = QString(28, QLatin1Char('b'));

// The lengths add up from the left, and a tag shows while the sum is at most 39: 20 + 19 fits
// exactly, 28 + 20 = 48 does not. For a colour tag the sum takes the text without its head; with
// the raw eleven characters of <GREEN>Rock it would be 46 and the tag would hide. An empty tag
// adds nothing but keeps its place in the list.
INSTANTIATE_TEST_SUITE_P(
    Rows, Tags,
    ::testing::Values(TagCase{"20+20 large", {k20, k20}, false, false, {k20, k20}, {true, false}, 0},
                      TagCase{"28 small", {k28}, false, true, {k28}, {false}, 0},
                      TagCase{"28 large", {k28}, false, false, {k28}, {true}, 0},
                      TagCase{"exactly 39",
                              {k20, QString(19, QLatin1Char('c'))},
                              false,
                              false,
                              {k20, QString(19, QLatin1Char('c'))},
                              {true, true},
                              0},
                      // Once past the limit every later tag hides, even a short one.
                      TagCase{"short after the limit",
                              {k28, k20, QStringLiteral("x")},
                              false,
                              false,
                              {k28, k20, QStringLiteral("x")},
                              {true, false, false},
                              0},
                      // <GREEN>Rock counts 4: 35 + 4 fits in 39.
                      TagCase{"colour tag counts its text",
                              {QString(35, QLatin1Char('d')), QStringLiteral("<GREEN>Rock")},
                              false,
                              false,
                              {QString(35, QLatin1Char('d')), QStringLiteral("Rock")},
                              {true, true},
                              1},
                      TagCase{"bad rgb is plain",
                              {QStringLiteral("<rgb-300-0-0>Loud")},
                              false,
                              false,
                              {QStringLiteral("<rgb-300-0-0>Loud")},
                              {true},
                              0},
                      TagCase{"playlist tags are plain",
                              {QStringLiteral("<red>Rock")},
                              true,
                              false,
                              {QStringLiteral("<red>Rock")},
                              {true},
                              0},
                      TagCase{"empty tag kept",
                              {QStringLiteral("a"), QString(), QStringLiteral("b")},
                              false,
                              false,
                              {QStringLiteral("a"), QString(), QStringLiteral("b")},
                              {true, true, true},
                              0}),
    [](const auto& info) {
        std::string name = info.param.what;
        // GoogleTest allows letters, digits and underscores in a test name, so "20+20 large"
        // becomes "20_20_large". The descriptions must stay distinct after this replacement. The
        // cast is needed because isalnum is undefined for a negative char.
        for (char& ch : name)
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

struct ColourCase
{
    const char* tag;
    // When false, the colour and text that follow are placeholders and are not compared.
    bool isColour;
    QColor color;
    const char* text;
};

class ColourTags : public ::testing::TestWithParam<ColourCase>
{
};

TEST_P(ColourTags, ReadTheHeadWhateverItsCase)
{
    const ColourCase& c = GetParam();
    const auto tag = TrackLibraryColorTag::parse(QString::fromUtf8(c.tag));
    // Stops the case when the two disagree, so the comparisons below run just for a tag that was
    // expected to be a colour.
    ASSERT_EQ(tag.has_value(), c.isColour) << c.tag;
    if (tag) {
        EXPECT_EQ(tag->color, c.color);
        EXPECT_EQ(tag->displayText, QString::fromUtf8(c.text));
    }
}

// The rgb form needs exactly three numbers from 0 to 255: 255 passes, 300 fails, and so do two or
// four parts. A refused head gives no value at all instead of a default colour, which is how the
// row comes to show such a tag as plain text. "<red>" with nothing after it is still a colour,
// with an empty text.
INSTANTIATE_TEST_SUITE_P(
    Rows, ColourTags,
    ::testing::Values(
        ColourCase{"<red>Rock", true, QColor(236, 17, 0), "Rock"},
        ColourCase{"<Red>Rock", true, QColor(236, 17, 0), "Rock"},
        ColourCase{"<GREEN>Rock", true, QColor(27, 195, 30), "Rock"},
        ColourCase{"<blue>x", true, QColor(0, 117, 243), "x"},
        ColourCase{"<yellow>x", true, QColor(203, 181, 0), "x"},
        ColourCase{"<orange>x", true, QColor(241, 144, 0), "x"},
        ColourCase{"<pink>x", true, QColor(238, 0, 153), "x"},
        ColourCase{"<purple>x", true, QColor(144, 54, 222), "x"},
        ColourCase{"<cyan>x", true, QColor(7, 200, 153), "x"},
        ColourCase{"<rgb-255-128-0>Live", true, QColor(255, 128, 0), "Live"},
        ColourCase{"<RGB-0-0-255>Blue", true, QColor(0, 0, 255), "Blue"},
        // The text ends at the next ">".
        ColourCase{"<red>Rock>Roll", true, QColor(236, 17, 0), "Rock"},
        ColourCase{"<red>", true, QColor(236, 17, 0), ""}, ColourCase{"<rgb-300-0-0>Loud", false, {}, ""},
        ColourCase{"<rgb-1-2>Short", false, {}, ""}, ColourCase{"<rgb-1-2-3-4>Long", false, {}, ""},
        ColourCase{"<rgb--1-2-3>Neg", false, {}, ""}, ColourCase{"<rgb-a-2-3>Word", false, {}, ""},
        ColourCase{"<red", false, {}, ""}, ColourCase{"<magenta>x", false, {}, ""},
        ColourCase{"red>x", false, {}, ""}, ColourCase{"Rock", false, {}, ""},
        // Leading zeros still make a number below 256; a number too long for an int does not.
        ColourCase{"<rgb-0255-007-0>Z", true, QColor(255, 7, 0), "Z"},
        ColourCase{"<rgb-99999999999-0-0>Big", false, {}, ""}, ColourCase{"<", false, {}, ""},
        ColourCase{">", false, {}, ""}, ColourCase{"", false, {}, ""}));

// ---- Search --------------------------------------------------------------------------------

struct SearchCase
{
    const char* term;
    bool matchesTrack;
    bool matchesPlaylist;
};

class Search : public ::testing::TestWithParam<SearchCase>
{
};

TEST_P(Search, LooksAtNameKeyTempoAndWholeTags)
{
    TrackLibraryEntryInfo t =
        track("Midnight Drive", "128", "C# Minor", {QStringLiteral("<red>Rock"), QStringLiteral("live")});
    // The style is filled in so that the "synthwave" case can prove the search does not look at
    // it; without this line that case would pass for no reason.
    t.trackTypeDescStyle = QStringLiteral("Synthwave");
    const TrackLibraryEntryInfo p = playlist("Friday Set", 3, {QStringLiteral("Gig")});
    const QString term = QString::fromUtf8(GetParam().term);
    // The same term goes to both entries, so every case also states which of the two must stay
    // hidden.
    EXPECT_EQ(TrackLibraryRowRules::matches(t, term), GetParam().matchesTrack) << GetParam().term;
    EXPECT_EQ(TrackLibraryRowRules::matches(p, term), GetParam().matchesPlaylist) << GetParam().term;
}

// Case does not matter, and part of a field is enough: "12" is found in the tempo 128. Tags are
// searched as they were written, head included, so "red" and "<red>" both find <red>Rock although
// the row displays "Rock". An empty term matches everything, and "i" finds Midnight as well as
// Friday.
INSTANTIATE_TEST_SUITE_P(Rows, Search,
                         ::testing::Values(SearchCase{"", true, true}, SearchCase{"c#", true, false},
                                           SearchCase{"C# MINOR", true, false},
                                           SearchCase{"red", true, false}, SearchCase{"<red>", true, false},
                                           SearchCase{"12", true, false}, SearchCase{"drive", true, false},
                                           SearchCase{"synthwave", false, false},
                                           SearchCase{"gig", false, true}, SearchCase{"fri", false, true},
                                           SearchCase{"i", true, true}, SearchCase{"zzz", false, false}));

} // namespace
