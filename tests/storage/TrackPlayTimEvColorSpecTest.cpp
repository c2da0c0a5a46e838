// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/TrackPlayTimEvColorSpec.h"
#include "QtPrinters.h"
#include "storage/ColorSchemeSet.h"

#include <gtest/gtest.h>

using namespace quavolin;

namespace quavolin {
// gtest finds this overload by argument-dependent lookup, so it sits in quavolin and not in the
// anonymous namespace below. The int casts make the channels print as decimal numbers even if
// their type is a character type.
void PrintTo(const ColorRgba& c, std::ostream* os)
{
    *os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
} // namespace quavolin

namespace {

// Used both by the tints() fixture and by the expected built-in set, so changing it here alters
// what both tests demand.
constexpr ColorRgba kRed{0xEC, 0x11, 0x00, 0xFF};
constexpr ColorRgba kBlue{0x00, 0x75, 0xF3, 0xFF};
// Belongs to the earlier "HCBlue" and is expected by no case, so a reader that stopped at the
// first match would return it and fail.
constexpr ColorRgba kOther{1, 2, 3, 4};

// The built-in tints plus a second "HCBlue" further on, and a name without a colour.
TrackPlayTimEvLandmarkColTintSet tints()
{
    TrackPlayTimEvLandmarkColTintSet set;
    // Names and colours pair by index: "HCBlue" at 1 goes with kOther and at 3 with kBlue, while
    // "Nameless" at 4 is past the end of the four colours.
    set.colTintSetNames = {"HCRed", "HCBlue", "Spare", "HCBlue", "Nameless"};
    set.colTintSetColorActs = {kRed, kOther, {9, 9, 9, 9}, kBlue};
    return set;
}

struct SpecCase
{
    // Becomes the test's name suffix, so it must be unique in the list and hold only letters,
    // digits and underscores.
    const char* name;
    QString spec;
    // Empty when the text must be refused, which keeps a refusal distinct from any real colour,
    // even one with all channels 0.
    std::optional<ColorRgba> colour;
};

// Lets gtest show the text under test when a case fails, in place of a dump of the struct's bytes.
void PrintTo(const SpecCase& c, std::ostream* os)
{
    *os << c.spec.toStdString();
}

class TrackPlayTimEvColorSpecTest : public ::testing::TestWithParam<SpecCase>
{
};

TEST_P(TrackPlayTimEvColorSpecTest, ReadsTheColourTheTextNames)
{
    EXPECT_EQ(TrackPlayTimEvColorSpec::Read(GetParam().spec, tints()), GetParam().colour);
}

// Numbers are clamped first and not wrapped: 300 gives 255 and -5 gives 0. Fractions are cut, not
// rounded, so 254.99 gives 254. Infinity is refused outright and not clamped to 255.
INSTANTIATE_TEST_SUITE_P(
    Specs, TrackPlayTimEvColorSpecTest,
    ::testing::Values(
        SpecCase{"Named", "(HC)HCRed", kRed}, SpecCase{"LaterEqualNameOverrides", "(HC)HCBlue", kBlue},
        SpecCase{"UnknownName", "(HC)HCPurple", std::nullopt},
        SpecCase{"NameIsCaseSensitive", "(HC)hcred", std::nullopt},
        SpecCase{"NameWithoutAColourEntry", "(HC)Nameless", std::nullopt},
        SpecCase{"SpaceBeforeTheName", "(HC) HCRed", std::nullopt},
        SpecCase{"NameWithoutPrefix", "HCRed", std::nullopt},
        SpecCase{"PrefixWithoutName", "(HC)", std::nullopt}, SpecCase{"Empty", "", std::nullopt},
        SpecCase{"OnlyAnOpeningParenthesis", "(HC", std::nullopt},
        SpecCase{"TextAfterTheNameIsAnotherPart", "(HC)HCRed(x)", kRed},
        SpecCase{"Explicit", "(RGBA)255, 0, 0, 255", ColorRgba{255, 0, 0, 255}},
        SpecCase{"ExplicitWithoutSpaces", "(RGBA)255,128,0,255", ColorRgba{255, 128, 0, 255}},
        SpecCase{"ExplicitWithMoreSpaces", "(RGBA)  1 ,2 ,  3,4  ", ColorRgba{1, 2, 3, 4}},
        SpecCase{"ExplicitTruncatesFractions", "(RGBA)10.9, 0.5, 254.99, 7.0", ColorRgba{10, 0, 254, 7}},
        SpecCase{"ExplicitUsesTheFirstFourPieces", "(RGBA)1, 2, 3, 4, 5", ColorRgba{1, 2, 3, 4}},
        SpecCase{"ExplicitWithThreePieces", "(RGBA)255, 0, 0", std::nullopt},
        SpecCase{"ExplicitWithAnEmptyPiece", "(RGBA)255, , 0, 255", std::nullopt},
        SpecCase{"ExplicitNotANumber", "(RGBA)red, 0, 0, 255", std::nullopt},
        SpecCase{"ExplicitOutOfRangeIsClamped", "(RGBA)300, -5, 0, 255", ColorRgba{255, 0, 0, 255}},
        SpecCase{"ExplicitInfinity", "(RGBA)inf, 0, 0, 255", std::nullopt},
        SpecCase{"KindIsCaseSensitive", "(rgba)255, 0, 0, 255", std::nullopt},
        SpecCase{"UnknownKind", "(HSV)0, 0, 0, 0", std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(TrackPlayTimEvColorSpecTest, TheAppWritesNamedColoursThatReadBack)
{
    const TrackPlayTimEvLandmarkColTintSet set = tints();
    // Pins the exact text, since the round trip below would still pass if writing and reading
    // changed together.
    EXPECT_EQ(TrackPlayTimEvColorSpec::Named("HCRed"), "(HC)HCRed");
    EXPECT_EQ(TrackPlayTimEvColorSpec::Read(TrackPlayTimEvColorSpec::Named("HCRed"), set), kRed);
}

TEST(ColorSchemeSetTest, BuiltInSetHasStandardDarkWithItsSixTintsInOrder)
{
    const ColorSchemeSet set = ColorSchemeSet::builtIn();
    // ASSERT ends the test here, because first() must not be called on an empty list.
    ASSERT_EQ(set.colSchArr.size(), 1);
    const ColorScheme& dark = set.colSchArr.first();
    EXPECT_EQ(dark.colSchName, "StandardDark");
    const TrackPlayTimEvLandmarkColTintSet& t = dark.colSchLinTrackPlayTimEvLandmarkColTintSet;
    // The order counts as much as the content, since colours are matched to names by position.
    EXPECT_EQ(t.colTintSetNames,
              QStringList({"HCRed", "HCGreen", "HCYellow", "HCOrange", "HCPink", "HCBlue"}));
    EXPECT_EQ(t.colTintSetColorActs, QList<ColorRgba>({kRed,
                                                       {0x1B, 0xC3, 0x1E, 0xFF},
                                                       {0xCB, 0xB5, 0x00, 0xFF},
                                                       {0xF1, 0x90, 0x00, 0xFF},
                                                       {0xEE, 0x00, 0x99, 0xFF},
                                                       kBlue}));
}

} // namespace
