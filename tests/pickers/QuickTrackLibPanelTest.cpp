// SPDX-License-Identifier: GPL-3.0-or-later
// The quick library picker's panel offscreen, in landscape and in portrait: rows, the search
// field, a tap, OK and Back; any QML warning fails. With QUAVOLIN_SCREENSHOT_DIR set, the
// states shown are saved there as picker-<state>-<size>.png.
#include "pickers/QuickTrackLibFixture.h"
#include "support/LogCatcher.h"
#include "support/ScreenSize.h"
#include "support/ScreenWindow.h"

#include <QTest>

using namespace quavolin;
using namespace quavolin::test;

namespace {

// Loads the panel's QML over the real picker controller and drives it by clicks and typing, once
// for each window size. show() stores a library, registers the receiver, adds the panel and opens
// a request. The tests then act on items found by name and read the outcome from the picker, the
// receiver stub and the items' properties. The frame clock is stepped from the window's callback,
// so changes are given time with settle() before they are checked.
const QUrl kPanel(QStringLiteral("qrc:/qt/qml/Quavolin/Pickers/QuickTrackLibPanel.qml"));

class QuickTrackLibPanelView : public QuickTrackLibFixture, public ::testing::WithParamInterface<ScreenSize>
{
protected:
    ~QuickTrackLibPanelView() override
    {
        // The QML is taken down before the check, so warnings raised while it goes away count too.
        screen.clear();
        EXPECT_EQ(log.warnings(), QStringList()) << "the QML must run without a single warning";
    }

    void show()
    {
        // Appends to entries, so a test may add tracks of its own before show() and they come
        // first. "Live" occurs in two of these names, at positions 1 and 6. A file name is the
        // track name with underscores, as in "River_Song.wav".
        for (const char* name : {"Opening Groove", "Live at the Harbour", "Midnight Ballad", "Encore Jam",
                                 "Soundcheck", "River Song", "Stadium Anthem (Live)", "First Dance"})
            entries << addTrack(QString::fromLatin1(name).replace(' ', '_') + ".wav",
                                QString::fromLatin1(name));
        // The index has to be on disk before the picker is opened on it.
        writeIndex(entries);
        registerReceiver(SceneNames::contWizard());
        ASSERT_NO_FATAL_FAILURE(screen.addLayer(kPanel, &picker));
        picker.InitQuickTrackLib(QuickTrackLibContTargEntryType::OnlyTrack,
                                 QuickTrackLibContTargEntryDest::ContWizardSetCreaChoi,
                                 QuickTrackLibContTargReqOrigin::ContWizard);
        settle();
    }
    void settle(int ms = 400) { screen.settle(ms); }
    void typeSearch(const char* term)
    {
        screen.typeAndEnter("quickTrackLibSearch", term);
        settle(100);
    }
    [[nodiscard]] QString searchText() const
    {
        return screen.item("quickTrackLibSearch")->property("text").toString();
    }

