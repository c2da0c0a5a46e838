// SPDX-License-Identifier: GPL-3.0-or-later
// The wizard's setlist pages and its chosen-tracks popup offscreen, in landscape and in
// portrait, over a library of four tracks picked with the quick library picker: what the user
// types and taps reaches the setlist, and the popup shows what it holds; any QML warning
// fails. With QUAVOLIN_SCREENSHOT_DIR set, the states are saved there as
// wizard-setlist-<state>-<size>.png.
#include "WizardServices.h"
#include "library/QtPrinters.h"
#include "support/LogCatcher.h"
#include "support/ScreenSize.h"
#include "support/ScreenWindow.h"

#include "wizard/ContWizardScene.h"

#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace quavolin;
using S = ContWizardUISectChoiType;

namespace {

using test::ScreenSize;

// The order matters twice: the index is written in this order, and pick() uses a name's position
// here as its row in the picker. "River Song" is at 1, so it is row 1 there.
const QStringList kTracks{"Midnight Drive", "River Song", "Stadium Anthem", "Quiet Ballad"};

// Each test runs once per screen size, against the real wizard controller with its QML page on
// top. Input goes in either as clicks and keys on the window or straight through the controller,
// and checks read both sides: what the items show and what the setlist holds.
class SetlistView : public ::testing::TestWithParam<ScreenSize>
{
protected:
    SetlistView()
    {
        GetParam().sizeCanvas(s.canvas);
        s.platform.pixelSize = GetParam().size();
        StoredTrackLibRuntimeRep index;
        for (const QString& name : kTracks)
            index.appendTrack(s.addTrack(name + QStringLiteral(".wav"), name));
        s.writeIndex(index);
        StoredAppSettingsRuntimeRep stored;
        // openSetlistPath() goes straight to the section buttons and has no step for anything a
        // first run would put in front of them, so these flags are set before the start.
        stored.isNotFirstRun = true;
        stored.hasAgreedWithReqRead = true;
        stored.hasDoneUserTutContWizInitScrExplRoute = true;
        s.start(stored);
        // Start-up's notices about services this test does not make are not the screen's.
        log.clear();
        wizard = s.wizard();
        // The ASSERT macros cannot be used in a constructor, so a missing wizard leaves both
        // pointers null here instead of ending the test.
        setlist = wizard ? wizard->setlist() : nullptr;
        screen.addLayer(ContWizardScene::qmlUrl(), wizard);
        s.settleTransit();
    }
    ~SetlistView() override
    {
        // The screen is torn down before the log is read, so a warning raised while the QML goes
        // away counts as well.
        screen.clear();
        EXPECT_EQ(log.warnings(), QStringList()) << "the QML must run without a single warning";
    }

