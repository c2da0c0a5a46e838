// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's QML as the app shows it, with 25 tracks, in landscape and portrait at the
// smallest and the largest interface size: both tabs, every popup and a route screen, without
// a single QML warning. Every control is reachable by keyboard, shows its focus, and names
// itself to assistive technology; every text is plain. With QUAVOLIN_SCREENSHOT_DIR set, each
// state is saved as playlisteditor-<state>-<size>.png.
#include "PlaylistEdServices.h"
#include "support/LogCatcher.h"

#include "engine/FileHelpers.h"

#include <QAccessible>
#include <QDir>
#include <QQuickItem>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

using namespace quavolin;

namespace {

// Runs the editor's QML in a real window for four combinations of window shape and interface
// scale. The fixture writes a setlist to disk, launches the library and opens the editor on it, in
// that order, because the screens read what is already stored. The tests then drive the editor
// through its controller or with mouse and key events, let frames pass with settle(), and read the
// result from QML items found by object name. The scale goes through process-wide settings, so the
// fixture sets it anew for each test. Its destructor checks the caught log after each test body.
struct SceneCase
{
    // Ends up both in the screenshot's file name and, with its dashes replaced, in the test's
    // name.
    const char* name;
    QSize size;
    // The user's offset to the standard scale factor (10): 80 % and 150 % of it.
    float scaleOffset;
    // Stated by hand next to the size, so the two must agree: it decides which row variant and
    // which label texts the tests expect.
    bool portrait;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SceneCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const SceneCase& c, std::ostream* os)
{
    *os << c.name;
}

// Returns a reference: an assignment through it changes the global settings and outlives the test
// that made it.
StoredAppSettingsRuntimeRep& settings()
{
    return GlobalStatics::currActStorAppSettRuntRep;
}

class PlaylistEdScene : public ::testing::TestWithParam<SceneCase>
{
protected:
    PlaylistEdScene() : s(GetParam().size)
    {
        // Set before the library is launched, so the screens are built at this scale. With the
        // standard factor of 10, an offset of -2 gives 8 and an offset of 5 gives 15.
        settings().currUserSpecMainUICanvScalFactOffsGen = GetParam().scaleOffset;
        QStringList tracks = s.writeSetlist(QStringLiteral("Friday Night at the Blue Lantern"), 25,
                                            {QStringLiteral("gig"), QStringLiteral("covers")});
        // A long name, and one that would be markup if it were not shown as plain text.
        s.addTrack(QStringLiteral("t03.wav"),
                   QStringLiteral("A Very Long Song Title That Will Not Fit On One Row Of The List"));
        s.addTrack(QStringLiteral("t04.wav"),
                   QStringLiteral("<b>Bold</b> <img src=\"http://example.invalid/x.png\">"));
        // Two rows named after their audio files, each with its mark: one on a folder that is
        // away in this run, one whose settings are damaged.
        EXPECT_TRUE(QDir().mkpath(s.musicPath(QStringLiteral("away"))));
        // The track moves into a subfolder, so its path changes and the setlist has to be written
        // again with the new one. The list still has 25 entries, and index 1 becomes trackRow1 on
        // screen.
        tracks[1] = s.addTrack(QStringLiteral("away/t02.wav"), QStringLiteral("Track 02"));
        s.writePlaylist(QStringLiteral("Friday Night at the Blue Lantern"), tracks,
                        {QStringLiteral("gig"), QStringLiteral("covers")});
        // Renaming the folder after the setlist is written leaves the stored path pointing at a
        // folder that no longer exists. The check is EXPECT because GoogleTest's fatal assertions
        // cannot be used in a constructor.
        EXPECT_TRUE(
            QDir().rename(s.musicPath(QStringLiteral("away")), s.musicPath(QStringLiteral("unplugged"))));
        // Index 4 is the fifth track, shown later as trackRow4. Its settings file exists but does
        // not parse, which is a different case from the missing folder above.
        EXPECT_TRUE(files::writeWholeFile(StoredDataPaths::trackConfigFile(tracks[4]), "{not json"));
        s.launchLibrary();
        // This may yield null, and a constructor cannot stop the test, so each test begins by
        // asserting that ed is set.
        ed = s.openEditor(QStringLiteral("Friday Night at the Blue Lantern"));
    }
    ~PlaylistEdScene() override
    {
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the offending log lines. The body runs before the members are destroyed, so log is still
        // there to be read.
        EXPECT_EQ(log.warnings().filter(QStringLiteral("qml"), Qt::CaseInsensitive), QStringList());
    }

