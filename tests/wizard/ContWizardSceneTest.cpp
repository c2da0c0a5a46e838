// SPDX-License-Identifier: GPL-3.0-or-later
// The wizard's QML offscreen, in landscape and in portrait, over the real controller of a
// launch: every section, the route, the popups and the file chooser's panel above it, driven
// by taps and typing. Any QML warning fails. With QUAVOLIN_SCREENSHOT_DIR set, every state
// shown is saved there as wizard-<state>-<size>.png.
#include "WizardServices.h"
#include "support/LogCatcher.h"
#include "support/ScreenSize.h"
#include "support/ScreenWindow.h"

#include "core/BuildSettings.h"
#include "engine/FileHelpers.h"
#include "storage/StoredDataPaths.h"
#include "wizard/ContWizardScene.h"

#include <QInputMethodEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace quavolin;
using S = ContWizardUISectChoiType;

namespace {

const QUrl kChooserPanel(QStringLiteral("qrc:/qt/qml/Quavolin/Pickers/ContexFileChoiPanel.qml"));

using test::ScreenSize;

// Each test runs once per canvas size. Taps go to items by object name, while the checks read the
// screen as well as the controllers and stored files behind it. Most taps need a settle()
// afterwards, because pages and popups fade.
class ContWizardSceneView : public ::testing::TestWithParam<ScreenSize>
{
protected:
    // The screen goes first, since its layers work on controllers the app owns. Both go before the
    // log is read, so a warning raised while the QML is torn down counts as well.
    ~ContWizardSceneView() override
    {
        screen.reset();
        app.reset();
        EXPECT_EQ(log.warnings().filter("qml", Qt::CaseInsensitive), QStringList())
            << "the QML must run without a single warning";
    }

    // Without an argument the stored settings are the defaults, which make this a first launch. An
    // app a test built earlier to fill the library is replaced here by one on the same home
    // folder, which finds the files it left.
    void show(const StoredAppSettingsRuntimeRep& stored = {})
    {
        app = std::make_unique<test::WizardServices>(home.path());
        GetParam().sizeCanvas(app->canvas);
        ASSERT_NO_FATAL_FAILURE(app->start(stored));
        wizard = app->wizard();
        ASSERT_NE(wizard, nullptr);
        screen = std::make_unique<test::ScreenWindow>(GetParam().size(), QStringLiteral("wizard-"),
                                                      GetParam().shotSuffix(), [this] { app->step(); });
        ASSERT_NO_FATAL_FAILURE(screen->addLayer(ContWizardScene::qmlUrl(), wizard));
        ASSERT_NO_FATAL_FAILURE(screen->addLayer(kChooserPanel, &app->fileChooser));
        settle();
    }
    // The same three flags the first-run test expects in storage once the route is finished. With
    // them set, a launch goes straight to the page with createButton.
    static StoredAppSettingsRuntimeRep returning()
    {
        StoredAppSettingsRuntimeRep stored;
        stored.isNotFirstRun = true;
        stored.hasAgreedWithReqRead = true;
        stored.hasDoneUserTutContWizInitScrExplRoute = true;
        return stored;
    }
    // The fades, and the section transitions to their end.
    void settle(int ms = 450)
    {
        // The predicate holds while a section transition runs; a fixed wait alone could end
        // halfway through one.
        screen->settle(ms, [this] { return wizard && wizard->transit.isRunning(); });
    }
    void click(const char* name) { screen->click(name); }
    void tapAndSettle(const char* name)
    {
        ASSERT_NO_FATAL_FAILURE(click(name));
        settle();
    }
    [[nodiscard]] bool isShown(const char* name) const { return screen->isShown(name); }
    // Reads the dimming on screen, not the controller's rule. A button without the overlay is
    // reported as a failure, so a renamed overlay cannot pass for a button that is not dimmed.
    [[nodiscard]] bool isNextDimmed(const char* button) const
    {
        for (const QQuickItem* child : screen->item(button)->childItems()) {
            if (child->objectName() == QLatin1String("unavailableOverlay"))
                return child->isVisible();
        }
        ADD_FAILURE() << button << " has no unavailable overlay";
        return false;
    }
    [[nodiscard]] QString textOf(const char* name) const
    {
        return screen->item(name)->property("text").toString();
    }
    void shot(const char* name) { screen->screenshot(QString::fromLatin1(name)); }
    // Taps the field for focus, then sends one key per character to its window. Text already there
    // is not cleared: " Drive" typed after "Midnight" gives "Midnight Drive". Characters must be
    // Latin-1, since toLatin1() turns others into 0.
    void type(const char* field, const QString& text)
    {
        ASSERT_NO_FATAL_FAILURE(click(field));
        QQuickItem* input = screen->item(field);
        ASSERT_TRUE(input->hasActiveFocus()) << field;
        for (const QChar c : text)
            QTest::keyClick(input->window(), c.toLatin1());
    }
    // The label gives the row's index and the index gives the object name, so the third entry is
    // tapped as fileChooserRow2. If two rows had the same label, the last one would be taken.
    void chooseInPanel(const QString& label)
    {
        ASSERT_TRUE(isShown("fileChooserCard"));
        const auto& rows = app->fileChooser.entries()->rows();
        int row = -1;
        for (int i = 0; i < rows.size(); ++i) {
            if (rows[i].label == label)
                row = i;
        }
        ASSERT_GE(row, 0);
        tapAndSettle(("fileChooserRow" + QByteArray::number(row)).constData());
        tapAndSettle("fileChooserOk");
        // The chooser may stay active for some frames after OK, so the app is stepped until it has
        // closed; after that the page behind it gets its time to settle.
        ASSERT_TRUE(app->stepUntil([this] { return !app->fileChooser.isCurrActive(); }));
        settle();
    }

