// SPDX-License-Identifier: GPL-3.0-or-later
#include "QmlSceneTest.h"

#include "engine/FrameAnimationPlayer.h"
#include "storage/QtPrinters.h"
#include "support/CasePrinter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QQmlFileSelector>
#include <QTest>
#include <array>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

using namespace quavolin;

namespace {

// A screen under the overlay, like the library, so the pictures show what the overlay covers.
// It counts the presses that reach it.
constexpr const char* kScreenBelow = R"qml(
import QtQuick
Rectangle {
    property int presses: 0
    color: "#101114"
    MouseArea {
        anchors.fill: parent
        onPressed: parent.presses++
    }
    Text {
        x: 48; y: 36
        text: "Library"
        color: "#FFFFFF"
        font.pixelSize: 34
        font.bold: true
    }
    Column {
        x: 48; y: 110
        width: parent.width - 96
        spacing: 10
        Repeater {
            model: ["Opening Groove", "Slow Blues in A", "Midnight Ferry", "Second Set Medley", "Rain on Tin",
                    "Encore (Acoustic)"]
            Rectangle {
                required property string modelData
                required property int index
                width: parent.width
                height: 76
                radius: 14
                color: "#1B1D22"
                Text {
                    x: 24
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.modelData
                    color: "#FFFFFF"
                    font.pixelSize: 22
                }
                Text {
                    anchors.right: parent.right
                    anchors.rightMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    text: (3 + parent.index % 3) + ":" + (10 + 7 * parent.index)
                    color: "#A6ABB5"
                    font.pixelSize: 18
                }
            }
        }
    }
}
)qml";

class PersistOvSceneTest : public QmlSceneTest
{
protected:
    // Without services the pointers stay null but are still passed, so the overlay is given null
    // services and not left without the properties.
    void showOverlay(bool withServices = true)
    {
        // Shown before the overlay, so that it lies beneath it.
        screenBelow = showInline(kScreenBelow);
        // The scale of 0 keeps the mark hidden until a test raises it.
        preRelTestMark = standIn("property real scale: 0");
        if (withServices) {
            loadOverlay = standIn("property bool isActiveFullObsBack: false\n"
                                  "property bool isActiveSlightObsBack: false\n"
                                  "property QtObject loadingAnimation");
            // The player is a C++ object that the QML text above cannot name, so it is put into
            // the property from outside.
            loadOverlay->setProperty("loadingAnimation", QVariant::fromValue<QObject*>(&loadingAnimation));
            // Each function adds its word and a semicolon, so `calls` keeps the order and the
            // number of calls: rate pressed twice would read "rate;rate;".
            navigation = standIn("property bool isRateReviewPromptShown: false\n"
                                 "property string calls\n"
                                 "function rateAndReview() { calls += 'rate;' }\n"
                                 "function contactSupport() { calls += 'support;' }\n"
                                 "function cancelRateReviewPrompt() { calls += 'cancel;' }");
            // dismiss() clears isActive itself, so pressing OK takes the popup down with no help
            // from the test.
            notice = standIn("property bool isActive: false\n"
                             "property string title\n"
                             "property string text\n"
                             "property string actionLabel\n"
                             "property int dismissed: 0\n"
                             "function dismiss() { dismissed++; isActive = false }");
        }
        QVariantMap properties{
            {QStringLiteral("loadOverlay"), QVariant::fromValue(loadOverlay)},
            {QStringLiteral("navigation"), QVariant::fromValue(navigation)},
            {QStringLiteral("notice"), QVariant::fromValue(notice)},
            {QStringLiteral("preRelTestMark"), QVariant::fromValue(withServices ? preRelTestMark : nullptr)}};
        // Passed only if a test made one; otherwise the overlay keeps its own default for this
        // property.
        if (folderDialog)
            properties.insert(QStringLiteral("folderDialog"), QVariant::fromValue(folderDialog));
        show(QStringLiteral("overlay/PersistOvScene.qml"), properties);
    }

