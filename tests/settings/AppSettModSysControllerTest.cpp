// SPDX-License-Identifier: GPL-3.0-or-later
// The settings screen's controller over the real navigation and layout watcher, with the
// library's real controller where the library's list is what matters.
#include "SettingsServices.h"
#include "library/QtPrinters.h"
#include "support/CasePrinter.h"

#include "core/GlobalStatics.h"
#include "storage/StoredAppSettingsFields.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

using test::PrintTo;

using D = SceneChangeContNewSceneDirective;
using A = SceneChangeContSceneAlias;

// Drives the settings controller without its QML and checks what each way out leaves in the global
// settings record, in the settings file and on the canvases. A test prepares the record, calls
// open(), works the sliders and buttons, and then lets leave() report the scene reached and the
// calls made there. Memory and file are compared separately, because some choices reach only the
// first. The later tests follow the sample track choice into the real library list and check the
// slider's arithmetic on its own.
StoredAppSettingsRuntimeRep& settings()
{
    return GlobalStatics::currActStorAppSettRuntRep;
}

class AppSettMod : public ::testing::Test
{
protected:
    // Opening loads the sliders from the record, so stored offsets have to be set before this
    // call.
    void open() { controller = s.openSettings(); }
    // Where the navigation went and what it called there.
    test::SceneServices::Arrival leave() { return s.arrival(); }

    test::SettingsServices s;
    std::unique_ptr<AppSettModSysController> controller;
};

// What an ordinary exit must look like: the library with its plain initialiser and nothing more.
// Comparing the whole arrival also catches a different or additional call.
const test::SceneServices::Arrival kPlainLibrary{SceneNames::trackLibrary(),
                                                 {QStringLiteral("InitTrackLibrary")}};

TEST_F(AppSettMod, SaveAndExitStoresBothOffsetsAndTheNextScreensAreDrawnWithThem)
{
    open();
    controller->appWideScale()->setValue(1.5);
    controller->trackPlayScale()->setValue(-2.0);
    // The sliders hold their values privately until saving, so the canvas is still at the standard
    // 10.
    EXPECT_DOUBLE_EQ(s.canvas.scaleFactor(), 10.0) << "nothing is rescaled before the user saves";

    controller->GenSaveAndExit();
    EXPECT_EQ(leave(), kPlainLibrary);
    EXPECT_FLOAT_EQ(settings().currUserSpecMainUICanvScalFactOffsGen, 1.5f);
    EXPECT_FLOAT_EQ(settings().currUserSpecMainUICanvScalFactOffsTrackPlay, -2.0f);
    const auto saved = s.savedSettings();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(*saved, settings());
    // The standard 10 plus the general offset of 1.5; the overlay follows the same offset.
    EXPECT_DOUBLE_EQ(s.canvas.scaleFactor(), 11.5);
    EXPECT_DOUBLE_EQ(s.overlayCanvas.scaleFactor(), 11.5);

    // The track player has its own offset; the overlay keeps the general one.
    s.nav.SetNextSceneChangeDirective(D::TrackPlayPlayTrack);
    s.nav.ChangeScene(A::TrackPlay);
    EXPECT_EQ(leave().scene, SceneNames::trackPlay());
    // 10 - 2 = 8: the player's offset replaces the general one. Were they added together, this
    // would be 9.5.
    EXPECT_DOUBLE_EQ(s.canvas.scaleFactor(), 8.0);
    EXPECT_DOUBLE_EQ(s.overlayCanvas.scaleFactor(), 11.5);
}

