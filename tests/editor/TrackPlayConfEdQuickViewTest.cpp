// SPDX-License-Identifier: GPL-3.0-or-later
// The timeline quick view: each entry's mark at its place in the track, events in their colours,
// rebuilt at most once a frame and repainted only when something it shows has changed.
#include "editor/TrackPlayConfEdQuickView.h"
#include "ConfEdServices.h"
#include "core/GlobalStatics.h"
#include "library/QtPrinters.h"
#include "support/CasePrinter.h"

#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

using Marks = TrackPlayConfEdQuickViewMarks;
using Duration = TrackPlayTimelineEventDurationType;
using test::PrintTo;

// HCBlue of the built-in scheme's tint set; the view's own colours are its defaults.
const QColor kBlue(0x00, 0x75, 0xF3);
const QColor kLyric(0xA6, 0xAB, 0xB5);
const QColor kChord(0x4F, 0x8C, 0xFF);
const QColor kDefaultTimEv(Qt::white);

// A track with one lyric at 25 s, a chord over 50 to 75 s and a region over 10 to 20 s in
// `colour`, on a 100 s clip.
TrackPlayConfig oneOfEach(const QString& colour)
{
    TrackPlayConfig c;
    c.targName = QStringLiteral("Marks");
    c.shouldShowLyrics = c.shouldShowChords = true;
    c.targLyricsActStrArr = {QStringLiteral("line")};
    c.targLyricsTrigTimeArr = {25.f};
    c.targChordsActStrArr = {QStringLiteral("Am")};
    c.targChordsTrigStartTimeArr = {50.f};
    c.targChordsTrigEndTimeArr = {75.f};
    c.targEventMainTypes = {TrackPlayTimelineEventMainType::OnlyLandmark};
    c.targEventDurationTypes = {Duration::Region};
    c.targEventOneShotDurTypeTrigTimes = {0.f};
    c.targEventRegDurTypeTrigStartTimes = {10.f};
    c.targEventRegDurTypeTrigEndTimes = {20.f};
    c.targEventRegDurTypeLyricAltRepTypes = {TrackPlayTimelineEventLyricAltRepType::None};
    c.targEventLandmarkWithNoteMainTypeNoteText = {QString()};
    c.targEventLandmarkMainTypeNoteColorSpecFormats = {colour};
    return c;
}

class QuickView : public ::testing::Test
{
protected:
    QuickView()
    {
        GlobalStatics::mainColorSchemeSet = ColorSchemeSet::builtIn();
        GlobalStatics::SetCurrColorScheme(QStringLiteral("StandardDark"));
    }

    std::unique_ptr<TrackPlayConfEdSysController> open(const TrackPlayConfig& config,
                                                       double clipSeconds = 100)
    {
        const QString audio = s.addTrack(QStringLiteral("marks.wav"), config);
        auto ed = s.openEditor(audio);
        if (clipSeconds > 0) {
            s.holdClip(clipSeconds, 0.f);
            s.step();
        }
        return ed;
    }