    // The animation's picture at a fixed time, so every run draws the same bars.
    void holdLoadingAnimationAt(float seconds)
    {
        loadingAnimation.play();
        // A step of nothing comes between play() and the real step, so the player is prepared
        // before time is added.
        clock.step(0.f);
        clock.step(seconds);
    }

    // False while the layer is missing or still fading, so tests poll it before they click or take
    // a picture.
    [[nodiscard]] bool isFullyShown(const char* objectName) const
    {
        QQuickItem* layer = item(objectName);
        return layer && layer->isVisible() && layer->opacity() == 1.0;
    }

    // A layer counts from the first moment of its fade to the last, whatever its opacity. The
    // names come out in the order of kLayers.
    [[nodiscard]] QStringList visibleLayers() const
    {
        QStringList shown;
        for (const char* name : kLayers) {
            if (QQuickItem* layer = item(name); layer && layer->isVisible())
                shown << QLatin1String(name);
        }
        return shown;
    }

    // visibleLayers() looks at these four and no others, so a new layer has to be added here for
    // the tests that expect one layer alone to notice it.
    static constexpr std::array<const char*, 4> kLayers{"fullObsBackdrop", "slightObsBackdrop",
                                                        "rateReviewPanel", "noticePopup"};

    FrameAnimationPlayer loadingAnimation{clock, 1.2f, true};
    QQuickItem* screenBelow = nullptr;
    // This and the next two are null until showOverlay() has run, and stay null when it runs
    // without services.
    QObject* loadOverlay = nullptr;
    QObject* navigation = nullptr;
    QObject* notice = nullptr;
    // Given to the overlay when a test makes one.
    QObject* folderDialog = nullptr;
    QObject* preRelTestMark = nullptr;
};

TEST_F(PersistOvSceneTest, WithoutItsServicesItShowsNothingAndLetsTouchesThrough)
{
    showOverlay(false);
    EXPECT_EQ(visibleLayers(), QStringList());
    EXPECT_NE(item("fileChooserPlace"), nullptr);
    EXPECT_NE(item("quickLibraryPickerPlace"), nullptr);
    // The place lies over the screen below but must not take the press while it is empty.
    click("quickLibraryPickerPlace");
    EXPECT_EQ(screenBelow->property("presses").toInt(), 1);
}

// One flag and the layer it must raise. The name goes into the screenshot's file name and, without
// its hyphen, into the test's name.
struct OverlayState
{
    const char* name;
    const char* service; // loadOverlay, navigation or notice
    // The boolean property to set on that service. A misspelt name would merely add a dynamic
    // property to the object, and the test would then fail by waiting in vain.
    const char* flag;
    const char* shows;
};

class PersistOvSceneStateTest : public PersistOvSceneTest, public ::testing::WithParamInterface<OverlayState>
{
protected:
    void showState()
    {
        showOverlay();
        holdLoadingAnimationAt(0.35f);
        // The notice gets its texts in each case, though only one case raises it: texts without
        // isActive must not show the popup.
        notice->setProperty("title", QStringLiteral("This track will not play"));
        notice->setProperty("text",
                            QStringLiteral("The audio file could not be read. It may have been moved or "
                                           "renamed, or it is not a WAV, MP3 or Ogg Vorbis file."));
        // Turns the name from the table into the object. It has to be built after showOverlay(),
        // because the pointers are null before, and the table may use just these three keys, since
        // any other yields null.
        const QHash<QString, QObject*> services{{QStringLiteral("loadOverlay"), loadOverlay},
                                                {QStringLiteral("navigation"), navigation},
                                                {QStringLiteral("notice"), notice}};
        services.value(QLatin1String(GetParam().service))->setProperty(GetParam().flag, true);
    }
};

