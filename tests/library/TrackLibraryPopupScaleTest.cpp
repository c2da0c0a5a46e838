// SPDX-License-Identifier: GPL-3.0-or-later
// The library's own popups and its no-match message at the smallest, the standard and the
// largest interface scale, in both window shapes: the popups grow and shrink as the overlay's
// panels do, and a search that hides every entry says so where the rows would be. With
// QUAVOLIN_SCREENSHOT_DIR set, each is saved as library-scale-<state>-<percent>-<size>.png.
#include "LibraryScreen.h"

#include "engine/UiCanvas.h"

#include <QFont>

using namespace quavolin;

namespace {

using test::ScreenSize;

struct ScaleCase
{
    ScreenSize size;
    int percent;
    friend void PrintTo(const ScaleCase& c, std::ostream* os)
    {
        *os << c.size.suffix << ' ' << c.percent << " %";
    }
};

class LibraryScale : public ::testing::TestWithParam<ScaleCase>, public test::LibraryScreen
{
protected:
    LibraryScale() : LibraryScreen(GetParam().size, QStringLiteral("library-scale-"))
    {
        // The setting as the layout watcher applies it to the screen's canvas.
        s.canvas.setScaleFactor(UiCanvas::kBaseScaleFactor * GetParam().percent / 100.0);
        const QString one = s.addTrack("one.wav", "Opening Groove", "120", "E Minor", {"<green>Warm-up"});
        const QString two = s.addTrack("two.mp3", "River Song", "92", "G Major", {"folk"});
        s.writePlaylist("Friday Night Set", {one, two}, {"gig"});
        s.writeIndex({one, two, "Playlist:Friday Night Set"});
    }

    [[nodiscard]] double share() const { return GetParam().percent / 100.0; }
    void shot(const QString& state)
    {
        screenshot(QStringLiteral("%1-%2").arg(state).arg(GetParam().percent));
    }
    // `standard`: the size at the standard scale, the popups' look before they followed it.
    void expectScaled(const char* name, const char* property, double standard) const
    {
        QQuickItem* found = item(name);
        ASSERT_NE(found, nullptr) << name;
        // Layouts put their items on whole pixels.
        EXPECT_NEAR(found->property(property).toDouble(), standard * share(), 0.5) << name << ' ' << property;
    }
    void expectFontScaled(const char* name, int standard) const
    {
        QQuickItem* found = item(name);
        ASSERT_NE(found, nullptr) << name;
        // Pixel sizes are whole: the fraction is cut off.
        EXPECT_NEAR(found->property("font").value<QFont>().pixelSize(), standard * share(), 1.0) << name;
    }
    // The card's content is 640 - 2 x 36 px wide wherever the window leaves room for the card.
    void expectContentWidth(const char* name) const
    {
        if (640 * share() <= GetParam().size.width - 48 * share())
            expectScaled(name, "width", 568);
    }
};

TEST_P(LibraryScale, EachPopupKeepsItsStandardSizeTimesTheSetting)
{
    ASSERT_NO_FATAL_FAILURE(show());
    settle();

    click("libraryRow0");
    settle();
    ASSERT_TRUE(isShown("entryPopup"));
    expectFontScaled("entryPopupTitle", 26);
    expectScaled("entryPopupPlay", "height", 52);
    expectContentWidth("entryPopupPlay");
    shot("entry-popup");
    click("entryPopupCancel");
    settle();

    controller->TrigAddNewTrackOrPlaylistPopup();
    settle();
    ASSERT_TRUE(isShown("addNewPopup"));
    expectScaled("addNewTrack", "height", 52);
    expectContentWidth("addNewTrack");
    shot("add-new");

    click("addNewPlaylist");
    settle();
    ASSERT_TRUE(isShown("newPlaylistPopup"));
    controller->setNewPlaylistName("Friday Night Set");
    click("newPlaylistOk");
    settle();
    ASSERT_TRUE(isShown("newPlaylistRefusal"));
    expectFontScaled("newPlaylistRefusal", 17);
    expectScaled("newPlaylistName", "height", 52);
    expectScaled("newPlaylistOk", "height", 52);
    expectContentWidth("newPlaylistName");
    shot("new-playlist");
    click("newPlaylistCancel");
    settle();

    controller->guidance()->TriggerVer1Point1NewFeatPopupMain();
    settle();
    ASSERT_TRUE(isShown("newFeaturesPopup"));
    expectScaled("newFeaturesOk", "height", 52);
    expectScaled("newFeaturesOk", "width", 120);
    shot("new-features");
}

TEST_P(LibraryScale, TheTutorialPanelsFollowTheSettingToo)
{
    GlobalStatics::currActStorAppSettRuntRep.hasDoneUserTutTrackLibraryLibExplRoute = false;
    ASSERT_NO_FATAL_FAILURE(show());
    settle();
    ASSERT_TRUE(isShown("tutorialPanel1"));
    expectFontScaled("tutorialTitle1", 24);
    expectScaled("tutorialNext1", "height", 52);
    if (620 * share() <= GetParam().size.width - 32 * share())
        expectScaled("tutorialPanel1", "width", 620);
    shot("tutorial");
}

TEST_P(LibraryScale, ASearchThatHidesEveryEntrySaysSoUnderTheSampleRow)
{
    GlobalStatics::currActStorAppSettRuntRep.shouldShowSampleTrack = true;
    ASSERT_NO_FATAL_FAILURE(show());
    settle();
    EXPECT_FALSE(isShown("noMatchMessage"));

    ASSERT_NO_FATAL_FAILURE(search("no such song"));
    ASSERT_TRUE(isShown("noMatchMessage"));
    EXPECT_EQ(item("noMatchTitle")->property("text").toString(), "No tracks or setlists match");
    EXPECT_TRUE(isShown("libraryRow0")) << "the sample row stays";
    EXPECT_FALSE(isShown("emptyLibraryHint"));
    // Where the first hidden row would be: right under the sample row.
    const QQuickItem* sample = item("libraryRow0");
    const QQuickItem* message = item("noMatchMessage");
    EXPECT_NEAR(message->mapToScene({0, 0}).y(), sample->mapToScene({0, sample->height()}).y(), 0.5);
    shot("no-match");

    ASSERT_NO_FATAL_FAILURE(search(""));
    EXPECT_FALSE(isShown("noMatchMessage"));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, LibraryScale,
    ::testing::Values(ScaleCase{{1280, 720, "1280x720"}, 80}, ScaleCase{{1280, 720, "1280x720"}, 100},
                      ScaleCase{{1280, 720, "1280x720"}, 150}, ScaleCase{{720, 1280, "720x1280"}, 80},
                      ScaleCase{{720, 1280, "720x1280"}, 150}),
    [](const auto& info) {
        return std::string(info.param.size.suffix) + "_" + std::to_string(info.param.percent);
    });

} // namespace
