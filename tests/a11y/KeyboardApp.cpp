// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardApp.h"

#include "pickers/ContexFileChoiController.h"
#include "storage/StoredAppSettingsRuntimeRepJSONConverter.h"
#include "storage/StoredDataPaths.h"
#include "support/AudioTestFiles.h"

#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

namespace quavolin::test {

namespace {

// Every first-run step, tutorial and prompt done.
QByteArray settledSettings(float scaleOffset)
{
    // Fields not set below keep their defaults. Both interface scales, the general one and the
    // track play one, get the same offset.
    StoredAppSettingsRuntimeRep done;
    done.currUserSpecMainUICanvScalFactOffsGen = scaleOffset;
    done.currUserSpecMainUICanvScalFactOffsTrackPlay = scaleOffset;
    done.isNotFirstRun = true;
    done.hasAgreedWithReqRead = true;
    done.shouldSkipContWizIntoTrackLibAtLaunch = true;
    done.hasSeen1Point1NewFeaturesPopup = true;
    done.currUserSceneChangeCountBeforeRateRevPrompt = -1;
// The flag list expands this macro once per tutorial flag, so a flag added to that list is set
// here too. The initial value from the list is ignored.
#define QUAVOLIN_TUTORIAL_SEEN(name, initial) done.name = true;
    QUAVOLIN_APP_SETTINGS_TUTORIAL_FLAGS(QUAVOLIN_TUTORIAL_SEEN)
#undef QUAVOLIN_TUTORIAL_SEEN
    return StoredAppSettingsRuntimeRepJSONConverter::GetJSONFormStringFromStoredAppSettingsRuntimeRep(done,
                                                                                                      true)
        .toUtf8();
}

// Depth first, an item before its children, so the first match in tree order wins. An item's
// opacity does not include its parent's, so a hidden or faded item ends the search of its whole
// subtree. Nothing above the starting item is tested for opacity.
QQuickItem* findShown(QQuickItem* in, QLatin1String name)
{
    if (!in->isVisible() || in->opacity() < 0.99)
        return nullptr;
    if (in->objectName() == name)
        return in;
    for (QQuickItem* child : in->childItems()) {
        if (QQuickItem* found = findShown(child, name))
            return found;
    }
    return nullptr;
}

// Where every shown item stands and how opaque it is, and whether the loading overlay shows:
// two alike a few frames apart mean nothing is fading, sliding or loading.
void collectLayout(const QQuickItem* in, QList<qreal>& into)
{
    // A hidden item adds no numbers, so one that appears or goes changes the length of the list
    // and the two snapshots differ.
    if (!in->isVisible())
        return;
    const QString name = in->objectName();
    // The -1 is the marker isSettled() looks for: while a backdrop shows, even an unmoving layout
    // does not count as settled.
    if (name == QLatin1String("fullObsBackdrop") || name == QLatin1String("slightObsBackdrop"))
        into << -1;
    into << in->opacity() << in->x() << in->y() << in->width() << in->height();
    for (const QQuickItem* child : in->childItems())
        collectLayout(child, into);
}

QList<qreal> layoutOf(const QQuickItem* root)
{
    QList<qreal> layout;
    collectLayout(root, layout);
    return layout;
}

} // namespace

// The settings must be on disk before start() builds the shell on the same folder. Without
// `settled` no settings file is written, which leaves the app at its first run.
KeyboardApp::KeyboardApp(bool settled, float scaleOffset)
{
    if (settled)
        LibraryFolder::put(StoredDataPaths::settingsFileForWriting(folder.dataDir()),
                           settledSettings(scaleOffset));
}

QString KeyboardApp::addTrack(const QString& fileName, double seconds, bool listed)
{
    TrackPlayConfig config;
    // The name is the file name up to its last dot: "Night Drive.wav" becomes "Night Drive".
    config.targName = QFileInfo(fileName).completeBaseName();
    const QString path = folder.addTrack(fileName, config);
    writeSine(path, AudioFileKind::Wav, seconds);
    if (listed) {
        // An existing index is read and extended. Starting from an empty one each time would drop
        // the first listed track when a second is added.
        StoredTrackLibRuntimeRep index =
            QFileInfo::exists(folder.indexPath()) ? folder.index() : StoredTrackLibRuntimeRep{};
        index.appendTrack(path);
        folder.writeIndex(index);
    }
    return path;
}

// FAIL, GTEST_SKIP and the ASSERT macros return from this function only. A test has to look at
// HasFatalFailure() and IsSkipped() after the call before it uses the window.
void KeyboardApp::start()
{
    // The bridge to the assistive technology bus comes up on its own time.
    if (!runUntil([] { return QAccessible::isActive(); }, 5000)) {
        if (qEnvironmentVariableIsSet("QUAVOLIN_A11Y_REQUIRED"))
            FAIL() << "no assistive technology bus: tools/start-a11y-session.sh did not start it";
        GTEST_SKIP()
            << "no X display with an assistive technology bus; tools/start-a11y-session.sh starts one";
    }
    // The shell is null until here, so window() and tags() need start() first, while library() and
    // addTrack() work before it.
    shell = std::make_unique<AppShell>(folder.dataDir());
    ASSERT_TRUE(shell->start());
    auto* chooser = shell->tags().find<ContexFileChoiController>(ContexFileChoiController::tag());
    ASSERT_NE(chooser, nullptr);
    chooser->useReadyFileBrowsInstead = false;
    chooser->desktopDevTestFolder = folder.musicDir();
    window()->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window())) << "the window never had the keyboard";
}

