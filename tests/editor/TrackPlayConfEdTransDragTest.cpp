// SPDX-License-Identifier: GPL-3.0-or-later
// Dragging from a list's drag button onto the transport's strip: where a release drops, the two
// steps of a chord or event, and everything that ends a gesture without a drop.
#include "ConfEdServices.h"
#include "library/QtPrinters.h"
#include "support/CasePrinter.h"

#include <gtest/gtest.h>

using namespace quavolin;

namespace {

using Kind = TrackPlayConfEdTransDrag::Kind;
using Drop = TrackPlayConfEdTransDrag::Drop;
using Sect = TrackPlayConfEdUISectChoiType;
using test::PrintTo;

constexpr double kStrip = 640;

// A drag on its own, over a track of `length` seconds: what each add found dropped when called.
class TransDrag : public ::testing::Test
{
protected:
    void press(Kind kind) { drag.Press(int(kind)); }
    // The pointer over the strip at `percent` of it, then released there.
    void dropAt(double percent)
    {
        drag.Move(10, 700, true, kStrip * percent / 100, kStrip);
        drag.Release(true, kStrip * percent / 100, kStrip);
    }
    [[nodiscard]] bool isActive(Kind kind) const
    {
        return kind == Kind::Lyrics ? drag.lyricActive()
                                    : (kind == Kind::Chords ? drag.chordActive() : drag.timEvActive());
    }
    [[nodiscard]] bool isInSetEndMode(Kind kind) const
    {
        return kind == Kind::Chords ? drag.chordInSetEndMode() : drag.timEvInSetEndMode();
    }