TEST_P(PersistOvSceneStateTest, ItsFlagShowsItsLayerAloneAndItTakesTheTouches)
{
    showState();
    ASSERT_TRUE(waitFor([&] { return isFullyShown(GetParam().shows); }));
    // The list must hold this one name, so a second layer that shows along with it fails the test.
    EXPECT_EQ(visibleLayers(), QStringList(QLatin1String(GetParam().shows)));
    screenshot(QStringLiteral("overlay-") + QLatin1String(GetParam().name));

    // A corner, away from any button: nothing below may be pressed while it is up.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(20, 700));
    EXPECT_EQ(screenBelow->property("presses").toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    States, PersistOvSceneStateTest,
    ::testing::Values(OverlayState{"full", "loadOverlay", "isActiveFullObsBack", "fullObsBackdrop"},
                      OverlayState{"slight", "loadOverlay", "isActiveSlightObsBack", "slightObsBackdrop"},
                      OverlayState{"rate-review", "navigation", "isRateReviewPromptShown", "rateReviewPanel"},
                      OverlayState{"notice", "notice", "isActive", "noticePopup"}),
    [](const auto& info) {
        std::string name = info.param.name;
        // Test names may not contain a hyphen, so "rate-review" becomes "ratereview"; the
        // screenshot keeps the hyphen.
        std::erase(name, '-');
        return name;
    });

TEST_F(PersistOvSceneTest, LoadingOverlayFadesOutOnceItsFlagClears)
{
    showOverlay();
    loadOverlay->setProperty("isActiveFullObsBack", true);
    ASSERT_TRUE(waitFor([&] { return isFullyShown("fullObsBackdrop"); }));

    loadOverlay->setProperty("isActiveFullObsBack", false);
    QQuickItem* backdrop = item("fullObsBackdrop");
    // No event loop has run since the flag was cleared, so this sees the very start of the fade; a
    // layer bound straight to the flag would be gone already.
    EXPECT_TRUE(backdrop->isVisible()) << "fades, is not cut";
    EXPECT_TRUE(waitFor([&] { return !backdrop->isVisible(); }, 3000));

    // A layer that was invisible but still took the pointer would swallow this press and leave the
    // count at 0.
    click("quickLibraryPickerPlace");
    EXPECT_EQ(screenBelow->property("presses").toInt(), 1) << "gone for good";
}

struct RateButton
{
    const char* button;
    // The whole text expected in `calls`, so a button that also called another operation would
    // fail.
    const char* call;
};

class PersistOvSceneRateTest : public PersistOvSceneTest, public ::testing::WithParamInterface<RateButton>
{
};

TEST_P(PersistOvSceneRateTest, EachButtonCallsItsOperation)
{
    showOverlay();
    navigation->setProperty("isRateReviewPromptShown", true);
    ASSERT_TRUE(waitFor([&] { return isFullyShown("rateReviewPanel"); }));
    click(GetParam().button);
    EXPECT_EQ(navigation->property("calls").toString(), QLatin1String(GetParam().call));
}

// The object names hold letters alone, so they serve as test names unchanged.
INSTANTIATE_TEST_SUITE_P(Buttons, PersistOvSceneRateTest,
                         ::testing::Values(RateButton{"rateButton", "rate;"},
                                           RateButton{"contactSupportButton", "support;"},
                                           RateButton{"notNowButton", "cancel;"}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(PersistOvSceneTest, NoticeShowsItsTextsAndOkDismissesIt)
{
    showOverlay();
    notice->setProperty("title", QStringLiteral("Could not save"));
    notice->setProperty("text", QStringLiteral("The disk is full."));
    notice->setProperty("isActive", true);
    ASSERT_TRUE(waitFor([&] { return isFullyShown("noticePopup"); }));
    EXPECT_EQ(item("noticeTitle")->property("text").toString(), QStringLiteral("Could not save"));
    EXPECT_EQ(item("noticeText")->property("text").toString(), QStringLiteral("The disk is full."));

    click("noticeOkButton");
    EXPECT_EQ(notice->property("dismissed").toInt(), 1);
    EXPECT_TRUE(waitFor([&] { return !item("noticePopup")->isVisible(); }));
}

// In the smallest window a long notice (one that names where a file was kept) is never cut:
// the card stays inside the window and scrolls, and its button comes into view by keyboard.
TEST_F(PersistOvSceneTest, ALongNoticeInTheSmallestWindowScrollsToItsButton)
{
    // Set before the overlay is loaded, so the card is laid out in the small window from the
    // start.
    window.resize(360, 360);
    showOverlay();
    // A long path without spaces: wrapping at words alone could not fit it into the card.
    const QString kept =
        QStringLiteral("/home/someone/.local/share/Quavolin/QuavolinTrackLib_Main.qvtl.broken");
    notice->setProperty("title", QStringLiteral("The library was repaired"));
    notice->setProperty("text",
                        QStringLiteral("The library index was damaged, so a new one was made from your "
                                       "setlists: 12 tracks and 3 setlists. The damaged file was kept "
                                       "at \"%1\". Tracks that were in no setlist could not be found "
                                       "again; add them once more.")
                            .arg(kept));
    notice->setProperty("isActive", true);
    ASSERT_TRUE(waitFor([&] { return isFullyShown("noticePopup"); }));
    QQuickItem* text = item("noticeText");
    EXPECT_FALSE(text->property("truncated").toBool());
    // contentWidth is the width the laid-out lines really take, and it exceeds the item's width
    // when a word cannot be broken.
    EXPECT_LE(text->property("contentWidth").toDouble(), text->width()) << "the path breaks inside the card";

    QQuickItem* ok = item("noticeOkButton");
    // Focus given as if by Tab has to scroll the button into view. The position is read straight
    // after, so the scrolling may not take time.
    ok->forceActiveFocus(Qt::TabFocusReason);
    const QRectF okInWindow = ok->mapRectToScene(QRectF(0, 0, ok->width(), ok->height()));
    EXPECT_GE(okInWindow.top(), 0.0);
    EXPECT_LE(okInWindow.bottom(), 360.0);
    screenshot(QStringLiteral("overlay-long-notice-360x360"));
    // The click shows that the button can also be reached by pointer once it has been scrolled
    // into view.
    click("noticeOkButton");
    EXPECT_EQ(notice->property("dismissed").toInt(), 1);
}

// A notice blocks the pointer, so it takes the keyboard too: keys never reach the screen below
// while it is up, Tab stays on its buttons, and the keyboard goes back where it was after it.
TEST_F(PersistOvSceneTest, NoticeTakesTheKeyboardWhileUpAndGivesItBack)
{
    // The item below holds the focus and is also a Tab stop, so Tab could get to it if the notice
    // let the keyboard go. It counts the keys that reach it on its parent.
    QQuickItem* below = showInline(R"qml(
        import QtQuick
        Item {
            property int keys: 0
            Item {
                objectName: "focusedBelow"
                focus: true
                activeFocusOnTab: true
                Keys.onPressed: parent.keys++
            }
        }
    )qml");
    showOverlay();
    notice->setProperty("title", QStringLiteral("A folder is missing"));
    notice->setProperty("text", QStringLiteral("12 tracks are on /media/stick/Music."));
    // A label brings up the second button; an empty one, as further down, takes it away.
    notice->setProperty("actionLabel", QStringLiteral("Locate folder…"));
    // Focused before the notice comes up, so there is a place for the keyboard to return to.
    item("focusedBelow")->forceActiveFocus();
    notice->setProperty("isActive", true);
    ASSERT_TRUE(waitFor([&] { return isFullyShown("noticePopup"); }));

    QQuickItem* ok = item("noticeOkButton");
    QQuickItem* action = item("noticeActionButton");
    EXPECT_TRUE(ok->hasActiveFocus()) << "the keyboard is on OK";
    EXPECT_TRUE(ok->property("visualFocus").toBool()) << "with its ring";
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_TRUE(action->hasActiveFocus());
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_TRUE(ok->hasActiveFocus()) << "Tab goes round the notice's buttons";
    // Backwards from OK, the first button, must go round to the action button and not out of the
    // notice.
    QTest::keyClick(&window, Qt::Key_Backtab);
    EXPECT_TRUE(action->hasActiveFocus());
    QTest::keyClick(&window, Qt::Key_Backtab);
    EXPECT_TRUE(ok->hasActiveFocus());
    EXPECT_EQ(below->property("keys").toInt(), 0) << "no key reached the screen below";

    // The next notice in the queue, without an action, while the keyboard was on the action.
    QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_TRUE(action->hasActiveFocus());
    notice->setProperty("text", QStringLiteral("The library index was made again."));
    // This removes the button that has the keyboard at this moment, so the focus has to move to OK
    // and not get lost.
    notice->setProperty("actionLabel", QString());
    EXPECT_TRUE(ok->hasActiveFocus()) << "the keyboard is on the next notice's OK";
    // With a single button left, Tab goes round from OK to OK.
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_TRUE(ok->hasActiveFocus()) << "OK alone keeps the keyboard";

    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(notice->property("dismissed").toInt(), 1);
    EXPECT_EQ(below->property("keys").toInt(), 0);
    // Checked without a wait, so the keyboard has to be back as soon as the notice is dismissed,
    // even if the popup is still fading out.
    EXPECT_TRUE(item("focusedBelow")->hasActiveFocus()) << "the keyboard is back where it was";
}

// The folder dialog opens on the bridge's request with its texts and folder, and hands back
// how the user closed it; a close from the bridge takes it away.
TEST_F(PersistOvSceneTest, FolderDialogShowsTheRequestAndAnswersThroughTheBridge)
{
#ifdef __SANITIZE_ADDRESS__
    // Qt 6.4 never frees the textures of the tinted icons on the dialog's rows once the rows go;
    // those allocations are Qt's, so the leak check skips them.
    __lsan::ScopedDisabler qtIconTextures;
#endif
    // As the app's engine has: the dialog then comes in the controls' style.
    new QQmlFileSelector(&engine, &engine);
    // Plays the bridge. The overlay listens to its two signals and calls accept() or reject(),
    // each of which adds an entry to `answers`.
    folderDialog = standIn("property string title: 'Where is \u201CMusic\u201D now?'\n"
                           "property string acceptLabel: 'Use this folder'\n"
                           "property url currentFolder\n"
                           "property string answers\n"
                           "signal openRequested\n"
                           "signal closeRequested\n"
                           "function accept(folder) { answers += 'accept ' + folder + ';' }\n"
                           "function reject() { answers += 'reject;' }");
    // The temporary folder exists on any machine, so the dialog has a real folder to open.
    folderDialog->setProperty("currentFolder", QUrl::fromLocalFile(QDir::tempPath()));
    showOverlay();
    QQuickItem* host = item("folderChoiReadyDialog");
    ASSERT_NE(host, nullptr);
    // The one shown, once the dialog of an earlier request is on its way out.
    const auto dialog = [&] {
        // Searched among the QObject children, because the dialog is not taken for a visual item.
        // The lookup is made anew at each call, since a request may bring a new dialog.
        const auto made = host->findChildren<QObject*>(QStringLiteral("folderChoiDialog"));
        for (QObject* d : made) {
            if (d->property("visible").toBool())
                return d;
        }
        // With no visible dialog the first one made is returned, so a caller can see that it is
        // hidden; null means that none has been made so far.
        return made.isEmpty() ? nullptr : made.first();
    };
    EXPECT_EQ(dialog(), nullptr) << "made only when asked for";

    // The signal is declared in QML text and has no C++ member to call, so it is emitted by name.
    QMetaObject::invokeMethod(folderDialog, "openRequested");
    // Checked without a wait: the dialog has to exist when the signal returns, though it may
    // become visible later.
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(waitFor([&] { return dialog()->property("visible").toBool(); }));
    EXPECT_EQ(dialog()->property("title").toString(), QString::fromUtf8("Where is \u201CMusic\u201D now?"));
    EXPECT_EQ(dialog()->property("acceptLabel").toString(), "Use this folder");
    EXPECT_EQ(dialog()->property("currentFolder").toUrl(), QUrl::fromLocalFile(QDir::tempPath()));
    EXPECT_TRUE(item("folderChoiBackdrop")->isVisible());
    QTest::qWait(300);
    screenshot(QStringLiteral("overlay-folder-dialog"));
    QMetaObject::invokeMethod(dialog(), "accept");
    // The chosen folder arrives as a file URL. Only its beginning is compared, as the rest depends
    // on the machine.
    EXPECT_TRUE(folderDialog->property("answers").toString().startsWith("accept file://"))
        << folderDialog->property("answers").toString().toStdString();

    QMetaObject::invokeMethod(folderDialog, "openRequested");
    ASSERT_TRUE(waitFor([&] { return dialog()->property("visible").toBool(); }));
    QMetaObject::invokeMethod(dialog(), "reject");
    EXPECT_TRUE(folderDialog->property("answers").toString().endsWith(";reject;"))
        << folderDialog->property("answers").toString().toStdString();

    QMetaObject::invokeMethod(folderDialog, "openRequested");
    ASSERT_TRUE(waitFor([&] { return dialog()->property("visible").toBool(); }));
    // This time the bridge closes the dialog, with no choice by the user; the backdrop must go
    // along with it.
    QMetaObject::invokeMethod(folderDialog, "closeRequested");
    EXPECT_TRUE(waitFor([&] { return !dialog()->property("visible").toBool(); }));
    EXPECT_FALSE(item("folderChoiBackdrop")->isVisible());
}

TEST_F(PersistOvSceneTest, ThePreReleaseMarkShowsOnceStartUpScalesItUpAndLetsTouchesThrough)
{
    showOverlay();
    QQuickItem* mark = item("preRelTestMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->isVisible());

    preRelTestMark->setProperty("scale", 1.0);
    // Read at once: the mark's visibility has to follow the scale directly, without a fade.
    EXPECT_TRUE(mark->isVisible());
    const QRectF box = mark->mapRectToScene(QRectF(0, 0, mark->width(), mark->height()));
    EXPECT_TRUE(QRectF(0, 0, 1280, 720).contains(box));
    // 640 and 360 are the middle of the 1280 by 720 window, so the whole mark must lie in its
    // lower right quarter.
    EXPECT_GT(box.left(), 640) << "in a corner";
    EXPECT_GT(box.top(), 360);
    screenshot(QStringLiteral("overlay-prerelease-mark"));
    // The mark is shown over the screen but must not take the press, which has to arrive below.
    click("preRelTestMark");
    EXPECT_EQ(screenBelow->property("presses").toInt(), 1);
}

// ---- the loading overlay between its states ----

struct OverlayTransition
{
    // Names both the test and the screenshot taken in mid-change.
    const char* what;
    std::array<bool, 3> before; // full, slight, notice
    // The same order of flags as in `before`.
    std::array<bool, 3> after;
};
using test::PrintTo;

class LoadingOverlayTransitionTest : public PersistOvSceneTest,
                                     public ::testing::WithParamInterface<OverlayTransition>
{
protected:
    // The flags are set one after another, so a swap passes through an in-between state: from full
    // to slight, neither is up for a moment, and from slight to full, both are. The overlay has to
    // cope with that as well.
    void set(const std::array<bool, 3>& flags)
    {
        loadOverlay->setProperty("isActiveFullObsBack", flags[0]);
        loadOverlay->setProperty("isActiveSlightObsBack", flags[1]);
        notice->setProperty("isActive", flags[2]);
    }
    // The equaliser and "Loading" text of the full backdrop are drawn at all.
    [[nodiscard]] bool isContentDrawn() const
    {
        // Visibility takes in the parents but opacity is the content's own, so the test reads the
        // backdrop's opacity separately.
        QQuickItem* content = item("fullObsContent");
        return content && content->isVisible() && content->opacity() > 0;
    }
};

// Whenever the text is drawn, what lies under it is the backdrop at full strength and nothing
// fades in over it: at no frame of any change does it show over a card.
TEST_P(LoadingOverlayTransitionTest, TheLoadingTextOnlyEverShowsOnItsOpaqueBackdrop)
{
    showOverlay();
    holdLoadingAnimationAt(0.35f);
    notice->setProperty("title", QStringLiteral("This track will not play"));
    notice->setProperty("text", QStringLiteral("The audio file could not be read."));
    set(GetParam().before);
    // Lets the starting state settle, so what is seen afterwards belongs to the change alone.
    QTest::qWait(1300);

    set(GetParam().after);
    QElapsedTimer elapsed;
    elapsed.start();
    bool shotTaken = false;
    QStringList faults;
    // Samples the change in real time, about every 8 ms, which is more often than a 60 Hz display
    // draws a frame.
    while (elapsed.elapsed() < 1300) {
        QTest::qWait(8);
        // One picture, at the first sample 400 ms or more into the change.
        if (!shotTaken && elapsed.elapsed() >= 400) {
            screenshot(QStringLiteral("overlay-mid-") + QLatin1String(GetParam().what));
            shotTaken = true;
        }
        if (!isContentDrawn())
            continue;
        const double backdrop = item("fullObsBackdrop")->opacity();
        // Collected and not checked at each sample, so a failure lists all the moments at which
        // the text was drawn over a weaker backdrop or under a notice.
        if (backdrop < 1.0 || item("noticePopup")->isVisible())
            faults << QStringLiteral("%1 ms: backdrop at %2, notice %3")
                          .arg(elapsed.elapsed())
                          .arg(backdrop)
                          .arg(item("noticePopup")->isVisible() ? "up" : "down");
    }
    EXPECT_EQ(faults, QStringList());
    // Without this, a text that never showed at all would pass. In "NoticeOverFull" the full flag
    // stays set, yet the notice keeps the text away; in "NoticeGoneFromFull" it must be back.
    EXPECT_EQ(isContentDrawn(), GetParam().after[0] && !GetParam().after[2])
        << "and it does show once it may";
}

// The two swaps between full and slight change two flags; the other cases change one.
INSTANTIATE_TEST_SUITE_P(
    Changes, LoadingOverlayTransitionTest,
    ::testing::Values(OverlayTransition{"FullFadesIn", {false, false, false}, {true, false, false}},
                      OverlayTransition{"FullFadesOut", {true, false, false}, {false, false, false}},
                      OverlayTransition{"FullToSlight", {true, false, false}, {false, true, false}},
                      OverlayTransition{"SlightToFull", {false, true, false}, {true, false, false}},
                      OverlayTransition{"NoticeOverFull", {true, false, false}, {true, false, true}},
                      OverlayTransition{"NoticeGoneFromFull", {true, false, true}, {true, false, false}}),
    [](const auto& info) { return std::string(info.param.what); });

// The software renderer could keep the last see-through frame of the fade-in on screen, a
// ghost of the screen below, depending on frame timing: a few fades in a row show it.
TEST_F(PersistOvSceneTest, TheFullBackdropHidesTheScreenBelowCompletelyOnceShown)
{
    showOverlay();
    for (int fade = 0; fade < 4; ++fade) {
        loadOverlay->setProperty("isActiveFullObsBack", true);
        ASSERT_TRUE(waitFor([&] { return isFullyShown("fullObsBackdrop"); }));
        // Full opacity is reached before the frame showing it is drawn, so that frame gets a
        // moment to arrive.
        QTest::qWait(50);
        // The expected colour is also the background of the screen below, so the points must lie
        // on its lettering to prove anything. Rows start at y 110 and repeat every 86 pixels, so
        // the fourth spans 368 to 444 and its name begins at x 72: the point 80, 405 is on that
        // name.
        const QImage picture = window.grabWindow();
        // Where the screen below has its title and a row's name.
        for (const QPoint at : {QPoint(60, 55), QPoint(80, 405)})
            EXPECT_EQ(picture.pixelColor(at), QColor(0x10, 0x11, 0x14))
                << "fade " << fade << " at " << at.x() << "," << at.y();
        loadOverlay->setProperty("isActiveFullObsBack", false);
        // The backdrop has to be gone completely, so the next round fades in from nothing again.
        ASSERT_TRUE(waitFor([&] { return !item("fullObsBackdrop")->isVisible(); }));
    }
}

} // namespace