TEST_F(AppSettMod, BackDropsTheSliderValuesButKeepsTheSampleTrackChoiceInMemory)
{
    // Past the rating prompt the navigation saves nothing, so the file shows what back saved.
    settings().currUserSceneChangeCountBeforeRateRevPrompt = -1;
    settings().shouldShowSampleTrack = true;
    settings().currUserSpecMainUICanvScalFactOffsGen = 0.5f;
    // Gives the file a known state in which the sample track is shown, so that the later
    // comparison can tell memory and file apart.
    s.saveSettings();
    open();
    controller->appWideScale()->setValue(4.0);
    controller->trackPlayScale()->setValue(3.0);
    controller->HideSampleTrack();

    controller->GenGoBack();
    EXPECT_EQ(leave(), kPlainLibrary);
    EXPECT_FLOAT_EQ(settings().currUserSpecMainUICanvScalFactOffsGen, 0.5f);
    EXPECT_FLOAT_EQ(settings().currUserSpecMainUICanvScalFactOffsTrackPlay, 0.0f);
    // The sample track choice went into the record when it was pressed, so dropping the sliders
    // does not undo it.
    EXPECT_FALSE(settings().shouldShowSampleTrack);
    EXPECT_TRUE(s.savedSettings()->shouldShowSampleTrack) << "back saves nothing";
    // 10 plus the stored 0.5; the slider's 4.0 never reaches the canvas.
    EXPECT_DOUBLE_EQ(s.canvas.scaleFactor(), 10.5);
}

// Every bool of the record by name, for checking which ones a change touched.
QMap<QString, bool> flagsByName(const StoredAppSettingsRuntimeRep& rep)
{
    QMap<QString, bool> flags;
// The field list applies its first macro to the bool fields and the other two to the remaining
// kinds, which expand to nothing here. A bool added to the list is therefore included without
// touching this function.
#define QUAVOLIN_BOOL(name, init) flags.insert(QStringLiteral(#name), rep.name);
#define QUAVOLIN_OTHER(name, init)
    QUAVOLIN_APP_SETTINGS_FIELDS(QUAVOLIN_BOOL, QUAVOLIN_OTHER, QUAVOLIN_OTHER)
#undef QUAVOLIN_BOOL
#undef QUAVOLIN_OTHER
    return flags;
}

TEST_F(AppSettMod, RestartTutorialsClearsExactlyTheTutorialFlagsAndOpensTheWizardPlainly)
{
// Every bool starts out true, so any flag the reset clears, rightly or wrongly, shows up as false.
#define QUAVOLIN_SET(name, init) settings().name = true;
#define QUAVOLIN_OTHER(name, init)
    QUAVOLIN_APP_SETTINGS_FIELDS(QUAVOLIN_SET, QUAVOLIN_OTHER, QUAVOLIN_OTHER)
#undef QUAVOLIN_SET
#undef QUAVOLIN_OTHER
    settings().currUserSpecMainUICanvScalFactOffsGen = 1.0f;
    settings().currUserSceneChangeCountBeforeRateRevPrompt = -1;
    open();
    controller->appWideScale()->setValue(3.0);

    controller->ResAppAndTutPopups();
    EXPECT_EQ(leave(),
              (test::SceneServices::Arrival{SceneNames::contWizard(), {QStringLiteral("InitContWizard")}}))
        << "directive Nothing: the wizard starts at its beginning";

    int cleared = 0;
    const QMap<QString, bool> flags = flagsByName(settings());
    for (auto it = flags.begin(); it != flags.end(); ++it) {
        const bool isTutorial = it.key().startsWith(QLatin1String("hasDoneUserTut")) &&
                                it.key().endsWith(QLatin1String("ExplRoute"));
        // Checks both directions at once: names matching the tutorial pattern must be false and
        // all others must still be true.
        EXPECT_EQ(it.value(), !isTutorial) << it.key().toStdString();
        cleared += isTutorial ? 1 : 0;
    }
    // Counts matching names, not values, so it fails when a tutorial flag is added, removed or
    // renamed out of the pattern. Update it together with the field list.
    EXPECT_EQ(cleared, 23);
    EXPECT_TRUE(settings().isNotFirstRun && settings().hasAgreedWithReqRead &&
                settings().hasSeen1Point1NewFeaturesPopup);
    EXPECT_FLOAT_EQ(settings().currUserSpecMainUICanvScalFactOffsGen, 1.0f)
        << "the slider value is not saved";
    EXPECT_EQ(settings().currUserSceneChangeCountBeforeRateRevPrompt, -1);
    // Unlike going back, restarting the tutorials also writes the record, so the file must match
    // it in full.
    EXPECT_EQ(s.savedSettings(), settings());
}