    // Declared first, so it is destroyed last and listens before the other members exist. The home
    // folder comes before the app because the services must be gone before their files are
    // deleted.
    LogCatcher log;
    QTemporaryDir home;
    std::unique_ptr<test::WizardServices> app;
    std::unique_ptr<test::ScreenWindow> screen;
    ContWizardSysController* wizard = nullptr;
};

TEST_P(ContWizardSceneView, TheFirstRunConsentWelcomeAndRoute)
{
    show();
    EXPECT_TRUE(isShown("consentPage"));
    EXPECT_FALSE(isShown("consentPageBack"));
    shot("consent");
    tapAndSettle("readDocumentsButton");
    EXPECT_EQ(app->platform.openedUrls, QStringList{build::requiredReadingUrl()});

    tapAndSettle("consentPageNext");
    EXPECT_TRUE(isShown("welcomePage"));
    EXPECT_FALSE(isShown("consentPage"));
    shot("welcome");

    tapAndSettle("welcomePageNext");
    EXPECT_TRUE(isShown("startPage"));
    for (int part = 1; part <= 3; ++part) {
        const QByteArray name = "explRoutePart" + QByteArray::number(part);
        EXPECT_TRUE(isShown(name.constData())) << name.constData();
        shot(("route-" + QByteArray::number(part)).constData());
        tapAndSettle(("explRouteNext" + QByteArray::number(part)).constData());
    }
    EXPECT_FALSE(isShown("explRouteLayer"));
    // Read back from storage, not from the controller: a later launch can skip these pages only if
    // the flags were really saved.
    const auto stored = app->storedSettings();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->isNotFirstRun && stored->hasAgreedWithReqRead &&
                stored->hasDoneUserTutContWizInitScrExplRoute);
    shot("start");
}

TEST_P(ContWizardSceneView, ANewTrackFromTheChoiceToTheFinish)
{
    show(returning());
    // The file has to be on disk before browseButton opens the chooser, which then lists it.
    app->writeAudio("midnight-drive.wav", test::AudioKind::Wav);
    tapAndSettle("createButton");
    EXPECT_TRUE(isShown("trackOrSetlistPage"));
    shot("create");

    tapAndSettle("newTrackButton");
    EXPECT_TRUE(isShown("trackFilePage"));
    EXPECT_TRUE(isShown("chosenFilePlaceholder"));
    EXPECT_FALSE(screen->item("trackFilePageNext")->property("available").toBool())
        << "next waits for the file and the name";
    shot("track-file-empty");

    tapAndSettle("browseButton");
    ASSERT_NO_FATAL_FAILURE(chooseInPanel("midnight-drive.wav"));
    EXPECT_TRUE(isShown("chosenFileText"));
    EXPECT_FALSE(isShown("chosenFilePlaceholder"));

    // The name is taken when its editing ends, which a press on next does first; so next looks
    // the way the press will act, by the name the field shows, a word a phone's keyboard is
    // still composing included.
    ASSERT_NO_FATAL_FAILURE(click("trackNameField"));
    // The first argument is preedit text: the word is displayed but not yet part of the field's
    // text.
    QInputMethodEvent composing(QStringLiteral("Midnight"), {});
    QCoreApplication::sendEvent(screen->item("trackNameField"), &composing);
    EXPECT_FALSE(isNextDimmed("trackFilePageNext"));
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("Midnight"));
    QCoreApplication::sendEvent(screen->item("trackNameField"), &committed);
    ASSERT_NO_FATAL_FAILURE(type("trackNameField", " Drive"));
    EXPECT_TRUE(wizard->isTrackNextAvailable());
    EXPECT_FALSE(isNextDimmed("trackFilePageNext"));
    // Next is available although the controller holds no name yet; the name arrives with the tap
    // below, which ends the editing before the press acts.
    EXPECT_EQ(wizard->currTrackNameChoiForTrackCrea(), "");
    shot("track-file");
    tapAndSettle("trackFilePageNext");
    EXPECT_EQ(wizard->currTrackNameChoiForTrackCrea(), "Midnight Drive");
    EXPECT_TRUE(isShown("trackDetailsPage"));

    ASSERT_NO_FATAL_FAILURE(type("trackBpmField", "128"));
    ASSERT_NO_FATAL_FAILURE(type("trackKeyField", "C# Minor"));
    // The controller keeps the double space as typed, and the split at each space leaves an empty
    // tag in the stored list.
    ASSERT_NO_FATAL_FAILURE(type("trackTagsField", "rock  live"));
    shot("track-details");
    tapAndSettle("trackDetailsPageNext");
    EXPECT_EQ(wizard->currTrackBPMChoiForTrackCrea(), "128");
    EXPECT_EQ(wizard->currTrackKeyChoiForTrackCrea(), "C# Minor");
    EXPECT_EQ(wizard->currTrackTagsChoiForTrackCrea(), "rock  live");
    EXPECT_TRUE(isShown("trackFinishPage"));
    shot("track-finish");

    tapAndSettle("trackToLibraryButton");
    EXPECT_EQ(app->nav.mainState(), SceneChangeContState::LoadingNewScene);
    // The layers are taken down before the navigation moves on, because they work on the wizard of
    // the scene being left.
    screen->clear();
    EXPECT_EQ(app->settleNavigation(), SceneNames::trackLibrary());
    const auto stored = app->storedConfig(home.filePath("music/midnight-drive.wav"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->targTags, (QStringList{"rock", "", "live"}));
}