    // A failed ASSERT leaves only this function, not the test, which is why the tests call it
    // inside ASSERT_NO_FATAL_FAILURE.
    void openSetlistPath()
    {
        wizard->TrigCreaTrackOrSetSect();
        s.settleTransit();
        wizard->TrigCreaSetSect();
        s.settleTransit();
        settle(100);
        ASSERT_TRUE(isShown("setlistMainPage"));
    }
    // Through the picker, as a tap on the track's row and OK would.
    void pick(const QString& name)
    {
        setlist->OpenQuickTrackLibForSetlist();
        // The picker fills over several steps. Choosing by row number is right only once all four
        // tracks are listed.
        ASSERT_TRUE(s.stepUntil([&] { return s.quickTrackLib.entries()->rowCount() == kTracks.size(); }));
        s.quickTrackLib.ChooseEntry(int(kTracks.indexOf(name)));
        s.step(2);
        s.quickTrackLib.SubmitCurrQuickTrackLibData();
        // Waiting for the picker to close lets the next pick() open it again from a known state.
        ASSERT_TRUE(s.stepUntil([&] { return !s.quickTrackLib.isCurrActive(); }));
    }
    void settle(int ms = 400) { screen.settle(ms); }
    // The click gives the field the focus and the keys then go to its window. Text already in the
    // field is not cleared, so a test that wants to replace it must empty it first. Only Latin-1
    // characters can be typed this way.
    void type(const char* field, const QString& text)
    {
        click(field);
        for (const QChar c : text)
            QTest::keyClick(item(field)->window(), c.toLatin1());
    }
    [[nodiscard]] QQuickItem* item(const char* name) const { return screen.item(name); }
    [[nodiscard]] bool isShown(const char* name) const { return screen.isShown(name); }
    [[nodiscard]] QString textOf(const char* name) const { return item(name)->property("text").toString(); }
    // Reads the look of the button, not whether a press would work. An item counts as visible only
    // while its parents are too, so ask this while the setlist page is shown; on a hidden page the
    // button would seem available.
    [[nodiscard]] bool isNextDimmed() const
    {
        for (const QQuickItem* child : item("setlistMainPageNext")->childItems()) {
            if (child->objectName() == "unavailableOverlay")
                return child->isVisible();
        }
        ADD_FAILURE() << "the next button has no unavailable overlay";
        return false;
    }
    void click(const char* name) { screen.click(name); }
    void screenshot(const QString& name) { screen.screenshot(name); }
    // What the popup's rows read, top to bottom: "#n name" each.
    [[nodiscard]] QStringList shownRows() const
    {
        QStringList out;
        // Rows are looked up by object name until one is missing, so the result is complete only
        // while each row has its item. The tests use it on lists of at most four rows.
        for (int i = 0;; ++i) {
            // The object name counts from zero and the shown number from one: chosenTrackRow1
            // reads "#2 River Song" at first. The temporary byte array lives until the call
            // returns, so its pointer stays valid for the lookup.
            const QQuickItem* row = item(("chosenTrackRow" + QByteArray::number(i)).constData());
            if (!row)
                return out;
            QString number, name;
            for (const QQuickItem* child : row->childItems()) {
                if (child->objectName() == "rowNumber")
                    number = child->property("text").toString();
                else if (child->objectName() == "rowName")
                    name = child->property("text").toString();
            }
            out << number + QLatin1Char(' ') + name;
        }
    }

