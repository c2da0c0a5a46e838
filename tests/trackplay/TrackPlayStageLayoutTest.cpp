// SPDX-License-Identifier: GPL-3.0-or-later
// The stage in the sample track's last chorus, in windows of every shape from the smallest the
// app allows and at the smallest and largest scale: nothing overlaps, runs off the window or
// hides behind a bar, and the lyric lines are as readable as the stage needs, measured from the
// pixels of the window. With QUAVOLIN_SCREENSHOT_DIR set every case is saved there as
// stage-<width>x<height>-<scale>.png.
#include "QStringPrinter.h"
#include "TrackPlayServices.h"
#include "support/LogCatcher.h"
#include "support/ScreenWindow.h"

#include "core/ResponsiveUIController.h"
#include "engine/FileHelpers.h"
#include "engine/UiCanvas.h"
#include "storage/TrackPlayJSONConfConverter.h"
#include "trackplay/TrackPlayScene.h"
#include "trackplay/TrackPlayTextContrast.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>

using namespace quavolin;
using test::TrackPlayServices;

namespace {

const QString kSampleConfig = QStringLiteral(":/assets/QuavolinIntSampTrack_QVTCTextVar.qvtc");
const QColor kBackground(0x10, 0x11, 0x14);
// In the last chorus (58.54 s to 70.24 s, tinted red): "Let the music lift the crowd".
constexpr float kLastChorusFrom = 58.6f;
constexpr float kLastChorusAt = 62.f;
constexpr int kLastChorusLine = 19;

struct Stage
{
    int width;
    int height;
    double scale;
};

void PrintTo(const Stage& s, std::ostream* os)
{
    *os << s.width << "x" << s.height << " at " << s.scale * 100 << " %";
}

std::string caseName(const Stage& s)
{
    return std::to_string(s.width) + "x" + std::to_string(s.height) + "_" +
           std::to_string(int(s.scale * 100));
}

QRectF sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// What a text draws, in the scene: its laid-out text, scaled as the item is.
QRectF paintedRect(const QQuickItem* text)
{
    const double w = text->property("contentWidth").toDouble();
    const double h = text->property("contentHeight").toDouble();
    const QRectF box = sceneRect(text);
    const double s = text->scale();
    return {box.center().x() - w * s / 2, box.center().y() - h * s / 2, w * s, h * s};
}

// Pixels of text never get lighter than the text's colour, and the cores of bold strokes are
// exactly it: the highest contrast in the text's box is the contrast of the text as it appears.
double measuredContrast(const QImage& shot, const QRectF& area)
{
    const QRect box = area.toAlignedRect().intersected(shot.rect());
    double best = 1.0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            best = std::max(best, TrackPlayTextContrast::contrastRatio(shot.pixelColor(x, y), kBackground));
    }
    return best;
}

// Every shown item under `container` lies inside it.
void expectAllInside(const QQuickItem* container, const QRectF& bounds)
{
    for (const QQuickItem* child : container->childItems()) {
        if (!child->isVisible() || child->opacity() <= 0.0)
            continue;
        const QRectF r = sceneRect(child);
        // Positioners and repeaters draw nothing of their own.
        if (!r.isEmpty()) {
            EXPECT_TRUE(bounds.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r))
                << child->metaObject()->className() << " " << child->objectName().toStdString() << " at "
                << r.x() << ", " << r.y() << " " << r.width() << "x" << r.height() << " sits outside";
        }
        expectAllInside(child, bounds);
    }
}

void expectApart(const std::vector<QRectF>& rects, const char* what)
{
    for (size_t i = 0; i < rects.size(); ++i) {
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(rects[i].intersects(rects[j])) << what << " " << i << " and " << j << " overlap";
    }
}

class TrackPlayStage : public ::testing::Test
{
protected:
    ~TrackPlayStage() override
    {
        screen.reset();
        controller.reset();
        EXPECT_EQ(log.warnings(), QStringList()) << "the QML must run without a single warning";
    }