TEST_P(ContWizardSceneView, ThePopupsOfAnAudioFileTheLibraryKnows)
{
    // This first app only writes the track's files, and the path it returns goes into the index
    // below. show() then launches a fresh app, which meets the track as one the library already
    // knows.
    const QString known = [this] {
        app = std::make_unique<test::WizardServices>(home.path());
        return app->addTrack("old-favourite.mp3", "Old Favourite");
    }();
    StoredTrackLibRuntimeRep index;
    index.appendTrack(known);
    app->writeIndex(index);
    show(returning());
    tapAndSettle("createButton");
    tapAndSettle("newTrackButton");
    tapAndSettle("browseButton");
    ASSERT_NO_FATAL_FAILURE(chooseInPanel("old-favourite.mp3"));
    EXPECT_TRUE(isShown("existingConfigPopup"));
    shot("existing-config");

    tapAndSettle("existingConfigContNew");
    EXPECT_FALSE(isShown("existingConfigPopup"));
    // Continuing as new keeps the chosen file. A name other than the known "Old Favourite" still
    // brings up the conflict popup for it, and OK returns to the same page.
    ASSERT_NO_FATAL_FAILURE(type("trackNameField", "Another Name"));
    tapAndSettle("trackFilePageNext");
    EXPECT_TRUE(isShown("nameConflictPopup"));
    shot("name-conflict");
    tapAndSettle("nameConflictOk");
    EXPECT_FALSE(isShown("nameConflictPopup"));
    EXPECT_TRUE(isShown("trackFilePage"));
}

TEST_P(ContWizardSceneView, TheSetlistPathInsideTheWizard)
{
    const QString one = [this] {
        app = std::make_unique<test::WizardServices>(home.path());
        return app->addTrack("warm-up.wav", "Warm-up Groove");
    }();
    StoredTrackLibRuntimeRep index;
    index.appendTrack(one);
    index.appendPlaylist("Friday Night Set");
    app->writeIndex(index);
    show(returning());
    tapAndSettle("createButton");
    tapAndSettle("newSetlistButton");
    EXPECT_TRUE(isShown("setlistMainPage"));
    wizard->AddTrackFilePathToSetCreaPlaylist(ContWizardSetCreaTrackTypes::FilePath, one, "Warm-up Groove",
                                              true);
    wizard->setlist()->setSetlistName("Friday Night Set");
    settle();
    shot("setlist-page");
    wizard->CheckInpDatThenContForSetlist();
    settle();
    EXPECT_TRUE(isShown("nameConflictPopup")) << "the name is taken";
    shot("setlist-name-conflict");
    tapAndSettle("nameConflictOk");

    wizard->setlist()->setSetlistName("Saturday Matinee");
    wizard->CheckInpDatThenContForSetlist();
    settle();
    EXPECT_TRUE(isShown("setlistTagsPage"));
    shot("setlist-tags-page");
    wizard->TrigCreaSetTransToPropEdSect();
    settle();
    EXPECT_TRUE(isShown("setlistFinishPage"));
    shot("setlist-finish");
    tapAndSettle("setlistToEditorButton");
    screen->clear();
    EXPECT_EQ(app->settleNavigation(), SceneNames::trackLibPlaylistEd());
    EXPECT_EQ(app->callsOf(SceneNames::trackLibPlaylistEd()),
              QStringList{"InitTrackLibraryPlaylistEd Saturday Matinee"});
}