    [[nodiscard]] QQuickItem* item(const char* name) const { return s.shown.item(name); }
    // Each round lets Qt's event loop run for 5 ms and then steps the services, so that animations
    // and queued events advance along with the app. The default of 40 rounds takes at least 200
    // ms.
    void settle(int frames = 40)
    {
        for (int i = 0; i < frames; ++i) {
            QTest::qWait(5);
            s.step();
        }
    }
    // Once the presses' ripples have faded.
    void shot(const QString& state)
    {
        QTest::qWait(450);
        s.screenshot(state + QLatin1Char('-') + QLatin1String(GetParam().name));
    }
    // Sends a real mouse click to the window at the item's centre, so an item lying over the
    // target would receive it instead. A failed ASSERT leaves just this helper; the calling test
    // runs on.
    void click(const char* name)
    {
        QQuickItem* target = item(name);
        ASSERT_NE(target, nullptr) << name;
        ASSERT_TRUE(target->isVisible()) << name;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(&s.shown.window, Qt::LeftButton, {}, centre.toPoint());
        s.step();
    }
    // Declared before the services, so it is constructed before them and destroyed after them.
    LogCatcher log;
    test::PlaylistEdServices s;
    TrackLibraryPlaylistEdSysController* ed = nullptr;
};

// One pass through the screen's states, each built on the one before, so the order of the steps
// matters. The chosen thumbnails, for instance, are still set when the popups open.
TEST_P(PlaylistEdScene, BothTabsThePopupsAndARouteScreen)
{
    ASSERT_NE(ed, nullptr);
    settle();
    shot(QStringLiteral("details"));
    ed->SetTargTracLibMainThumbFilePathProp(s.musicPath(QStringLiteral("covers/blue-lantern-poster.jpg")));
    ed->SetTargTracLibBackThumbFilePathProp(s.musicPath(QStringLiteral("stage.jpg")));
    settle();
    EXPECT_TRUE(item("remMainThumbButton")->isVisible());
    EXPECT_FALSE(item("addMainThumbButton")->isVisible());
    shot(QStringLiteral("details-thumbnails"));

    // Clicked rather than set through the controller, so the tab button's own wiring is tested
    // too.
    click("trackListTab");
    settle();
    EXPECT_EQ(ed->currUISectChoi(), TrackLibPlaylistEdUISectChoiType::TrackList);
    EXPECT_DOUBLE_EQ(ed->panelRowX(), -1.0);
    const QQuickItem* underline = item("tabUnderline");
    ASSERT_NE(underline, nullptr);
    // Two tabs of equal width put the second one's underline at half the bar: 350 in a bar 700
    // wide. The tolerance of one unit allows for rounding.
    EXPECT_NEAR(underline->x(), item("tabBar")->width() / 2, 1.0);
    for (const char* variant : {"smallWidVar", "largeWidVar"}) {
        const QQuickItem* row = item("trackRow0");
        ASSERT_NE(row, nullptr);
        const bool narrow = std::string(variant) == "smallWidVar";
        for (QQuickItem* part : row->childItems()) {
            if (part->objectName() == QLatin1String(variant)) {
                // Both variants are children of the row, and exactly one may show. In landscape,
                // smallWidVar compares true with false and must be hidden, while largeWidVar
                // compares false with false and must be visible.
                EXPECT_EQ(part->isVisible(), narrow == GetParam().portrait) << variant;
            }
        }
    }
    EXPECT_EQ(ed->rows()->rowCount(), 25);
    const char* markVariant = GetParam().portrait ? "markLabelSmallWidVar" : "markLabelLargeWidVar";
    for (const auto& [row, mark] :
         {std::pair{"trackRow1", GetParam().portrait ? "Folder missing; kept"
                                                     : "Its folder is missing; it stays in the setlist."},
          std::pair{"trackRow4", GetParam().portrait
                                     ? "Settings unreadable; kept"
                                     : "Its settings could not be read; it stays in the setlist."}}) {
        const QQuickItem* shown = item(row);
        ASSERT_NE(shown, nullptr) << row;
        // The search starts at the row, since the label's object name is shared by other rows.
        const auto* label = shown->findChild<QQuickItem*>(QLatin1String(markVariant));
        ASSERT_NE(label, nullptr) << row;
        EXPECT_TRUE(label->isVisible()) << row;
        EXPECT_EQ(label->property("text").toString(), QLatin1String(mark)) << row;
    }
    shot(QStringLiteral("tracks"));

    // The name serves both as the popup's object name and as the screenshot's state. Settling
    // after close() lets one popup go away before the next one opens.
    const auto popup = [&](const char* name, auto open, auto close) {
        open();
        settle(30);
        EXPECT_TRUE(item(name)->isVisible()) << name;
        shot(QLatin1String(name));
        close();
        settle(30);
    };
    popup(
        "editNamePopup", [&] { ed->TriggerEditNamePopup(); }, [&] { ed->RemDescPopups(); });
    popup(
        "editTagsPopup", [&] { ed->TriggerEditTagsPopup(); }, [&] { ed->RemDescPopups(); });
    // A second setlist called Sunday is stored and indexed, so the name submitted below is already
    // taken and leads to the conflict popup.
    s.writePlaylist(QStringLiteral("Sunday"), {});
    s.writeIndex(
        {QStringLiteral("Playlist:Sunday"), QStringLiteral("Playlist:Friday Night at the Blue Lantern")});
    popup(
        "nameConflictPopup",
        [&] {
            ed->TriggerEditNamePopup();
            ed->CheckPlaylistNameCompatThenSub(QStringLiteral("Sunday"));
        },
        [&] { ed->RemDescPopups(); });
    popup(
        "remPlaylistPopup", [&] { ed->TriggerRemPlaylistPopup(true); }, [&] { ed->RemRemPlaylistPopup(); });
    // Leaving asks for confirmation only when there are unsaved changes, so a row is moved first.
    // Without this the editor would close and the steps below would have no screen.
    ed->MoveTrackListEntUpOne(0);
    popup(
        "leavePopup", [&] { ed->ExitTrackLibPlayEdWithoutSave(); }, [&] { ed->RemLeavePopup(); });

    // A route screen: the one for the rows in this window's shape.
    settings().hasDoneUserTutTrackLibPlayEdEdTrackListIfExTrackIfPortAspExplRoute = false;
    // addTrack() stores the new track first and hands its path on, so the row being added refers
    // to a track that exists. The flag above must be cleared before this, as adding the row is
    // what brings up the route card.
    ed->SubmitNewPendTrackListEntFromTrackLib(
        s.addTrack(QStringLiteral("new.wav"), QStringLiteral("Encore")));
    settle();
    EXPECT_TRUE(item("explRouteCard")->isVisible());
    shot(QStringLiteral("route"));
}

TEST_P(PlaylistEdScene, EveryControlIsReachedByKeyboardShowsItsFocusAndIsNamed)
{
    ASSERT_NE(ed, nullptr);
    settle();
    // Qt Quick Controls supply their roles and names while accessibility is active, and no screen
    // reader turns it on in a test run.
    QAccessible::setActive(true);
    for (const TrackLibPlaylistEdUISectChoiType tab :
         {TrackLibPlaylistEdUISectChoiType::Description, TrackLibPlaylistEdUISectChoiType::TrackList}) {
        ed->ChangeCurrUISectChoi(tab);
        settle();
        const QList<QQuickItem*> chain = s.focusChain();
        QStringList names;
        for (QQuickItem* control : chain) {
            names << control->objectName();
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(a, nullptr) << control->objectName().toStdString();
            EXPECT_NE(a->role(), QAccessible::NoRole) << control->objectName().toStdString();
            EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << control->objectName().toStdString();
        }
        for (const char* expected : {"backButton", "saveButton", "descriptionTab", "trackListTab"})
            EXPECT_TRUE(names.contains(QLatin1String(expected))) << expected;
        // No thumbnail is set in this test, so the add buttons are expected here and not the
        // remove buttons that take their place. On the track tab the expected move button is the
        // one of the row variant that suits the window.
        const QStringList panelControls =
            tab == TrackLibPlaylistEdUISectChoiType::Description
                ? QStringList{"editNameButton", "editTagsButton", "addMainThumbButton", "addBackThumbButton",
                              "removePlaylistButton"}
                : QStringList{GetParam().portrait ? "moveUpButtonSmallWidVar" : "moveUpButtonLargeWidVar",
                              "addTrackButton"};
        for (const QString& expected : panelControls)
            EXPECT_TRUE(names.contains(expected)) << expected.toStdString();
        // The tab out of view is out of the focus chain.
        EXPECT_EQ(names.contains(QStringLiteral("editNameButton")),
                  tab == TrackLibPlaylistEdUISectChoiType::Description);
    }

    // A control the focus moves to below the fold scrolls into view.
    ed->ChangeCurrUISectChoi(TrackLibPlaylistEdUISectChoiType::TrackList);
    settle();
    QQuickItem* add = item("addTrackButton");
    add->forceActiveFocus(Qt::TabFocusReason);
    s.step();
    const QQuickItem* panel = item("trackListPanel");
    // Mapped to the panel itself and not to its scrolled content, so 0 to the panel's height is
    // the part in view. The half unit below allows for rounding.
    const QRectF inPanel = add->mapRectToItem(panel, QRectF(0, 0, add->width(), add->height()));
    EXPECT_GT(panel->property("contentY").toDouble(), 0.0);
    EXPECT_GE(inPanel.top(), 0.0);
    EXPECT_LE(inPanel.bottom(), panel->height() + 0.5);

    // Tab reaches a button with a visible ring, and Space presses it.
    ed->ChangeCurrUISectChoi(TrackLibPlaylistEdUISectChoiType::Description);
    settle();
    QQuickItem* back = item("backButton");
    back->forceActiveFocus(Qt::TabFocusReason);
    QQuickItem* focused = nullptr;
    // Focus has to arrive by the Tab key, because visualFocus is set for keyboard focus. The limit
    // of 20 presses ends the loop if the button is never reached, and the assertions below then
    // fail.
    for (int i = 0; i < 20 && !(focused && focused->objectName() == QLatin1String("editNameButton")); ++i) {
        QTest::keyClick(&s.shown.window, Qt::Key_Tab);
        focused = s.shown.window.activeFocusItem();
    }
    ASSERT_NE(focused, nullptr);
    ASSERT_EQ(focused->objectName(), QStringLiteral("editNameButton"));
    EXPECT_TRUE(focused->property("visualFocus").toBool());
    const auto* ring = focused->property("background").value<QQuickItem*>();
    ASSERT_NE(ring, nullptr);
    EXPECT_GT(ring->property("border").value<QObject*>()->property("width").toDouble(), 0.0);
    QTest::keyClick(&s.shown.window, Qt::Key_Space);
    s.step();
    EXPECT_TRUE(ed->isEditNamePopupActive());
    settle(20);
    ASSERT_NE(s.shown.window.activeFocusItem(), nullptr);
    EXPECT_EQ(s.shown.window.activeFocusItem()->objectName(), QStringLiteral("editNameInput"))
        << "the popup takes the focus";
    EXPECT_EQ(item("editNameInput")->property("text").toString(), ed->nameLabel());
    QTest::keyClick(&s.shown.window, Qt::Key_Escape);
    s.step();
    EXPECT_FALSE(ed->isEditNamePopupActive());
}

TEST_P(PlaylistEdScene, EveryTextIsPlain)
{
    ASSERT_NE(ed, nullptr);
    ed->ChangeCurrUISectChoi(TrackLibPlaylistEdUISectChoiType::TrackList);
    settle();
    int texts = 0;
    // A std::function, because the lambda has to call itself. It follows the visual children
    // without looking at visibility, so hidden tabs and row variants are checked as well.
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
        // A field's placeholder is the app's own hint, never a stored text.
        const bool isPlaceholder = at->parentItem() && at->parentItem()->inherits("QQuickTextInput");
        if (at->inherits("QQuickText") && !isPlaceholder) {
            ++texts;
            // 0 is Qt::PlainText. A Text item left at its default has AutoText, which is 2, and
            // fails here.
            EXPECT_EQ(at->property("textFormat").toInt(), 0) << at->property("text").toString().toStdString();
        }
        for (QQuickItem* child : at->childItems())
            walk(child);
    };
    walk(s.shown.window.contentItem());
    // Guards the walk itself: if it met few or no texts, the checks above would pass without
    // proving anything.
    EXPECT_GT(texts, 100);
    const QQuickItem* markup = nullptr;
    // Looks for the large variant's label in portrait too, where it is hidden but still in the
    // tree. Finding the literal tag at the start of the text shows that the name reached the label
    // unchanged.
    std::function<void(QQuickItem*)> find = [&](QQuickItem* at) {
        if (at->objectName() == QLatin1String("nameLabelLargeWidVar") &&
            at->property("text").toString().startsWith(QLatin1String("<b>")))
            markup = at;
        for (QQuickItem* child : at->childItems())
            find(child);
    };
    find(s.shown.window.contentItem());
    ASSERT_NE(markup, nullptr) << "the name is shown as it was typed";
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlaylistEdScene,
                         ::testing::Values(SceneCase{"landscape-smallest", {1280, 720}, -2.f, false},
                                           SceneCase{"landscape-largest", {1280, 720}, 5.f, false},
                                           SceneCase{"portrait-smallest", {720, 1280}, -2.f, true},
                                           SceneCase{"portrait-largest", {720, 1280}, 5.f, true}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in a
                             // parameter's name, so landscape-smallest becomes landscape_smallest.
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

} // namespace