    // The screen at the stage's size and scale, given a track by `init`.
    void show(const Stage& stage, const std::function<void()>& init)
    {
        canvas.setScaleFactor(UiCanvas::kBaseScaleFactor * stage.scale);
        s.tags.add(ResponsiveUIController::mainCanvasTag(), &canvas);
        shotSuffix = QString::fromStdString("-" + caseName(stage));
        screen.emplace(QSize(stage.width, stage.height), QStringLiteral("stage-"), shotSuffix,
                       [this] { s.step(); });
        controller = s.makeController();
        screen->addLayer(TrackPlayScene::qmlUrl(), controller.get());
        init();
        ASSERT_TRUE(s.stepUntil([this] { return controller->isInitialized(); }, 60.0));
        screen->settle(450);
    }
    void showSampleTrack(const Stage& stage)
    {
        show(stage, [this] {
            TrackLibraryEntryInfo sample;
            sample.trackTypeName = QStringLiteral("Sample Track");
            sample.trackTypeTrackQVTCContent = *files::readWholeText(kSampleConfig);
            controller->InitTrackPlayForSampleTrack(sample);
        });
    }
    // The second of three tracks made from the sample's configuration, with long names.
    void showSetlist(const Stage& stage)
    {
        show(stage, [this] {
            const auto sample =
                TrackPlayJSONConfConverter::ReadTrackPlayConfig(*files::readWholeText(kSampleConfig));
            QStringList paths;
            for (const char* name :
                 {"Morning Light Over The Harbour", "Open Door", "Sing It Out Loud Tonight"})
                paths << s.writeTrack(QString::fromLatin1(name), *sample, 77.0);
            controller->InitTrackPlayFromTrackLibPlaylist(
                s.writePlaylist(QStringLiteral("Friday Night At The Old Town Hall"), paths), 1);
        });
    }
    // Every shown card lies inside the window and holds all it shows.
    void expectCardsFit(const char* what)
    {
        const std::vector<QQuickItem*> cards = screen->shownItems("cardFrame");
        EXPECT_FALSE(cards.empty()) << what;
        for (const QQuickItem* card : cards) {
            expectInWindow(sceneRect(card), what);
            expectAllInside(card, sceneRect(card));
        }
    }
    void playIntoTheLastChorus()
    {
        screen->click("startPanelPlay");
        ASSERT_TRUE(controller->isPlaying());
        for (float t = kLastChorusFrom; t < kLastChorusAt; t += TrackPlayServices::kFrame)
            s.playFrame(t);
        for (int i = 0; i < 60; ++i)
            s.playFrame(kLastChorusAt);
        screen->settle(450);
        ASSERT_EQ(controller->cue()->currLyricArrInd(), kLastChorusLine);
    }

    [[nodiscard]] QRectF window() const { return {QPointF(0, 0), QSizeF(screen->size())}; }

    void expectInWindow(const QRectF& r, const char* what) const
    {
        const QRectF w = window();
        EXPECT_TRUE(r.left() >= w.left() - 0.5 && r.right() <= w.right() + 0.5 && r.top() >= w.top() - 0.5 &&
                    r.bottom() <= w.bottom() + 0.5)
            << what << " runs off the window";
    }

    void expectTopBarFits()
    {
        const QQuickItem* name = screen->item("topBarTrackName");
        const QQuickItem* back = screen->item("topBarBack");
        const QQuickItem* pause = screen->item("pauseButton");
        ASSERT_TRUE(name && back && pause);
        EXPECT_FALSE(name->property("truncated").toBool()) << "the track's name is cut short";
        EXPECT_LE(sceneRect(back).right(), sceneRect(name).left());
        expectInWindow(sceneRect(name), "the track's name");
        // Paused, the pause card's Resume stands in for the hidden button.
        if (pause->isVisible()) {
            EXPECT_LE(sceneRect(name).right(), sceneRect(pause).left());
            expectInWindow(sceneRect(pause), "the pause button");
        }
    }