// The condition is tested before the clock, so one that already holds returns at once whatever the
// timeout. qWait() keeps the event loop running between tests, without which the app could not
// make progress.
bool KeyboardApp::runUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(10);
    }
    return true;
}

QQuickItem* KeyboardApp::shown(const char* objectName) const
{
    return findShown(window()->contentItem(), QLatin1String(objectName));
}

// Takes at least 50 ms, as it compares two snapshots taken that far apart. It runs the event loop
// meanwhile, so the app may change during the call.
bool KeyboardApp::isSettled() const
{
    const QList<qreal> before = layoutOf(window()->contentItem());
    QTest::qWait(50);
    return !before.contains(-1) && layoutOf(window()->contentItem()) == before;
}

bool KeyboardApp::waitFor(const char* objectName)
{
    if (!runUntil([&] { return shown(objectName) != nullptr; }))
        return false;
    // A playing stage never stands still; anything else comes to rest soon.
    runUntil([&] { return isSettled(); }, 5000);
    // Looked up again because the item may have gone while the layout came to rest. Whether it did
    // come to rest does not affect the result.
    return shown(objectName) != nullptr;
}

void KeyboardApp::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window(), key, modifiers);
    // The short wait lets the app handle the key and move the focus before the caller looks at
    // either.
    QTest::qWait(30);
}

// toLatin1() turns a character outside Latin-1 into a null character, so the text has to stay
// within that range.
void KeyboardApp::type(const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(window(), c.toLatin1());
    QTest::qWait(30);
}

bool KeyboardApp::hasFocusIn(const QQuickItem* item) const
{
    const QQuickItem* focused = window()->activeFocusItem();
    // A null item gives false, so the result of shown() can be passed in unchecked.
    return item && focused && (focused == item || item->isAncestorOf(focused));
}

bool KeyboardApp::tabTo(const char* objectName)
{
    if (!waitFor(objectName))
        return false;
    constexpr int kLongestRound = 120;
    for (int presses = 0; presses < kLongestRound; ++presses) {
        // Tested before each press, so a control that already has the keyboard costs no Tab. The
        // item is looked up anew each time, as the press may have hidden or replaced it.
        if (hasFocusIn(shown(objectName)))
            return true;
        press(Qt::Key_Tab);
    }
    // The loop ends on a press, so the 120th Tab still needs its test here.
    return hasFocusIn(shown(objectName));
}

bool KeyboardApp::activate(const char* objectName)
{
    if (!tabTo(objectName))
        return false;
    // True means that Enter was sent, not that it had an effect; callers wait for what should show
    // next.
    press(Qt::Key_Return);
    return true;
}

QQuickItem* KeyboardApp::focusRing() const
{
    QQuickItem* focused = window()->activeFocusItem();
    // The search starts at the focused item, so the ring is found only when it is that item or
    // lies inside it.
    return focused ? findShown(focused, QLatin1String("focusRing")) : nullptr;
}

void KeyboardApp::screenshot(const QString& name) const
{
    const QString dir = qEnvironmentVariable("QUAVOLIN_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    const QString file = QStringLiteral("%1/%2.png").arg(dir, name);
    EXPECT_TRUE(window()->grabWindow().save(file)) << file.toStdString();
}

QString KeyboardApp::focusedName() const
{
    QQuickItem* focused = window()->activeFocusItem();
    QAccessibleInterface* iface = focused ? QAccessible::queryAccessibleInterface(focused) : nullptr;
    // Empty both when nothing has the keyboard and when the focused item has no accessible
    // interface.
    return iface ? iface->text(QAccessible::Name) : QString();
}

bool KeyboardApp::arrowTo(const QString& name, Qt::Key key)
{
    constexpr int kLongestList = 60;
    for (int presses = 0; presses < kLongestList; ++presses) {
        // The whole spoken name has to match, not just its start. As in tabTo(), the test comes
        // before the press and once more after the last one.
        if (focusedName() == name)
            return true;
        press(key);
    }
    return focusedName() == name;
}

} // namespace quavolin::test