    // The order of these members is needed. The services take the path of the directory, the log
    // is there before they start, and the screen's callback steps them. Destruction runs
    // backwards, so the screen goes before the services and the directory goes last.
    QTemporaryDir home;
    LogCatcher log;
    test::WizardServices s{home.path()};
    test::ScreenWindow screen{GetParam().size(), QStringLiteral("wizard-setlist-"), GetParam().shotSuffix(),
                              [this] { s.step(); }};
    ContWizardSysController* wizard = nullptr;
    ContWizardSetlistCrea* setlist = nullptr;
};

// The name is taken when its editing ends, which a press on next does first; so next looks the
// way the press will act, by the name the field shows.
TEST_P(SetlistView, NextLooksAvailableExactlyWhenTheShownNameAndTracksAreThere)
{
    ASSERT_NO_FATAL_FAILURE(openSetlistPath());
    EXPECT_EQ(textOf("trackCountText"), "No Tracks Chosen");
    EXPECT_TRUE(isNextDimmed());
    screenshot("main-empty");

    type("setlistNameField", "Friday Night Set");
    EXPECT_EQ(setlist->setlistName(), "") << "nothing is taken while the user is typing";
    // Return ends the editing, which is the moment the name is taken.
    QTest::keyClick(item("setlistNameField")->window(), Qt::Key_Return);
    EXPECT_EQ(setlist->setlistName(), "Friday Night Set");
    EXPECT_TRUE(isNextDimmed()) << "no track yet";

    pick("River Song");
    pick("Midnight Drive");
    settle(100);
    EXPECT_EQ(textOf("trackCountText"), "2 Tracks Chosen");
    EXPECT_FALSE(isNextDimmed());
    screenshot("main");

    // Emptied and not confirmed: next looks unavailable, and a press on it does nothing.
    click("setlistNameField");
    // Only the field is emptied here. The setlist still holds "Friday Night Set", so a check of
    // the stored name alone would let the next press through.
    QTest::keySequence(item("setlistNameField")->window(), QKeySequence::SelectAll);
    QTest::keyClick(item("setlistNameField")->window(), Qt::Key_Backspace);
    EXPECT_TRUE(isNextDimmed());
    click("setlistMainPageNext");
    s.settleTransit();
    EXPECT_EQ(wizard->shownSect(), S::CreaSetMainInf);

    type("setlistNameField", "Friday Night Set Two");
    EXPECT_FALSE(isNextDimmed());
    // The refused press above ended the editing and so took the empty name. The new text is still
    // only in the field, yet next already looks available, because its look follows the field.
    EXPECT_EQ(setlist->setlistName(), "");
    click("setlistMainPageNext");
    // Checked before the transition is run, since the press itself has to take the name.
    EXPECT_EQ(setlist->setlistName(), "Friday Night Set Two");
    s.settleTransit();
    EXPECT_EQ(wizard->shownSect(), S::CreaSetExtInf);
}

TEST_P(SetlistView, TheTagsPageKeepsTagsTypedWithoutEnter)
{
    ASSERT_NO_FATAL_FAILURE(openSetlistPath());
    setlist->setSetlistName("Friday Night Set");
    pick("Quiet Ballad");
    click("setlistMainPageNext");
    s.settleTransit();
    settle(100);
    ASSERT_TRUE(isShown("setlistTagsPage"));
    // Two spaces on purpose: the text is split at each space, so the gap between them becomes an
    // empty tag of its own and three tags come out, as the last check shows.
    type("setlistTagsField", "gig  acoustic");
    screenshot("tags");

    click("setlistTagsPageNext");
    EXPECT_EQ(setlist->setlistTags(), "gig  acoustic");
    s.settleTransit();
    EXPECT_EQ(wizard->shownSect(), S::CreaSetTransToPropEd);
    EXPECT_EQ(setlist->NewPlaylistConfig().targTags, (QStringList{"gig", "", "acoustic"}));
}

TEST_P(SetlistView, ThePopupSelectsMovesDeletesAndCloses)
{
    ASSERT_NO_FATAL_FAILURE(openSetlistPath());
    setlist->setSetlistName("Friday Night Set");
    // Picking in library order makes track n of the list row n of the popup, so the moves below
    // are easy to follow.
    for (const QString& name : kTracks)
        pick(name);
    click("viewChosenTracksButton");
    settle();
    ASSERT_TRUE(isShown("chosenTracksPopup"));
    EXPECT_EQ(shownRows(),
              (QStringList{"#1 Midnight Drive", "#2 River Song", "#3 Stadium Anthem", "#4 Quiet Ballad"}));
    EXPECT_TRUE(isShown("chosenTracksPlaceholder"));
    EXPECT_FALSE(isShown("chosenTracksActions")) << "move and delete wait for a selection";
    screenshot("popup");

    click("chosenTrackRow1");
    settle(100);
    EXPECT_TRUE(isShown("chosenTracksActions"));
    EXPECT_FALSE(isShown("chosenTracksPlaceholder"));
    screenshot("popup-selected");

    // The selection stays with the track that moves, so the presses that follow need no new tap.
    // River Song goes from row 1 to row 0 here.
    click("moveUpButton");
    EXPECT_EQ(shownRows(),
              (QStringList{"#1 River Song", "#2 Midnight Drive", "#3 Stadium Anthem", "#4 Quiet Ballad"}));
    // From row 0 the track is taken out and put at the end, and the other three each shift up by
    // one. Swapping the two ends would put Quiet Ballad at the top instead.
    click("moveUpButton");
    EXPECT_EQ(shownRows(),
              (QStringList{"#1 Midnight Drive", "#2 Stadium Anthem", "#3 Quiet Ballad", "#4 River Song"}))
        << "up from the top wraps to the end";
    click("moveDownButton");
    EXPECT_EQ(shownRows(),
              (QStringList{"#1 River Song", "#2 Midnight Drive", "#3 Stadium Anthem", "#4 Quiet Ballad"}))
        << "down from the end wraps to the top";

    // River Song is at the top again and still selected, so it is the one deleted. The rows behind
    // it are numbered anew and the selection ends, which hides the actions.
    click("deleteButton");
    settle(100);
    EXPECT_EQ(shownRows(), (QStringList{"#1 Midnight Drive", "#2 Stadium Anthem", "#3 Quiet Ballad"}));
    EXPECT_FALSE(isShown("chosenTracksActions"));
    EXPECT_EQ(textOf("trackCountText"), "4 Tracks Chosen") << "the page follows when the popup closes";

    click("closeChosenTracksButton");
    settle();
    EXPECT_FALSE(isShown("chosenTracksPopup"));
    EXPECT_EQ(textOf("trackCountText"), "3 Tracks Chosen");
    // The configuration carries file paths, in the order the popup left them.
    EXPECT_EQ(setlist->NewPlaylistConfig().targTrackFileLocPaths,
              (QStringList{s.musicPath("Midnight Drive.wav"), s.musicPath("Stadium Anthem.wav"),
                           s.musicPath("Quiet Ballad.wav")}));
}

TEST_P(SetlistView, AMoveRoundTheEndOfALongListKeepsTheTrackInSight)
{
    ASSERT_NO_FATAL_FAILURE(openSetlistPath());
    // Enough rows to overflow the list in both screen sizes, which the check of the content height
    // below confirms.
    constexpr int kRows = 30;
    for (int i = 0; i < kRows; ++i) {
        // Four names repeat over thirty rows, so row 29 is River Song again (29 % 4 = 1). The same
        // track may stand in a setlist more than once.
        const QString& name = kTracks[i % kTracks.size()];
        wizard->AddTrackFilePathToSetCreaPlaylist(ContWizardSetCreaTrackTypes::FilePath,
                                                  s.musicPath(name + QStringLiteral(".wav")), name, true);
    }
    click("viewChosenTracksButton");
    settle();
    QQuickItem* list = item("chosenTracksList");
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->property("contentHeight").toDouble(), list->height()) << "the list must scroll";
    // A row's y is measured in the scrolled content, so contentY is taken off to get its place in
    // the view. With y 1450, contentY 1000 and a row height of 50, the row spans 450 to 500 and
    // just fits a list 500 high. Half a pixel is allowed for rounding, and a row without an item
    // is not in sight.
    const auto inSight = [&](int row) {
        const QQuickItem* r = item(("chosenTrackRow" + QByteArray::number(row)).constData());
        if (!r)
            return false;
        const double top = r->y() - list->property("contentY").toDouble();
        return top >= -0.5 && top + r->height() <= list->height() + 0.5;
    };