TEST_F(AppSettMod, ASettingsFileThatCannotBeWrittenIsToldAndTheChangeStillHolds)
{
    open();
    // Changed only after opening, so that it is the save that meets the unusable folder.
    s.platform.dataPath = s.dir.filePath(QStringLiteral("gone/deeper"));
    controller->appWideScale()->setValue(2.0);

    controller->GenSaveAndExit();
    EXPECT_TRUE(s.notice.isActive());
    EXPECT_EQ(leave(), kPlainLibrary) << "the user is not kept on the screen";
    EXPECT_FLOAT_EQ(settings().currUserSpecMainUICanvScalFactOffsGen, 2.0f);
    // 10 + 2 = 12: the new size is taken from the record in memory and does not depend on the
    // file.
    EXPECT_DOUBLE_EQ(s.canvas.scaleFactor(), 12.0);
}

TEST_F(AppSettMod, TheScreenShowsTheStoredSettingsAndBringsOffsetsOutsideItsRangeIntoIt)
{
    // A small phone's base offsets: 5.5 for the screens and 2 for the player, whose units the
    // canvas already holds at their floor, so the player cannot be made smaller still.
    settings().currUserSpecMainUICanvScalFactOffsPlatSpecBaseGen = -4.5f;
    settings().currUserSpecMainUICanvScalFactOffsPlatSpecBaseTrackPlay = -8.0f;
    settings().currUserSpecMainUICanvScalFactOffsGen = 1.1f;
    settings().currUserSpecMainUICanvScalFactOffsTrackPlay = -1.5f;
    settings().shouldShowSampleTrack = false;
    open();

    const AppSettModScaleSlider& general = *controller->appWideScale();
    EXPECT_FLOAT_EQ(float(general.value()), 1.1f);
    // The percentage is relative to this platform's own factor: (5.5 + 1.1) / 5.5 = 1.2.
    EXPECT_EQ(general.percent(), 120);
    // With a factor of 2 the range begins at 0, so the stored -1.5 is raised to it.
    EXPECT_DOUBLE_EQ(controller->trackPlayScale()->value(), 0.0);
    EXPECT_EQ(controller->trackPlayScale()->percent(), 100);
    EXPECT_FALSE(controller->shouldShowSampleTrack());

    controller->GenSaveAndExit();
    EXPECT_EQ(leave(), kPlainLibrary);
    // Saving writes the limited value back, so the stored offset is corrected even though the user
    // moved nothing.
    EXPECT_FLOAT_EQ(settings().currUserSpecMainUICanvScalFactOffsTrackPlay, 0.0f) << "what the slider showed";
}

TEST_F(AppSettMod, TheSampleTrackChoiceIsMadeAtOnceAndToldOnlyWhenItChanges)
{
    settings().shouldShowSampleTrack = true;
    open();
    // Attached after opening, so only signals caused by the presses below are counted.
    QSignalSpy changed(controller.get(), &AppSettModSysController::sampleTrackChoiceChanged);
    // The track is already shown, so choosing it again must stay silent.
    controller->ShowSampleTrack();
    EXPECT_EQ(changed.count(), 0);
    controller->HideSampleTrack();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(settings().shouldShowSampleTrack);
    EXPECT_FALSE(controller->shouldShowSampleTrack());
}

