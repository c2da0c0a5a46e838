// SPDX-License-Identifier: GPL-3.0-or-later
// The lyric lines' colours on stage: every tint a track can carry becomes a current line of at
// least 7:1 against the background and other lines of at least 3:1, as they appear, with the
// tint's hue kept and its lightness raised no more than needed.
#include "support/CasePrinter.h"

#include "trackplay/TrackPlayLyricPalette.h"
#include "trackplay/TrackPlayTextContrast.h"

#include <gtest/gtest.h>

using namespace quavolin;
using Contrast = TrackPlayTextContrast;

namespace {

using test::PrintTo;

const QColor kBackground(0x10, 0x11, 0x14);

struct RatioCase
{
    const char* what;
    QColor color;
    double opacity;
    double ratio;
};

class TrackPlayTextContrastRatio : public ::testing::TestWithParam<RatioCase>
{
};

TEST_P(TrackPlayTextContrastRatio, IsOfTheColourAsItAppearsOverTheBackground)
{
    const RatioCase& c = GetParam();
    EXPECT_NEAR(Contrast::contrastRatio(Contrast::over(c.color, c.opacity, kBackground), kBackground),
                c.ratio, 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, TrackPlayTextContrastRatio,
    ::testing::Values(RatioCase{"WhiteOnTheBackground", Qt::white, 1.0, 18.88},
                      RatioCase{"TheBackgroundItself", kBackground, 1.0, 1.0},
                      RatioCase{"FullyTransparentWhite", Qt::white, 0.0, 1.0},
                      // What the lines of the last chorus showed drawn dimmed in their tint.
                      RatioCase{"RedCurrentLine", QColor(0xEC, 0x11, 0x00), 1.0, 4.17},
                      RatioCase{"RedNeighbour", QColor(0xEC, 0x11, 0x00), 0.5, 1.78},
                      RatioCase{"YellowFaintLine", QColor(0xCB, 0xB5, 0x00), 0.2, 1.45}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(TrackPlayTextContrast, BlackOnWhiteIsTwentyOneEitherWayRound)
{
    EXPECT_DOUBLE_EQ(Contrast::contrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(Contrast::contrastRatio(Qt::white, Qt::black), 21.0);
}

TEST(TrackPlayTextContrast, AskedForMoreThanWhiteGivesWhite)
{
    EXPECT_EQ(Contrast::lightenedFor(QColor(0xEC, 0x11, 0x00), kBackground, 25.0), QColor(Qt::white));
}

struct TintCase
{
    const char* what;
    QColor tint;
};

class TrackPlayLyricPaletteTints : public ::testing::TestWithParam<TintCase>
{
protected:
    TrackPlayLyricPaletteTints()
    {
        palette.setBackground(kBackground);
        palette.setTint(GetParam().tint);
    }

    [[nodiscard]] static double ratio(const QColor& c) { return Contrast::contrastRatio(c, kBackground); }
    [[nodiscard]] static bool isGrey(const QColor& c)
    {
        return c.red() == c.green() && c.green() == c.blue();
    }
    // Degrees apart on the colour wheel.
    [[nodiscard]] static double hueDistance(const QColor& a, const QColor& b)
    {
        const double d = std::abs(a.toHsl().hslHueF() - b.toHsl().hslHueF()) * 360.0;
        return std::min(d, 360.0 - d);
    }

    TrackPlayLyricPalette palette;
};

TEST_P(TrackPlayLyricPaletteTints, EveryLineReadsFromADistance)
{
    EXPECT_GE(ratio(palette.current()), TrackPlayLyricPalette::kCurrentMinRatio);
    EXPECT_GE(ratio(palette.neighbour()), TrackPlayLyricPalette::kNeighbourMinRatio);
    EXPECT_GE(ratio(palette.faint()), TrackPlayLyricPalette::kFaintMinRatio);
    EXPECT_GE(TrackPlayLyricPalette::kNeighbourMinRatio, 3.0);
    // The current line stands out from its neighbours, and they from the rest.
    EXPECT_GT(ratio(palette.current()), ratio(palette.neighbour()));
    EXPECT_GT(ratio(palette.neighbour()), ratio(palette.faint()));
    for (const QColor& c : {palette.current(), palette.neighbour(), palette.faint()})
        EXPECT_EQ(c.alpha(), 255) << "drawn opaque, so the contrast is what appears";
}

TEST_P(TrackPlayLyricPaletteTints, KeepsTheTintsHueAndLightensNoMoreThanNeeded)
{
    const QColor tint = QColor(GetParam().tint.rgb());
    if (ratio(tint) >= TrackPlayLyricPalette::kCurrentMinRatio) {
        EXPECT_EQ(palette.current(), tint) << "a tint that reads already is left as it is";
    } else {
        EXPECT_GT(palette.current().lightnessF(), tint.lightnessF());
        EXPECT_LT(ratio(palette.current()), TrackPlayLyricPalette::kCurrentMinRatio + 0.3)
            << "lightened too far";
    }
    if (isGrey(tint)) {
        EXPECT_TRUE(isGrey(palette.current()));
        return;
    }
    EXPECT_LE(hueDistance(palette.current(), tint), 1.5);
    // The dimmed lines take a trace of the background's own hue, which outweighs a pale tint's.
    if (tint.hsvSaturationF() < 0.5)
        return;
    EXPECT_LE(hueDistance(palette.neighbour(), tint), 6.0);
    EXPECT_LE(hueDistance(palette.faint(), tint), 6.0);
}

// The scheme's tint set, and explicit colours from configuration files, from the darkest to
// the lightest.
INSTANTIATE_TEST_SUITE_P(Tints, TrackPlayLyricPaletteTints,
                         ::testing::Values(TintCase{"White", Qt::white},
                                           TintCase{"HCRed", QColor(0xEC, 0x11, 0x00)},
                                           TintCase{"HCGreen", QColor(0x1B, 0xC3, 0x1E)},
                                           TintCase{"HCYellow", QColor(0xCB, 0xB5, 0x00)},
                                           TintCase{"HCOrange", QColor(0xF1, 0x90, 0x00)},
                                           TintCase{"HCPink", QColor(0xEE, 0x00, 0x99)},
                                           TintCase{"HCBlue", QColor(0x00, 0x75, 0xF3)},
                                           TintCase{"ExplicitOrange", QColor(255, 128, 0)},
                                           TintCase{"ExplicitBlack", QColor(0, 0, 0)},
                                           TintCase{"ExplicitNavy", QColor(0, 0, 64)},
                                           TintCase{"ExplicitDarkGrey", QColor(40, 40, 40)},
                                           TintCase{"ExplicitPaleYellow", QColor(255, 255, 200)},
                                           TintCase{"ExplicitTransparentRed", QColor(255, 0, 0, 0)}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