    click("chosenTrackRow0");
    click("moveUpButton");
    settle(100);
    EXPECT_EQ(setlist->selectedRow(), kRows - 1);
    EXPECT_TRUE(inSight(kRows - 1)) << "the first track went to the end, and the list with it";

    click("moveDownButton");
    settle(100);
    EXPECT_EQ(setlist->selectedRow(), 0);
    EXPECT_TRUE(inSight(0)) << "and back round to the top";
}

TEST_P(SetlistView, AnEmptyPopupSaysSoAndOffersOnlyClose)
{
    ASSERT_NO_FATAL_FAILURE(openSetlistPath());
    click("viewChosenTracksButton");
    settle();
    EXPECT_TRUE(isShown("chosenTracksEmpty"));
    EXPECT_FALSE(isShown("chosenTracksActions"));
    screenshot("popup-empty");
    click("closeChosenTracksButton");
    settle();
    EXPECT_FALSE(isShown("chosenTracksPopup"));
    EXPECT_EQ(textOf("trackCountText"), "No Tracks Chosen");
}

// The suffix becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, SetlistView,
                         ::testing::Values(ScreenSize{1280, 720, "1280x720"},
                                           ScreenSize{720, 1280, "720x1280"}),
                         [](const auto& info) { return std::string(info.param.suffix); });

} // namespace