    void expectTimelineLabelsApart()
    {
        std::vector<QRectF> notes;
        for (const QQuickItem* note : screen->shownItems("timelineNote")) {
            notes.push_back(sceneRect(note));
            expectInWindow(notes.back(), "a note label");
        }
        EXPECT_FALSE(notes.empty()) << "the active section's label is always shown";
        expectApart(notes, "note labels");
        const QRectF now = paintedRect(screen->item("currentTime"));
        const QRectF length = paintedRect(screen->item("trackLength"));
        EXPECT_LT(now.right(), length.left());
        expectInWindow(length, "the track's length");
    }

    // The current line and both neighbours are drawn whole, inside the window and clear of
    // the bars; the figures are measured from the window's pixels, where the line is clear of
    // the fades.
    void expectLyricsReadable(const QImage& shot)
    {
        const QQuickItem* view = screen->item("lyricsView");
        const QRectF lyrics = sceneRect(view);
        const QRectF chords = sceneRect(screen->item("chordStrip"));
        const QRectF clear = lyrics.adjusted(0, view->property("topFadeHeight").toDouble(), 0,
                                             -view->property("bottomFadeHeight").toDouble());
        const std::vector<QQuickItem*> lines = screen->shownItems("lyricLine");
        const auto current = std::find_if(lines.begin(), lines.end(), [](const QQuickItem* line) {
            return line->parentItem()->property("isActive").toBool();
        });
        ASSERT_NE(current, lines.end()) << "the current line is shown";
        const double currentY = (*current)->parentItem()->y();
        const double rowHeight = (*current)->parentItem()->height();
        for (const QQuickItem* line : lines) {
            const int from = int(std::lround((line->parentItem()->y() - currentY) / rowHeight));
            const QRectF drawn = paintedRect(line);
            if (std::abs(from) > 1) {
                // The faint lines, where they are clear of the fades.
                if (clear.contains(drawn))
                    faintest = std::min(faintest, measuredContrast(shot, drawn));
                continue;
            }
            const char* what = from == 0  ? "the current line"
                               : from < 0 ? "the line before"
                                          : "the next line";
            EXPECT_FALSE(line->property("truncated").toBool()) << what << " is cut short";
            EXPECT_GE(drawn.left(), 0.0) << what;
            EXPECT_LE(drawn.right(), window().right()) << what;
            if (from >= 0) {
                EXPECT_TRUE(clear.contains(drawn)) << what << " is not seen in full";
                EXPECT_LE(drawn.bottom(), chords.top()) << what << " is behind the chords";
            }
            if (!clear.contains(drawn))
                continue;
            const double contrast = measuredContrast(shot, drawn);
            EXPECT_GE(contrast, from == 0 ? 7.0 : 3.0) << what;
            contrasts[from + 1] = contrast;
        }
        EXPECT_GE(faintest, 3.0) << "a faint line";
        if (!qEnvironmentVariableIsEmpty("QUAVOLIN_SCREENSHOT_DIR"))
            std::cout << "contrast" << shotSuffix.toStdString() << ": current " << contrasts[1] << ", before "
                      << contrasts[0] << ", next " << contrasts[2] << ", faintest other " << faintest << "\n";
    }

    // Boxes keep apart, show their whole chord and the sounding group lies inside the window.
    void expectChordBoxesApart()
    {
        std::vector<QRectF> boxes;
        for (const QQuickItem* box : screen->shownItems("chordBox")) {
            const QRectF r = sceneRect(box);
            boxes.push_back(r.adjusted(-1, 0, 1, 0));
            const QQuickItem* label = box->childItems().value(0);
            ASSERT_NE(label, nullptr);
            EXPECT_LE(label->property("contentWidth").toDouble(), box->width());
            if (box->property("groupActive").toBool())
                expectInWindow(r, "the sounding chord");
        }
        EXPECT_FALSE(boxes.empty());
        expectApart(boxes, "chord boxes");
    }

    void expectLaidOut()
    {
        const QImage shot = screen->grab();
        expectTopBarFits();
        expectTimelineLabelsApart();
        expectChordBoxesApart();
        expectLyricsReadable(shot);
    }

    LogCatcher log;
    TrackPlayServices s;
    UiCanvas canvas{0.25};
    std::optional<test::ScreenWindow> screen;
    std::unique_ptr<TrackPlaySysController> controller;
    QString shotSuffix;
    // Before, current, next; 0 where not measured.
    double contrasts[3] = {0.0, 0.0, 0.0};
    // 21 where none is measured.
    double faintest = 21.0;
};