TEST_P(ContWizardSceneView, AButtonRipplesWherePressedOnlyWhileItCanBeUsed)
{
    show(returning());
    // Reports a missing ripple with ADD_FAILURE and returns null, because gtest's ASSERT macros
    // cannot be used in a function that returns a value. The caller's ASSERT_NE then ends the
    // test.
    const auto rippleOf = [this](const char* button) -> QQuickItem* {
        QQuickItem* found = screen->item(button);
        const QList<QQuickItem*> children = found ? found->childItems() : QList<QQuickItem*>();
        for (QQuickItem* child : children) {
            if (child->objectName() == QLatin1String("pressRipple"))
                return child;
        }
        ADD_FAILURE() << button << " has no ripple";
        return nullptr;
    };
    QQuickItem* create = rippleOf("createButton");
    ASSERT_NE(create, nullptr);
    // No settle here: the ripple is checked right after the tap, while it is still triggered.
    ASSERT_NO_FATAL_FAILURE(click("createButton"));
    EXPECT_TRUE(create->property("isTriggered").toBool());
    // The tap lands in the middle of the button, so the ripple has to start there, give or take
    // one pixel.
    const QPointF centre(create->width() / 2, create->height() / 2);
    EXPECT_NEAR(create->property("currTargPos").toPointF().x(), centre.x(), 1.0);
    EXPECT_NEAR(create->property("currTargPos").toPointF().y(), centre.y(), 1.0);
    settle();

    tapAndSettle("newTrackButton");
    QQuickItem* next = rippleOf("trackFilePageNext");
    ASSERT_NE(next, nullptr);
    ASSERT_NO_FATAL_FAILURE(click("trackFilePageNext"));
    EXPECT_FALSE(next->property("isTriggered").toBool()) << "next still waits for the file and the name";
    EXPECT_TRUE(isShown("trackFilePage"));
}

// Typed letters and a second separator never reach the field; the rest is the tempo. The
// details page is shown at the smallest and the largest interface scale.
TEST_P(ContWizardSceneView, TheTempoFieldTakesDigitsAndOneDecimalSeparator)
{
    show(returning());
    app->writeAudio("midnight-drive.wav", test::AudioKind::Wav);
    // In German the comma is the decimal separator, which makes "96,5" a valid tempo.
    wizard->bpmValidator()->setLocale(QLocale(QLocale::German, QLocale::Germany));
    tapAndSettle("createButton");
    tapAndSettle("newTrackButton");
    wizard->CheckNewFilePathChoiForTrackCreaExists(app->musicPath("midnight-drive.wav"),
                                                   "midnight-drive.wav");
    wizard->SetCurrTrackNameChoiForTrackCrea("Midnight Drive");
    settle();
    tapAndSettle("trackFilePageNext");
    ASSERT_TRUE(isShown("trackDetailsPage"));

    ASSERT_NO_FATAL_FAILURE(type("trackBpmField", "abc9999"));
    EXPECT_EQ(textOf("trackBpmField"), "9999");
    QQuickWindow* window = screen->item("trackBpmField")->window();
    // Selecting the whole text lets the next keys replace 9999. Of "96,5.," the first comma is
    // taken, while the point and the second comma are refused.
    QTest::keySequence(window, QKeySequence::SelectAll);
    for (const char c : std::string("96,5.,"))
        QTest::keyClick(window, c);
    EXPECT_EQ(textOf("trackBpmField"), "96,5");
    // Tapping the key field ends the editing of the tempo, which hands "96,5" to the controller.
    ASSERT_NO_FATAL_FAILURE(type("trackKeyField", "C# Minor"));
    EXPECT_EQ(wizard->currTrackBPMChoiForTrackCrea(), "96,5");
    ASSERT_NO_FATAL_FAILURE(type("trackTagsField", "rock live encore"));
    // The factors are 0.8 and 1.5 times the base scale, applied while the page stays open.
    for (const int percent : {80, 150}) {
        app->canvas.setScaleFactor(UiCanvas::kBaseScaleFactor * percent / 100.0);
        settle(100);
        shot(("track-details-" + QByteArray::number(percent)).constData());
    }
}

// The suffix becomes the last part of the test's name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, ContWizardSceneView,
                         ::testing::Values(ScreenSize{1280, 720, "1280x720"},
                                           ScreenSize{720, 1280, "720x1280"}),
                         [](const auto& info) { return std::string(info.param.suffix); });

} // namespace