    double length = 100;
    QList<std::pair<Kind, Drop>> adds;
    TrackPlayConfEdTransDrag drag{{[this] { return length; },
                                   [this] {
                                       adds.append({Kind::Lyrics, drag.TakeDrop(Kind::Lyrics)});
                                   },
                                   [this] {
                                       adds.append({Kind::Chords, drag.TakeDrop(Kind::Chords)});
                                   },
                                   [this] {
                                       adds.append({Kind::TimEvs, drag.TakeDrop(Kind::TimEvs)});
                                   }}};
};

// The chord and the event drag are one gesture with two drops.
class TwoStepDrag : public TransDrag, public ::testing::WithParamInterface<Kind>
{
};

TEST_P(TwoStepDrag, TheSecondPressTimesTheEndAndTheAddGetsBoth)
{
    const Kind kind = GetParam();
    press(kind);
    ASSERT_TRUE(isActive(kind));
    dropAt(40);
    EXPECT_TRUE(adds.isEmpty()) << "the first drop only sets the start";
    EXPECT_TRUE(isActive(kind));
    EXPECT_TRUE(isInSetEndMode(kind)) << "the button shows its end look";
    EXPECT_DOUBLE_EQ(drag.startFraction(), 0.4) << "the start bar stays on the strip";

    // Between the steps no pointer belongs to the gesture.
    drag.Move(5, 5, true, kStrip / 2, kStrip);
    drag.Release(false, 0, kStrip);
    EXPECT_TRUE(isInSetEndMode(kind));
    EXPECT_DOUBLE_EQ(drag.currFraction(), -1);

    press(kind);
    drag.Move(10, 700, true, kStrip * 0.6, kStrip);
    EXPECT_TRUE(drag.isOverStrip());
    EXPECT_DOUBLE_EQ(drag.currFraction(), 0.6);
    drag.Release(true, kStrip * 0.6, kStrip);
    ASSERT_EQ(adds.size(), 1);
    EXPECT_EQ(adds[0].first, kind);
    EXPECT_EQ(adds[0].second, (Drop{QStringLiteral("40"), QStringLiteral("60")}));
    EXPECT_FALSE(isActive(kind));
    EXPECT_FALSE(isInSetEndMode(kind));
    EXPECT_DOUBLE_EQ(drag.startFraction(), -1);
}

TEST_P(TwoStepDrag, AReleaseOffTheStripInEitherStepEndsTheGestureWithNothingKept)
{
    const Kind kind = GetParam();
    for (const bool inSecondStep : {false, true}) {
        SCOPED_TRACE(inSecondStep ? "second step" : "first step");
        press(kind);
        if (inSecondStep) {
            dropAt(40);
            press(kind);
        }
        drag.Move(10, 700, true, kStrip / 2, kStrip);
        drag.Move(10, 300, false, -1, kStrip);
        drag.Release(false, -1, kStrip);
        EXPECT_FALSE(isActive(kind));
        EXPECT_FALSE(isInSetEndMode(kind));
        // What an add made next would find: not the start dropped before.
        EXPECT_EQ(drag.TakeDrop(kind), Drop{});
    }
    EXPECT_TRUE(adds.isEmpty());
}

TEST_P(TwoStepDrag, AGestureEndedBetweenItsStepsLeavesNoDroppedTimes)
{
    const Kind kind = GetParam();
    // Cancelled, or ended by the list's add button: the start alone is forgotten.
    const std::function<void()> ends[] = {[&] { drag.Cancel(int(kind)); },
                                          [&] { EXPECT_EQ(drag.TakeDrop(kind), Drop{}); }};
    for (const auto& end : ends) {
        press(kind);
        dropAt(40);
        end();
        EXPECT_FALSE(isActive(kind));
        EXPECT_FALSE(isInSetEndMode(kind));
        EXPECT_EQ(drag.TakeDrop(kind), Drop{});
    }
    // The next gesture starts at the first step again.
    press(kind);
    dropAt(70);
    press(kind);
    dropAt(80);
    ASSERT_EQ(adds.size(), 1);
    EXPECT_EQ(adds[0].second, (Drop{QStringLiteral("70"), QStringLiteral("80")}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, TwoStepDrag, ::testing::Values(Kind::Chords, Kind::TimEvs),
                         [](const auto& info) { return info.param == Kind::Chords ? "Chords" : "TimEvs"; });

TEST_F(TransDrag, OneGestureAtATime)
{
    press(Kind::Chords);
    dropAt(40);
    // The chord waits for its end; the lyric and event buttons are refused meanwhile.
    press(Kind::Lyrics);
    press(Kind::TimEvs);
    EXPECT_FALSE(drag.lyricActive());
    EXPECT_FALSE(drag.timEvActive());
    press(Kind::Chords);
    dropAt(50);
    EXPECT_EQ(adds,
              (QList<std::pair<Kind, Drop>>{{Kind::Chords, {QStringLiteral("40"), QStringLiteral("50")}}}));
    // Pressing the lyric button twice starts one gesture, dropped once.
    press(Kind::Lyrics);
    press(Kind::Lyrics);
    dropAt(25);
    ASSERT_EQ(adds.size(), 2);
    EXPECT_EQ(adds[1], (std::pair<Kind, Drop>{Kind::Lyrics, {QStringLiteral("25"), {}}}));
}

TEST_F(TransDrag, WithoutATrackLengthEveryGestureIsInert)
{
    length = 0;
    for (const Kind kind : {Kind::Lyrics, Kind::Chords, Kind::TimEvs}) {
        press(kind);
        EXPECT_FALSE(isActive(kind));
        dropAt(50);
    }
    // A length gone mid-gesture (a clip replaced) drops nothing either.
    length = 100;
    press(Kind::Lyrics);
    length = 0;
    dropAt(50);
    EXPECT_FALSE(drag.lyricActive());
    EXPECT_TRUE(adds.isEmpty());
}

// A lyric drag through the editor: the release alone decides, and a drop opens the add popup at
// the dropped time.
struct LyricDropCase
{
    const char* what;
    // The pointer's path before the release: over the strip or not, at which strip x.
    QList<std::pair<bool, double>> path;
    bool releasedOverStrip;
    double releasedAt;
    double stripWidth;
    // The popup's time; none: no popup, no pending lyric.
    std::optional<QString> time;
};

class ConfEdLyricDrop : public ::testing::TestWithParam<LyricDropCase>
{
protected:
    ConfEdLyricDrop() { audio = s.addTrack(QStringLiteral("blue.wav"), test::ConfEdServices::fullConfig()); }

    test::ConfEdServices s;
    QString audio;
};

TEST_P(ConfEdLyricDrop, TheReleaseDecides)
{
    const LyricDropCase& c = GetParam();
    auto ed = s.openEditor(audio);
    s.holdClip(90, 0.f);
    ed->ChangeCurrUISectChoi(Sect::Lyrics);
    TrackPlayConfEdTransDrag& drag = *ed->drag();
    drag.Press(int(Kind::Lyrics));
    ASSERT_TRUE(drag.lyricActive());
    for (const auto& [over, x] : c.path)
        drag.Move(x, 650, over, x, c.stripWidth);
    drag.Release(c.releasedOverStrip, c.releasedAt, c.stripWidth);

    EXPECT_FALSE(drag.lyricActive()) << "the gesture is over either way";
    EXPECT_DOUBLE_EQ(drag.currFraction(), -1);
    EXPECT_EQ(ed->isPendingNewLyric(), c.time.has_value());
    EXPECT_EQ(ed->popups()->addNewLyricIsActive(), c.time.has_value());
    if (c.time) {
        EXPECT_EQ(ed->currPendLyricTrigTimeText(), *c.time);
        ed->SubmitPendingLyricEntry();
        EXPECT_EQ(ed->lyricRows()->rows().last().lyricTrigTime, *c.time);
    }
    EXPECT_EQ(ed->lyricRows()->rowCount(), c.time ? 3 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Releases, ConfEdLyricDrop,
    ::testing::Values(
        LyricDropCase{"middle of the strip", {{false, 0}, {true, 300}}, true, 320, 640, QStringLiteral("45")},
        LyricDropCase{"before reaching the strip", {{false, 0}, {false, 100}}, false, 100, 640, std::nullopt},
        LyricDropCase{
            "off the strip after entering it", {{true, 300}, {false, 300}}, false, 300, 640, std::nullopt},
        // Entering the strip only at the release counts: no latch is needed.
        LyricDropCase{"straight onto the strip", {}, true, 160, 640, QStringLiteral("22.5")},
        LyricDropCase{"past the strip's right end", {{true, 700}}, true, 700, 640, QStringLiteral("90")},
        LyricDropCase{"past its left end", {{true, -20}}, true, -20, 640, QStringLiteral("0")},
        LyricDropCase{"on a strip of no width", {{true, 0}}, true, 0, 0, std::nullopt}));

class ConfEdDrag : public ::testing::Test
{
protected:
    ConfEdDrag() { audio = s.addTrack(QStringLiteral("blue.wav"), test::ConfEdServices::fullConfig()); }

    test::ConfEdServices s;
    QString audio;
};

TEST_F(ConfEdDrag, AnAddAfterAUsedOrCancelledDropStartsFromZero)
{
    auto ed = s.openEditor(audio);
    s.holdClip(90, 0.f);
    TrackPlayConfEdTransDrag& drag = *ed->drag();
    drag.Press(int(Kind::Lyrics));
    drag.Release(true, 320, 640);
    ASSERT_EQ(ed->currPendLyricTrigTimeText(), QStringLiteral("45"));
    ed->CancelNewPendingLyricEntry();
    ed->AddNewPendingLyricEntry();
    EXPECT_EQ(ed->currPendLyricTrigTimeText(), QStringLiteral("0"));
    ed->CancelNewPendingLyricEntry();

    drag.Press(int(Kind::Lyrics));
    drag.Move(10, 650, true, 320, 640);
    drag.Cancel(int(Kind::Lyrics));
    ed->AddNewPendingLyricEntry();
    EXPECT_EQ(ed->currPendLyricTrigTimeText(), QStringLiteral("0"));
}

TEST_F(ConfEdDrag, ADeleteDuringADragReachesOnlyItsRow)
{
    auto ed = s.openEditor(audio);
    s.holdClip(90, 0.f);
    const TracPlLyrEdListRep kept = ed->lyricRows()->rows()[1];
    TrackPlayConfEdTransDrag& drag = *ed->drag();
    drag.Press(int(Kind::Lyrics));
    drag.Move(10, 650, true, 320, 640);
    ed->RemoveLyricEntry(ed->lyricRows()->idAt(0));
    drag.Release(true, 320, 640);
    ed->SubmitPendingLyricEntry();
    EXPECT_EQ(ed->lyricRows()->rows(),
              (QList<TracPlLyrEdListRep>{kept, {QStringLiteral("..."), QStringLiteral("45")}}));
}

// 40 % and then 60 % of a 100 s track: the entry's popup opens with both times.
TEST_F(ConfEdDrag, TwoDropsOpenTheChordOrEventPopupWithTheirTimes)
{
    auto ed = s.openEditor(audio);
    s.holdClip(100, 0.f);
    TrackPlayConfEdTransDrag& drag = *ed->drag();
    const auto twoDrops = [&](Kind kind) {
        drag.Press(int(kind));
        drag.Release(true, 256, 640);
        drag.Press(int(kind));
        drag.Release(true, 384, 640);
    };

    twoDrops(Kind::Chords);
    EXPECT_TRUE(ed->popups()->addNewChordIsActive());
    EXPECT_EQ(ed->currPendChordTrigStartTimeText(), QStringLiteral("40"));
    EXPECT_EQ(ed->currPendChordTrigEndTimeText(), QStringLiteral("60"));
    EXPECT_FALSE(drag.chordActive());
    ed->CancelNewPendingChordEntry();

    twoDrops(Kind::TimEvs);
    EXPECT_TRUE(ed->popups()->addNewTimEvIsActive());
    ed->ChangePendTimEvPopToEdit();
    EXPECT_EQ(ed->pendTimEv()->regStartTimeText(), QStringLiteral("40"));
    EXPECT_EQ(ed->pendTimEv()->regEndTimeText(), QStringLiteral("60"));
    EXPECT_FALSE(drag.timEvActive());
}

TEST_F(ConfEdDrag, WithoutAClipTheDragButtonsDoNothing)
{
    auto ed = s.openEditor(audio);
    for (const Kind kind : {Kind::Lyrics, Kind::Chords, Kind::TimEvs})
        ed->drag()->Press(int(kind));
    EXPECT_FALSE(ed->drag()->lyricActive() || ed->drag()->chordActive() || ed->drag()->timEvActive());
    ed->drag()->Release(true, 320, 640);
    EXPECT_FALSE(ed->isPendingNewLyric());
}

// What ends a chord drag waiting for its end, and gives the button its start look back.
struct InterruptCase
{
    const char* what;
    std::function<void(TrackPlayConfEdSysController&)> act;
};

class ConfEdDragInterrupted : public ConfEdDrag, public ::testing::WithParamInterface<InterruptCase>
{
};

TEST_P(ConfEdDragInterrupted, TheGestureEndsAndItsStartIsForgotten)
{
    auto ed = s.openEditor(audio);
    s.holdClip(100, 0.f);
    ed->ChangeCurrUISectChoi(Sect::Chords);
    TrackPlayConfEdTransDrag& drag = *ed->drag();
    drag.Press(int(Kind::Chords));
    drag.Release(true, 256, 640);
    ASSERT_TRUE(drag.chordInSetEndMode());

    GetParam().act(*ed);
    EXPECT_FALSE(drag.chordActive());
    EXPECT_FALSE(drag.chordInSetEndMode());
    EXPECT_DOUBLE_EQ(drag.startFraction(), -1);
    EXPECT_EQ(drag.TakeDrop(Kind::Chords), Drop{});
}

INSTANTIATE_TEST_SUITE_P(
    Interruptions, ConfEdDragInterrupted,
    ::testing::Values(
        InterruptCase{"section change",
                      [](TrackPlayConfEdSysController& ed) { ed.ChangeCurrUISectChoi(Sect::Timeline); }},
        InterruptCase{"layout change",
                      [](TrackPlayConfEdSysController& ed) {
                          ed.RespUIContChanDir(RespUIContEventType::TargMainUICanvasSizeChange);
                      }},
        InterruptCase{"lyric add", [](TrackPlayConfEdSysController& ed) { ed.AddNewPendingLyricEntry(); }}));

} // namespace