class TrackPlayStageLayout : public TrackPlayStage, public ::testing::WithParamInterface<Stage>
{
};

TEST_P(TrackPlayStageLayout, TheStartPanelKeepsItsButtonsInsideItsCard)
{
    ASSERT_NO_FATAL_FAILURE(showSampleTrack(GetParam()));
    expectCardsFit("the start panel");
    screen->screenshot(QStringLiteral("start"));
}

TEST_P(TrackPlayStageLayout, ASetlistsBarAndCardsFit)
{
    ASSERT_NO_FATAL_FAILURE(showSetlist(GetParam()));
    expectCardsFit("the start panel");
    screen->click("startPanelPlay");
    for (int i = 0; i < 30; ++i)
        s.playFrame(40.f);
    screen->settle(450);
    expectTopBarFits();
    EXPECT_LE(sceneRect(screen->item("topBarTrackName")).right(),
              sceneRect(screen->item("quickSetlistButton")).left());
    screen->click("quickSetlistButton");
    screen->settle(450);
    expectCardsFit("the quick setlist view");
    screen->screenshot(QStringLiteral("setlist-view"));
    controller->CancelQuickSetlistViewPopup();
    for (float t = 76.5f; t < 77.f; t += TrackPlayServices::kFrame)
        s.playFrame(t);
    screen->settle(450);
    ASSERT_TRUE(controller->isEndOfTrackPopupActive());
    expectCardsFit("the end of the track");
    screen->screenshot(QStringLiteral("setlist-end"));
}

TEST_P(TrackPlayStageLayout, ThePauseStateFitsBetweenTheBars)
{
    ASSERT_NO_FATAL_FAILURE(showSampleTrack(GetParam()));
    ASSERT_NO_FATAL_FAILURE(playIntoTheLastChorus());
    screen->click("pauseButton");
    screen->settle(450);
    const QQuickItem* pause = screen->item("pausePopup");
    ASSERT_TRUE(pause && pause->isVisible());
    expectAllInside(pause, sceneRect(pause));
    expectTopBarFits();
    screen->screenshot(QStringLiteral("paused"));
}

TEST_P(TrackPlayStageLayout, TheLastChorusFitsTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(showSampleTrack(GetParam()));
    ASSERT_NO_FATAL_FAILURE(playIntoTheLastChorus());
    expectLaidOut();
    screen->screenshot(QStringLiteral("last-chorus"));
}

// The shapes a desktop window takes, from the smallest the app allows; the scales the settings
// allow there (80 % to 150 %), the one a portrait window was seen to break at, and the
// smallest a device's landscape screen gets.
std::vector<Stage> stages()
{
    std::vector<Stage> all;
    for (const QSize size : {QSize(1280, 720), QSize(720, 1280), QSize(1024, 768), QSize(1920, 1080),
                             QSize(360, 360), QSize(360, 640), QSize(1600, 360)}) {
        for (const double scale : {0.8, 1.5})
            all.push_back({size.width(), size.height(), scale});
    }
    all.push_back({720, 1280, 1.35});
    all.push_back({1280, 720, 0.5});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Windows, TrackPlayStageLayout, ::testing::ValuesIn(stages()),
                         [](const auto& info) { return caseName(info.param); });

TEST_F(TrackPlayStage, LaysItselfOutAgainWhenTheWindowIsResizedMidSong)
{
    ASSERT_NO_FATAL_FAILURE(showSampleTrack({1280, 720, 1.0}));
    ASSERT_NO_FATAL_FAILURE(playIntoTheLastChorus());
    for (const QSize size : {QSize(720, 1280), QSize(1280, 720)}) {
        screen->resize(size);
        s.playFrame(kLastChorusAt);
        screen->settle(450);
        SCOPED_TRACE(size.width());
        expectLaidOut();
        screen->screenshot(QStringLiteral("resized-%1x%2").arg(size.width()).arg(size.height()));
    }
}

} // namespace
