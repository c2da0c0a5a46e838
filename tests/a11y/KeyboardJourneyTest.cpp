// SPDX-License-Identifier: GPL-3.0-or-later
// The app's main journeys done with the keyboard alone, in a real window with assistive
// technology listening: after every step, what the window shows is walked for controls a
// screen reader cannot name or Tab cannot reach.
#include "KeyboardApp.h"

#include "core/SceneChangeContTypes.h"
#include "storage/StoredAppSettingsRuntimeRepJSONConverter.h"
#include "storage/StoredDataPaths.h"
#include "support/AccessibleWalker.h"
#include "support/CasePrinter.h"
#include "trackplay/TrackPlaySysController.h"

#include <QQuickItem>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace quavolin;
using test::KeyboardApp;

namespace {

// Runs each entry of kJourneys as one parameterised test: prepare the library, start the app, take
// the steps in order, then check what the app stored or is playing. The helpers enter(), openRow()
// and playFromStartPanel() build steps out of KeyboardApp calls, and a step returns false when the
// app does not get where it should. Each step relies on the screen the one before it left, so the
// first failure ends the journey. A new journey is a new table entry and needs no new test body.
struct Step
{
    const char* what;
    std::function<bool(KeyboardApp&)> run;
};

// `prepare` may be left empty, but `check` is called without a test and has to be set.
struct Journey
{
    const char* what;
    // Past the first run, with the library as the first screen.
    bool settled;
    // Runs before the app starts, so the files it adds are there when the library loads.
    std::function<void(KeyboardApp&)> prepare;
    std::vector<Step> steps;
    std::function<void(KeyboardApp&)> check;
};
using test::PrintTo;

// Read from disk rather than from the running app, so a check on it proves that the value was
// saved. The result may be empty, and callers assert it before use.
std::optional<StoredAppSettingsRuntimeRep> storedSettings(KeyboardApp& app)
{
    const QString file = StoredDataPaths::findSettingsFile(app.library().dataDir());
    return StoredAppSettingsRuntimeRepJSONConverter::ReadStoredAppSettingsRuntimeRep(
        QString::fromUtf8(LibraryFolder::contents(file)));
}

TrackPlaySysController* trackPlay(KeyboardApp& app)
{
    const QList<QObject*> screens = app.tags().all(SceneNames::controllerTag(SceneNames::trackPlay()));
    // Null as long as no track play screen is registered, so it can be polled while the screen
    // loads.
    return screens.isEmpty() ? nullptr : qobject_cast<TrackPlaySysController*>(screens.last());
}

// Enter on the control, and what it leads to shows.
Step enter(const char* what, const char* control, const char* next)
{
    // The pointers are captured as they are and used only when the step runs, so the names have to
    // be string literals or live as long. The second wait gives the next screen time to load and
    // come to rest.
    return {what, [control, next](KeyboardApp& app) { return app.activate(control) && app.waitFor(next); }};
}

// The row of the library (or of a picker) whose spoken name starts so, opened with Enter.
Step openRow(const char* what, const char* list, QString name)
{
    return {what, [list, name](KeyboardApp& app) {
                // press() returns nothing, so the comma supplies the true that the condition
                // needs. The name is compared whole by arrowTo(), as in "Friday, 1 Tracks", so a
                // row's complete spoken text has to be given.
                return app.tabTo(list) && app.arrowTo(name) && (app.press(Qt::Key_Return), true);
            }};
}

// The start panel's Play, once the track play screen has loaded. Space: on the stage the keys
// are the stage's own, and Space plays whatever has the keyboard.
Step playFromStartPanel()
{
    return {"Play on the start panel", [](KeyboardApp& app) {
                // The controller is fetched anew on each poll, and playing has to begin within the
                // default timeout of runUntil().
                return app.tabTo("startPanelPlay") && (app.press(Qt::Key_Space), true) && app.runUntil([&] {
                    const TrackPlaySysController* player = trackPlay(app);
                    return player && player->isPlaying();
                });
            }};
}

// The popups the library shows on a first visit, each closed with the keyboard on its button.
bool closeLibraryIntroductions(KeyboardApp& app)
{
    static const std::vector<const char*> buttons{"newFeaturesOk", "tutorialNext1", "tutorialNext2",
                                                  "tutorialNext3", "tutorialNext4"};
    // If each of the five buttons shows once, five rounds press them and a sixth finds none open,
    // which leaves two to spare. The limit stops a popup that will not close from looping forever.
    for (int round = 0; round < 8; ++round) {
        // This also waits for the layout to rest. Asked too early, shown() would miss a button
        // that is still fading in, and the round would end as if nothing were open.
        if (!app.waitFor("libraryList"))
            return false;
        const auto open =
            std::find_if(buttons.begin(), buttons.end(), [&](const char* b) { return app.shown(b); });
        if (open == buttons.end())
            return true;
        if (!app.activate(*open))
            return false;
    }
    return false;
}

// The fields stand in the order of Journey: name, settled, prepare, steps, check. An empty pair of
// braces in third place means nothing to prepare.
const Journey kJourneys[] = {
    {"a first run through the wizard",
     false,
     {},
     {enter("agree on the consent page", "consentPageNext", "welcomePage"),
      enter("go on from the welcome", "welcomePageNext", "explRouteNext1"),
      {"the tour's three parts, the keyboard on each part's button as it shows",
       [](KeyboardApp& a) {
           // activate() waits for its control to show, so each part's button is awaited before
           // Enter is pressed on it.
           return a.activate("explRouteNext1") && a.activate("explRouteNext2") &&
                  a.activate("explRouteNext3") && a.waitFor("viewLibraryButton");
       }},
      enter("to the library", "viewLibraryButton", "libraryList"),
      {"the library's introductions", closeLibraryIntroductions}},
     [](KeyboardApp& app) {
         // This journey starts without a settings file, so flags found set here were stored during
         // the run.
         const auto stored = storedSettings(app);
         ASSERT_TRUE(stored);
         EXPECT_TRUE(stored->hasAgreedWithReqRead);
         EXPECT_TRUE(stored->isNotFirstRun);
     }},
    {"adding a track",
     true,
     [](KeyboardApp& app) { app.addTrack(QStringLiteral("Night Drive.wav"), 2, false); },
     {enter("the add button opens its choices", "addAudioFileButton", "addNewTrack"),
      {"Escape closes them, and the keyboard is back on the add button",
       [](KeyboardApp& a) {
           a.press(Qt::Key_Escape);
           // Both conditions are polled together, because the popup may take a moment to close and
           // the focus to return.
           return a.runUntil(
               [&] { return !a.shown("addNewPopup") && a.hasFocusIn(a.shown("addAudioFileButton")); });
       }},
      {"the file chooser's list, from the add choices",
       [](KeyboardApp& a) {
           return a.activate("addAudioFileButton") && a.activate("addNewTrack") &&
                  a.waitFor("fileChooserList");
       }},
      openRow("the file, chosen with the arrow keys", "fileChooserList", QStringLiteral("Night Drive.wav")),
      enter("OK", "fileChooserOk", "libraryRow1")},
     [](KeyboardApp& app) {
         // The track was prepared with `listed` false, so it was not put in the index beforehand;
         // its presence shows that the journey added it.
         EXPECT_TRUE(app.library().index().trackTypeFileLocs.contains(
             app.library().audioPath(QStringLiteral("Night Drive.wav"))));
     }},
    {"playing a track",
     true,
     {},
     {openRow("the sample track's row", "libraryList", QStringLiteral("Sample Track, 82 BPM, C# Major")),
      {"its popup has the keyboard on Play",
       [](KeyboardApp& a) { return a.waitFor("entryPopupPlay") && a.hasFocusIn(a.shown("entryPopupPlay")); }},
      enter("Enter on Play", "entryPopupPlay", "startPanelPlay"),
      playFromStartPanel()},
     [](KeyboardApp& app) { EXPECT_TRUE(trackPlay(app)->isPlayingSampleTrack()); }},
    {"creating and playing a setlist",
     true,
     [](KeyboardApp& app) {
         // Both tracks are in the index, so the picker has a choice to offer. Only "Closer" is
         // picked, which is why the setlist's row later reads "Friday, 1 Tracks".
         app.addTrack(QStringLiteral("Opener.wav"), 2, true);
         app.addTrack(QStringLiteral("Closer.wav"), 2, true);
     },
     {enter("New leads to the wizard's choice", "addNewButtonLarge", "newSetlistButton"),
      enter("a new setlist", "newSetlistButton", "setlistNameField"),
      {"its name typed",
       [](KeyboardApp& a) {
           return a.tabTo("setlistNameField") &&
                  (a.type(QStringLiteral("Friday")), a.press(Qt::Key_Return), true);
       }},
      enter("the library picker", "addTracksButton", "quickTrackLibList"),
      openRow("a track, chosen with the arrow keys", "quickTrackLibList", QStringLiteral("Closer")),
      enter("OK", "quickTrackLibOk", "setlistMainPageNext"),
      enter("the tags page", "setlistMainPageNext", "setlistTagsPage"),
      enter("the last page", "setlistTagsPageNext", "setlistToLibraryButton"),
      enter("to the library", "setlistToLibraryButton", "libraryList"),
      openRow("the setlist's row", "libraryList", QStringLiteral("Friday, 1 Tracks")),
      enter("Enter on Play", "entryPopupPlay", "startPanelPlay"),
      playFromStartPanel()},
     [](KeyboardApp& app) {
         // The last step succeeded only once a controller was there and playing, so the pointer is
         // used without a null test.
         const TrackPlaySysController* player = trackPlay(app);
         EXPECT_TRUE(player->isIncInPlaylist());
         EXPECT_EQ(player->playlistName(), "Friday");
     }},
    {"changing a setting",
     true,
     {},
     {enter("to the settings", "settingsButtonLarge", "settingsPage"),
      {"the open-source notices, and Escape out of them",
       [](KeyboardApp& a) {
           // The panel has to be open before Escape is pressed; otherwise the wait below could
           // succeed without having tested anything.
           if (!a.activate("noticesButton") || !a.waitFor("noticesOkButton"))
               return false;
           a.press(Qt::Key_Escape);
           return a.runUntil(
               [&] { return !a.shown("noticesPanel") && a.hasFocusIn(a.shown("noticesButton")); });
       }},
      {"the screens' size one step up",
       [](KeyboardApp& a) { return a.tabTo("appWideScaleSlider") && (a.press(Qt::Key_Right), true); }},
      enter("saved", "saveAndExitButton", "libraryList")},
     [](KeyboardApp& app) {
         const auto stored = storedSettings(app);
         ASSERT_TRUE(stored);
         // The settings were prepared with an offset of 0, so any value above it comes from the
         // one press of the right arrow key.
         EXPECT_GT(stored->currUserSpecMainUICanvScalFactOffsGen, 0.f);
     }},
};

class KeyboardJourney : public ::testing::TestWithParam<Journey>
{
protected:
    static void expectUsable(KeyboardApp& app, const char* after)
    {
        // A walk that finds no controls would report no faults either, so at least one control is
        // demanded first. These are EXPECTs: a fault on one screen is reported and the journey
        // goes on.
        EXPECT_GT(test::AccessibleWalker::interactiveCount(app.window()), 0) << after;
        const QStringList faults = test::AccessibleWalker::faults(app.window());
        EXPECT_TRUE(faults.isEmpty()) << "after " << after << ":\n" << faults.join(u'\n').toStdString();
    }
};

TEST_P(KeyboardJourney, IsDoneByKeyboardOnScreensAScreenReaderCanUse)
{
    const Journey& journey = GetParam();
    KeyboardApp app(journey.settled);
    // Calling an empty std::function throws, so journeys without preparation skip this.
    if (journey.prepare)
        journey.prepare(app);
    app.start();
    // A failed assertion or a skip inside start() returns from start() alone, and without this
    // test the body would go on with no usable window.
    if (HasFatalFailure() || IsSkipped())
        return;
    // The setting decides the first screen: the library when settled, the consent page on a first
    // run.
    ASSERT_TRUE(app.waitFor(journey.settled ? "libraryList" : "consentPage"));
    expectUsable(app, "the first screen");
    for (const Step& step : journey.steps) {
        // Fatal, unlike the checks on the screen, as later steps would only fail in turn. The
        // message names the control that has the keyboard, which shows where the journey got
        // stuck.
        ASSERT_TRUE(step.run(app)) << step.what << "; the keyboard is on \""
                                   << app.focusedName().toStdString() << "\"";
        // A playing stage never stands still: the walk then sees it as it is.
        app.runUntil([&] { return app.isSettled(); }, 3000);
        expectUsable(app, step.what);
    }
    journey.check(app);
}

INSTANTIATE_TEST_SUITE_P(Journeys, KeyboardJourney, ::testing::ValuesIn(kJourneys));

} // namespace