TEST_F(AppSettMod, TheScreenLeavesOnceWhateverIsPressedAfterwards)
{
    open();
    // Opening may have logged loads of its own; only entries after this point are examined.
    const qsizetype loadsBefore = s.scenes.log.count();
    controller->GenSaveAndExit();
    controller->GenGoBack();
    // All three exits are pressed before leave() is asked for the arrival, and the first one
    // decides where it goes.
    controller->ResAppAndTutPopups();
    EXPECT_EQ(leave(), kPlainLibrary);
    EXPECT_EQ(s.scenes.log.mid(loadsBefore).filter(QRegularExpression(QStringLiteral("^load "))).count(), 1)
        << s.scenes.log.join(", ").toStdString();
}

TEST_F(AppSettMod, AScreenNeverInitialisedOffersOnlyTheWayBack)
{
    settings().currUserSceneChangeCountBeforeRateRevPrompt = -1;
    settings().hasDoneUserTutTrackLibraryLibExplRoute = true;
    s.saveSettings();
    // A copy, not a reference, so it keeps the state from before the presses.
    const StoredAppSettingsRuntimeRep before = settings();
    // Built directly instead of through openSettings(), so it never receives its initialisation.
    AppSettModSysController lost({&s.tags, test::SettingsServices::kPixelsPerUnitPerFactor});
    lost.GenSaveAndExit();
    lost.ResAppAndTutPopups();
    lost.HideSampleTrack();
    lost.TrigThirdPartyInfoPopup();
    // None of the ignored calls may have started a scene change, opened the notices or altered a
    // setting. The tutorial flag set above would reveal a reset that slipped through.
    EXPECT_EQ(s.nav.mainState(), SceneChangeContState::Idle);
    EXPECT_FALSE(lost.isThirdPartyInfoPopupActive());
    EXPECT_EQ(settings(), before);
    EXPECT_EQ(s.savedSettings(), before);

    // Going back needs nothing from the initialisation, so the user cannot be stuck on this
    // screen.
    lost.GenGoBack();
    EXPECT_EQ(leave(), kPlainLibrary);
}

TEST_F(AppSettMod, TurningTheScreenSwitchesBetweenTheWideAndTheNarrowLayout)
{
    open();
    const QString tag = SceneNames::controllerTag(SceneNames::appSettMod());
    // The layout watcher finds its receivers by tag, so the controller must be registered under
    // the same tag that is put on the watcher's list.
    s.tags.add(tag, controller.get());
    s.layout.targTagNameStringsToInfOfChange = {tag};
    EXPECT_FALSE(controller->shouldUseSmallUIVars());

    s.canvas.setPixelWidth(720);
    s.canvas.setPixelHeight(1280);
    // The new size is noticed only as the services are stepped, not when the canvas is set;
    // without this the old layout would still be reported.
    s.step(2);
    EXPECT_TRUE(controller->shouldUseSmallUIVars());
    s.canvas.setPixelWidth(1280);
    s.canvas.setPixelHeight(720);
    s.step(2);
    EXPECT_FALSE(controller->shouldUseSmallUIVars());
}

// ---- The library the settings screen leads back to ---------------------------------------------

struct SampleChoice
{
    // Also used as the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* what;
    bool shownBefore;
    bool pressShow;
    bool listedAfter;
};

// AppSettMod already derives from ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class AppSettModSampleTrack : public AppSettMod, public ::testing::WithParamInterface<SampleChoice>
{
};

TEST_P(AppSettModSampleTrack, TheNextLibraryListFollowsTheChoiceEvenAfterBack)
{
    settings().shouldShowSampleTrack = GetParam().shownBefore;
    s.addTrack(QStringLiteral("a.wav"), QStringLiteral("Anthem"));
    s.writeIndex({s.musicPath(QStringLiteral("a.wav"))});
    open();
    if (GetParam().pressShow)
        controller->ShowSampleTrack();
    else
        controller->HideSampleTrack();
    // Leaving by back saves nothing, so the library can follow the choice only through the record
    // in memory.
    controller->GenGoBack();
    ASSERT_EQ(leave(), kPlainLibrary);

    auto library = s.makeController();
    library->InitTrackLibrary();
    // The rows are read only after the library has settled, since the list is not expected to be
    // ready when InitTrackLibrary returns.
    ASSERT_TRUE(s.settle(*library));
    QStringList names;
    bool hasSample = false;
    for (const TrackLibraryRow& row : library->rows()->rows()) {
        names << row.name;
        hasSample |= row.isSample;
    }
    EXPECT_EQ(hasSample, GetParam().listedAfter) << names.join(", ").toStdString();
    // The ordinary track must be listed in each case; otherwise an empty list would satisfy the
    // cases that expect no sample.
    EXPECT_TRUE(names.contains(QStringLiteral("Anthem")));
}

