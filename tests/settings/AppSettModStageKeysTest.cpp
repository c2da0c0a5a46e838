// SPDX-License-Identifier: GPL-3.0-or-later
// The stage keys on the real settings screen, by keyboard: a key learned by pressing it replaces
// the action's keys and is there after a restart, Escape cancels learning, and the guard switch
// is written at once.
#include "SettingsServices.h"
#include "library/QtPrinters.h"
#include "support/LogCatcher.h"
#include "support/ScreenWindow.h"

#include "core/GlobalStatics.h"
#include "engine/FileHelpers.h"
#include "settings/AppSettModScene.h"
#include "storage/StoredStagePrefsFile.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

// Works the stage key card of the settings screen by keyboard alone and compares three views of
// the result: the text shown, the controller's learning state and the preferences file. A test
// opens the screen with show(), starts learning by pressing Space on a focused Learn button, and
// then sends the key to be learned to the window. Calling show() again replaces both the QML and
// the controller, which stands in for a restart.
class AppSettModStageKeysView : public ::testing::Test
{
protected:
    ~AppSettModStageKeysView() override
    {
        // The layer is bound to the controller by raw pointer, so the window is emptied before the
        // controller goes; the log is checked last to include warnings from both steps.
        screen.clear();
        controller.reset();
        EXPECT_EQ(log.warnings(), QStringList());
    }

    // A fatal assertion in here ends only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void show()
    {
        screen.clear();
        controller = s.openSettings();
        ASSERT_NO_FATAL_FAILURE(screen.addLayer(AppSettModScene::qmlUrl(), controller.get()));
        screen.settle(300);
    }
    // The items are named by the number of the action, so action 1 is read from stageKeys1.
    [[nodiscard]] QString keysShown(int action) const
    {
        return screen.item(("stageKeys" + std::to_string(action)).c_str())->property("text").toString();
    }
    // Tab-reachable: the control takes the focus by keyboard, then the key goes to the window.
    void keyOn(const char* name, Qt::Key key)
    {
        QQuickItem* target = screen.item(name);
        ASSERT_NE(target, nullptr) << name;
        // forceActiveFocus would also succeed on an item that Tab skips, so reachability has to be
        // asserted separately.
        ASSERT_TRUE(target->activeFocusOnTab()) << name;
        target->forceActiveFocus(Qt::TabFocusReason);
        screen.key(key);
    }
    // The page scrolled to the card, saved as settings-<name>.png with QUAVOLIN_SCREENSHOT_DIR.
    void screenshotCard(const QString& name)
    {
        QQuickItem* page = screen.item("settingsPage");
        QQuickItem* card = screen.item("stageKeysCard");
        // Measured against the content item, so the result does not depend on how far the page is
        // already scrolled.
        const double y = card->mapToItem(page->property("contentItem").value<QQuickItem*>(), QPointF()).y();
        // Limited to the last full page: with 1500 of content in a 720 high page, a card at 900 is
        // shown from 780.
        page->setProperty("contentY",
                          std::min(y, page->property("contentHeight").toDouble() - page->height()));
        screen.settle(100);
        screen.screenshot(name);
    }
    // Reads the file anew on each call, so it sees what was really written and not what the
    // controller holds in memory.
    [[nodiscard]] StoredStagePrefs onDisk() const
    {
        return StoredStagePrefsFile::read(GlobalStatics::targPlatform->persistentDataPath()).prefs;
    }

    LogCatcher log;
    test::SettingsServices s;
    test::ScreenWindow screen{{1280, 720}, QStringLiteral("settings-"), QString(), [this] { s.step(); }};
    std::unique_ptr<AppSettModSysController> controller;
};

constexpr int kNextSong = int(StageKeyAction::NextSong);

TEST_F(AppSettModStageKeysView, APressedKeyIsLearnedInPlaceOfTheDefaultsAndIsThereAfterARestart)
{
    ASSERT_NO_FATAL_FAILURE(show());
    EXPECT_EQ(keysShown(kNextSong), "PgDown, Right, Media Next");
    // This Space presses the button and starts learning; it is not itself taken as the learned
    // key.
    keyOn("learnStageKey1", Qt::Key_Space);
    EXPECT_EQ(keysShown(kNextSong), "press the pedal to learn a key");
    screenshotCard(QStringLiteral("stage-keys-learning"));
    // Space would press the focused Learn button again; here it is the pedal's key.
    screen.key(Qt::Key_Space);
    EXPECT_EQ(keysShown(kNextSong), "Space");
    // -1 means that no action is waiting for a key.
    EXPECT_EQ(controller->stageKeys()->learningAction(), -1);
    EXPECT_EQ(onDisk().stageKeyMap.keysOf(StageKeyAction::NextSong), QList<int>{Qt::Key_Space});
    // A key belongs to one action at a time: learning Space for the next song takes it away from
    // play and pause.
    EXPECT_EQ(onDisk().stageKeyMap.keysOf(StageKeyAction::PlayPause).contains(Qt::Key_Space), false);

    ASSERT_NO_FATAL_FAILURE(show());
    EXPECT_EQ(keysShown(kNextSong), "Space");
    EXPECT_EQ(keysShown(int(StageKeyAction::PlayPause)),
              "Return, Enter, Toggle Media Play/Pause, Media Play, Media Pause")
        << "the play keys keep the rest";
}

TEST_F(AppSettModStageKeysView, EscapeCancelsLearningAndTabLeavesIt)
{
    ASSERT_NO_FATAL_FAILURE(show());
    keyOn("learnStageKey1", Qt::Key_Space);
    screen.key(Qt::Key_Escape);
    EXPECT_EQ(controller->stageKeys()->learningAction(), -1);
    EXPECT_EQ(keysShown(kNextSong), "PgDown, Right, Media Next");
    keyOn("learnStageKey2", Qt::Key_Space);
    screen.key(Qt::Key_Tab);
    EXPECT_EQ(controller->stageKeys()->learningAction(), -1) << "the focus moved on, and learning ended";
    // Learning was ended twice without a key, so the file's absence shows that neither opening the
    // screen nor cancelling writes the defaults.
    EXPECT_FALSE(files::exists(StoredStagePrefsFile::path(GlobalStatics::targPlatform->persistentDataPath())))
        << "nothing was learned, nothing written";
}

TEST_F(AppSettModStageKeysView, TheGuardSwitchIsWrittenAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(show());
    EXPECT_TRUE(screen.item("stageKeyGuardSwitch")->property("checked").toBool());
    // Space toggles the focused switch, and the file is read straight afterwards, with no save
    // button pressed in between.
    keyOn("stageKeyGuardSwitch", Qt::Key_Space);
    EXPECT_FALSE(onDisk().isStageKeyGuardOn);
    ASSERT_NO_FATAL_FAILURE(show());
    EXPECT_FALSE(screen.item("stageKeyGuardSwitch")->property("checked").toBool());
    // Run with the guard off, since with it on, a reset that wrongly restored the guard would go
    // unnoticed.
    keyOn("resetStageKeys", Qt::Key_Space);
    EXPECT_FALSE(onDisk().isStageKeyGuardOn) << "default keys leave the guard as it is";
}

} // namespace