    // The view of `ed` painted 1000 x 30: lanes of 10 from the top, lyrics, chords, events.
    static QImage paint(TrackPlayConfEdSysController& ed)
    {
        TrackPlayConfEdQuickView view;
        view.setController(&ed);
        view.setSize({1000, 30});
        QImage image(1000, 30, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        view.paint(&painter);
        return image;
    }

    test::ConfEdServices s;
};

TEST_F(QuickView, EveryEntryIsMarkedAtItsShareOfTheTrack)
{
    auto ed = open(test::ConfEdServices::fullConfig(), 200);
    const Marks& marks = ed->quickViewMarks();
    EXPECT_EQ(marks.trackLength, 200);
    ASSERT_EQ(marks.lyrics.size(), 2);
    EXPECT_FLOAT_EQ(marks.lyrics[0], 0.1f / 200);
    EXPECT_FLOAT_EQ(marks.lyrics[1], 83.4f / 200);
    ASSERT_EQ(marks.timEvs.size(), 2);
    EXPECT_TRUE(marks.timEvs[0].isRegion);
    EXPECT_FLOAT_EQ(marks.timEvs[0].at.start, 10.1f / 200);
    EXPECT_FLOAT_EQ(marks.timEvs[0].at.end, 20.7f / 200);
    EXPECT_EQ(marks.timEvs[0].color, (ColorRgba{0xEC, 0x11, 0x00, 0xFF})) << "(HC)HCRed";
    EXPECT_FALSE(marks.timEvs[1].isRegion);
    EXPECT_FLOAT_EQ(marks.timEvs[1].at.start, 42.125f / 200);
    EXPECT_EQ(marks.timEvs[1].at.start, marks.timEvs[1].at.end);
    EXPECT_EQ(marks.timEvs[1].color, std::nullopt) << "an empty colour text";
    ASSERT_EQ(marks.chords.size(), 2);
    EXPECT_EQ(marks.chords[1], (Marks::Range{3.3f / 200, 5.55f / 200}));

    const QImage shown = paint(*ed);
    EXPECT_EQ(shown.pixelColor(int(1000 * 83.4 / 200), 5), kLyric);
    EXPECT_EQ(shown.pixelColor(int(1000 * 42.125 / 200), 25), kDefaultTimEv);
    EXPECT_EQ(shown.pixelColor(20, 15), kChord) << "the chord over 3.3 to 5.55 s";
    EXPECT_EQ(shown.pixelColor(700, 5).alpha(), 0) << "nothing where nothing is";
}

// An event's colour text read as the player reads it, against the current tint set.
struct TintCase
{
    // The colour text.
    const char* what;
    QColor shown;
};

class QuickViewTint : public QuickView, public ::testing::WithParamInterface<TintCase>
{
};

TEST_P(QuickViewTint, ARegionIsDrawnInItsEventsColour)
{
    auto ed = open(oneOfEach(QString::fromUtf8(GetParam().what)));
    const QImage shown = paint(*ed);
    // The region's edges at 100 and 200, in the event lane; its wash between them, over every lane.
    EXPECT_EQ(shown.pixelColor(100, 25), GetParam().shown);
    EXPECT_EQ(shown.pixelColor(199, 25), GetParam().shown);
    const QColor wash = shown.pixelColor(150, 5);
    EXPECT_GT(wash.alpha(), 0);
    EXPECT_LT(wash.alpha(), 255) << "the lanes under a region show through";
    // The other marks are where their times put them.
    EXPECT_EQ(shown.pixelColor(250, 5), kLyric);
    EXPECT_EQ(shown.pixelColor(600, 15), kChord);
    EXPECT_EQ(shown.pixelColor(800, 15).alpha(), 0) << "after the chord's end";
}

INSTANTIATE_TEST_SUITE_P(Colours, QuickViewTint,
                         ::testing::Values(TintCase{"(HC)HCBlue", kBlue},
                                           TintCase{"(HC)HCTeal", kDefaultTimEv},
                                           TintCase{"HCBlue", kDefaultTimEv},
                                           TintCase{"(RGBA)255, 128, 0, 255", QColor(255, 128, 0)}));

TEST_F(QuickView, ManyRefreshesInAFrameMakeOneRebuild)
{
    auto ed = open(oneOfEach(QStringLiteral("(HC)HCBlue")));
    QSignalSpy rebuilt(ed.get(), &TrackPlayConfEdSysController::quickViewChanged);
    for (int i = 0; i < 3; ++i) {
        ed->AddNewPendingLyricEntry();
        ed->SubmitPendingLyricEntry();
        ed->RefreshTimTransQuickVisRep();
    }
    ed->RemoveChordEntry(ed->chordRows()->idAt(0));
    EXPECT_EQ(rebuilt.count(), 0) << "nothing before the frame";
    s.step();
    EXPECT_EQ(rebuilt.count(), 1);
    EXPECT_EQ(ed->quickViewMarks().lyrics.size(), 4);
    EXPECT_TRUE(ed->quickViewMarks().chords.isEmpty());

    // A refresh that changes nothing (a layout change) gives the view nothing to repaint.
    ed->RefreshTimTransQuickVisRep();
    ed->RespUIContChanDir(RespUIContEventType::TargMainUICanvasSizeChange);
    s.step(3);
    EXPECT_EQ(rebuilt.count(), 1);
}

TEST_F(QuickView, TheMarksWaitForTheClipsLength)
{
    auto ed = open(oneOfEach(QStringLiteral("(HC)HCBlue")), 0);
    EXPECT_EQ(ed->quickViewMarks(), Marks{}) << "no length, no places";
    EXPECT_EQ(paint(*ed).pixelColor(250, 5).alpha(), 0);
    s.holdClip(50, 0.f);
    s.step();
    ASSERT_EQ(ed->quickViewMarks().lyrics.size(), 1);
    EXPECT_FLOAT_EQ(ed->quickViewMarks().lyrics[0], 0.5f);
}

// The view in a window, counting the times it is painted.
class CountingQuickView : public TrackPlayConfEdQuickView
{
public:
    void paint(QPainter* painter) override
    {
        ++paints;
        TrackPlayConfEdQuickView::paint(painter);
    }
    int paints = 0;
};

TEST_F(QuickView, TheViewRepaintsOnlyWhenItsMarksOrSizeChange)
{
    auto ed = open(oneOfEach(QStringLiteral("(HC)HCBlue")));
    QQuickWindow window;
    window.resize(1280, 720);
    CountingQuickView view;
    view.setParentItem(window.contentItem());
    view.setSize({1280, 40});
    view.setController(ed.get());
    window.show();
    (void)window.grabWindow();
    const int first = view.paints;
    ASSERT_GE(first, 1);

    ed->RefreshTimTransQuickVisRep();
    s.step(2);
    (void)window.grabWindow();
    EXPECT_EQ(view.paints, first) << "the same marks";

    ed->RemoveLyricEntry(ed->lyricRows()->idAt(0));
    s.step();
    (void)window.grabWindow();
    EXPECT_EQ(view.paints, first + 1);

    view.setWidth(720);
    (void)window.grabWindow();
    EXPECT_EQ(view.paints, first + 2);
}

// What the screen's QML binds to: the view by its type name, the drag and its kinds.
TEST_F(QuickView, TheScreensQmlReachesTheViewAndTheDrag)
{
    auto ed = open(oneOfEach(QStringLiteral("(HC)HCBlue")));
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
import Quavolin.Editor
TrackPlayConfEdQuickView {
    required property TrackPlayConfEdSysController editor
    readonly property bool chordWaits: editor.drag.chordInSetEndMode
    controller: editor
    width: 400
    height: 30
    function dropChordStartAt(x) {
        editor.drag.Press(TrackPlayConfEdDragKind.Chords)
        editor.drag.Release(true, x, width)
    }
}
)",
                      QUrl(QStringLiteral("file:///QuickViewProbe.qml")));
    std::unique_ptr<QObject> made(
        component.createWithInitialProperties({{QStringLiteral("editor"), QVariant::fromValue(ed.get())}}));
    ASSERT_NE(made, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(qobject_cast<TrackPlayConfEdQuickView*>(made.get())->controller(), ed.get());
    ASSERT_TRUE(QMetaObject::invokeMethod(made.get(), "dropChordStartAt", Q_ARG(QVariant, 100)));
    EXPECT_TRUE(made->property("chordWaits").toBool());
    EXPECT_DOUBLE_EQ(ed->drag()->startFraction(), 0.25);
}

} // namespace