// The last case presses the choice already in force and must leave it as it was.
INSTANTIATE_TEST_SUITE_P(Choices, AppSettModSampleTrack,
                         ::testing::Values(SampleChoice{"HideWhenShown", true, false, false},
                                           SampleChoice{"ShowWhenHidden", false, true, true},
                                           SampleChoice{"HideWhenHidden", false, false, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// ---- Slider ranges ------------------------------------------------------------------------------

struct RangeCase
{
    const char* what;
    double standardFactor;
    double pixelsPerUnitPerFactor;
    AppSettModScaleSlider::Range range;
};

class AppSettModScaleRange : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(AppSettModScaleRange, RunsFromFourFifthsToOneAndAHalfAboveTheUnitFloor)
{
    const RangeCase& c = GetParam();
    const AppSettModScaleSlider::Range r =
        AppSettModScaleSlider::rangeFor(c.standardFactor, c.pixelsPerUnitPerFactor);
    // The bounds are products of decimal fractions that binary floating point cannot hold exactly,
    // hence a tolerance instead of equality.
    EXPECT_NEAR(r.from, c.range.from, 1e-9);
    EXPECT_NEAR(r.to, c.range.to, 1e-9);
    EXPECT_NEAR(r.stepSize, c.range.stepSize, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, AppSettModScaleRange,
    ::testing::Values(RangeCase{"Desktop", 10.0, 0.25, {-2.0, 5.0, 0.5}},
                      RangeCase{"CanvasNotKnown", 10.0, 0.0, {-2.0, 5.0, 0.5}},
                      // 4.675 x 0.25 would be under the 1.2 px floor; 4.95 is the lowest above it.
                      RangeCase{"SmallPhoneScreens", 5.5, 0.25, {-0.55, 2.75, 0.275}},
                      RangeCase{"SmallPhonePlayer", 2.0, 0.25, {0.0, 1.0, 0.1}},
                      RangeCase{"DamagedBaseOffsets", -1.0, 0.25, {0.0, 0.0, 0.0}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(AppSettModScaleSliderTest, KeepsItsValueInsideTheRangeAndPreviewsTheCanvasUnit)
{
    AppSettModScaleSlider slider(0.25);
    // The offset 9 is cut to the upper end, 5: a factor of 15 is 150 % of 10, and 15 x 0.25 = 3.75
    // px per unit.
    slider.configure(10.0, 9.0);
    EXPECT_DOUBLE_EQ(slider.value(), 5.0);
    EXPECT_EQ(slider.percent(), 150);
    EXPECT_DOUBLE_EQ(slider.resultingUnit(), 3.75);
    // Cut to the lower end, -2: a factor of 8 is 80 %, and 8 x 0.25 = 2 px.
    slider.setValue(-7.0);
    EXPECT_DOUBLE_EQ(slider.value(), -2.0);
    EXPECT_EQ(slider.percent(), 80);
    EXPECT_DOUBLE_EQ(slider.resultingUnit(), 2.0);

    // A player canvas already at its floor previews the floor.
    slider.configure(2.0, 0.0);
    // 2 x 0.25 = 0.5 px would be below the canvas minimum, so the preview reports the minimum, as
    // the canvas itself would draw it.
    EXPECT_DOUBLE_EQ(slider.resultingUnit(), UiCanvas::kMinPixelsPerUnit);
}

} // namespace