    // Declared before the window, so it already listens while the window is built and still does
    // when it is destroyed.
    LogCatcher log;
    QStringList entries;
    // The callback moves the hand-stepped frame clock on while the window waits; without it the
    // picker would see no frames during settle().
    ScreenWindow screen{GetParam().size(), QStringLiteral("picker-"), GetParam().shotSuffix(),
                        [this] { step(); }};
};

TEST_P(QuickTrackLibPanelView, SearchTapAndOk)
{
    show();
    EXPECT_TRUE(screen.isShown("quickTrackLibCard"));
    EXPECT_TRUE(screen.isShown("quickTrackLibRow0"));
    // Nothing is chosen yet, so OK must not be available.
    EXPECT_FALSE(screen.item("quickTrackLibOk")->isEnabled());
    screen.screenshot("open");

    typeSearch("Live");
    EXPECT_EQ(listed(), (Strings{"Live at the Harbour", "Stadium Anthem (Live)"}));
    EXPECT_EQ(screen.item("quickTrackLibRow2"), nullptr);
    screen.screenshot("search");

    // Row 1 of the two results is "Stadium Anthem (Live)", track 6 of the library. The tap brings
    // all eight rows back, so the same track is then marked at row 6.
    screen.click("quickTrackLibRow1");
    settle(100);
    EXPECT_EQ(picker.currEntryChoiAudPathIfApp(), entries[6]);
    EXPECT_EQ(searchText(), "Live") << "the field keeps its text while the list shows everything";
    EXPECT_EQ(listed().size(), 8u);
    EXPECT_TRUE(screen.item("quickTrackLibRow6")->property("isChosen").toBool());
    EXPECT_TRUE(screen.isShown("quickTrackLibChoicePath"));
    screen.screenshot("chosen");

    screen.click("quickTrackLibOk");
    settle();
    // Comparing the whole list also proves that OK delivered exactly once.
    EXPECT_EQ(receiver.calls,
              Strings{"SetCrea FilePath|" + entries[6].toStdString() + "|Stadium Anthem (Live)|close"});
    EXPECT_FALSE(picker.isCurrActive());
    EXPECT_FALSE(screen.isShown("quickTrackLibCard"));
}

TEST_P(QuickTrackLibPanelView, BackClosesWithoutDelivering)
{
    show();
    // A track is chosen first, so that Back has something it could wrongly deliver.
    screen.click("quickTrackLibRow0");
    screen.click("quickTrackLibBack");
    settle();
    EXPECT_TRUE(receiver.calls.empty());
    EXPECT_FALSE(picker.isCurrActive());
    EXPECT_FALSE(screen.isShown("quickTrackLibCard"));
}

TEST_P(QuickTrackLibPanelView, AReopenedPanelShowsNoTermOfTheLastRequest)
{
    show();
    typeSearch("Live");
    screen.click("quickTrackLibBack");
    settle();
    ASSERT_FALSE(picker.isCurrActive());

    // The same controller and the same loaded panel serve the second request, so a term left in
    // either would show here.
    open();
    settle();
    EXPECT_EQ(searchText(), "") << "the whole library is listed";
    EXPECT_EQ(listed().size(), 8u);
}

TEST_P(QuickTrackLibPanelView, ATapFarDownALongListKeepsItInView)
{
    // These 16 come ahead of the eight of show(), which makes 24 rows: "Soundcheck" is row 16 + 4
    // = 20 and "First Dance" the last, row 23.
    for (int i = 1; i <= 16; ++i)
        entries << addTrack(QStringLiteral("extra%1.wav").arg(i), QStringLiteral("Extra Track %1").arg(i));
    show();
    QQuickItem* list = screen.item("quickTrackLibList");
    ASSERT_NE(list, nullptr);
    // The largest scroll offset: with content 1000 high in a list 600 high it is 400.
    const double end = list->property("contentHeight").toDouble() - list->height();
    ASSERT_GT(end, 0.0) << "the list must be long enough to scroll";
    list->setProperty("contentY", end);
    settle(100);
    const QByteArray last = "quickTrackLibRow" + QByteArray::number(entries.size() - 1);
    screen.click(last.constData());
    settle(100);
    ASSERT_EQ(picker.currEntryChoiAudPathIfApp(), entries.last());
    // Within the pixel snapping of the rows. The chosen track's path now takes a line of the
    // panel, whether before or after the rows come back: the list stays at its end all the same.
    const double endNow = list->property("contentHeight").toDouble() - list->height();
    EXPECT_NEAR(list->property("contentY").toDouble(), endNow, 2.0) << "the rebuilt list stays where it was";
    // The path's line can only take height from the list, and a lower list over the same content
    // has a larger end offset.
    EXPECT_GE(endNow, end);
    QQuickItem* tapped = screen.item(last.constData());
    ASSERT_NE(tapped, nullptr);
    EXPECT_TRUE(tapped->property("isChosen").toBool());
    // A row's y counts from the top of the content; less contentY, it counts from the top of the
    // visible part. The half pixel allows for rounding.
    EXPECT_LE(tapped->y() + tapped->height() - list->property("contentY").toDouble(), list->height() + 0.5)
        << "the chosen track is in view";

    typeSearch("Soundcheck");
    EXPECT_DOUBLE_EQ(list->property("contentY").toDouble(), 0.0) << "a new search starts at the top";
    // The one row of the search is row 20 of the whole list, far below the top.
    screen.click("quickTrackLibRow0");
    settle(100);
    ASSERT_EQ(picker.currEntryChoiName(), "Soundcheck");
    QQuickItem* chosen = screen.item("quickTrackLibRow20");
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->property("isChosen").toBool());
    const double top = chosen->y() - list->property("contentY").toDouble();
    EXPECT_GE(top, 0.0);
    EXPECT_LE(top + chosen->height(), list->height() + 0.5) << "the chosen track is in view";
}

TEST_P(QuickTrackLibPanelView, AnEmptyLibrarySaysSo)
{
    // Without show() the index stays the empty one the fixture wrote.
    ASSERT_NO_FATAL_FAILURE(screen.addLayer(kPanel, &picker));
    open();
    settle();
    EXPECT_TRUE(screen.isShown("quickTrackLibNotice"));
    screen.screenshot("empty");
}

// The suffix becomes the end of the test's name, as in SearchTapAndOk/1280x720. GoogleTest accepts
// only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Pickers, QuickTrackLibPanelView,
                         ::testing::Values(ScreenSize{1280, 720, "1280x720"},
                                           ScreenSize{720, 1280, "720x1280"}),
                         [](const auto& info) { return std::string(info.param.suffix); });

} // namespace
