// SPDX-License-Identifier: GPL-3.0-or-later
#include "WizardServices.h"

#include "core/GlobalStatics.h"
#include "core/ResponsiveUIController.h"
#include "engine/FileHelpers.h"
#include "storage/StoredAppSettingsRuntimeRepJSONConverter.h"
#include "storage/StoredDataPaths.h"
#include "storage/StoredTrackLibJSONConverter.h"
#include "storage/TrackPlayJSONConfConverter.h"

#include <QDir>
#include <gtest/gtest.h>

namespace quavolin::test {

// Builds a home folder with data and music directories and registers the services under the tags
// the screens use to find them. This comes before any scene is made, because makeRealScreen hands
// the same tag registry to the real controllers. The home folder must outlive this object, since
// files are read and written below it throughout.
WizardServices::WizardServices(const QString& home) : m_home(home)
{
    QDir(home).mkpath(QStringLiteral("data"));
    QDir(home).mkpath(QStringLiteral("music"));
    platform.dataPath = dataDir();
    fileChooser.desktopDevTestFolder = home + QStringLiteral("/music");
    canvas.setPixelWidth(1280);
    canvas.setPixelHeight(720);
    tags.add(ResponsiveUIController::mainCanvasTag(), &canvas);
    // What start-up hands to every screen through GlobalStatics.
    tags.add(QStringLiteral("CurrActSceneChangeContForGlobStat"), &nav);
    tags.add(QStringLiteral("CurrActGenLoadOvContForGlobStat"), &overlay);
    tags.add(QStringLiteral("CurrActNoticeContForGlobStat"), &notice);
    tags.add(QStringLiteral("CurrActTextureLoaderForGlobStat"), &textures);
    tags.add(ContexFileChoiController::tag(), &fileChooser);
    tags.add(QuickTrackLibController::tag(), &quickTrackLib);
    // The flag is static, so a true left by an earlier instance in the same process would carry
    // over into this one.
    GlobalStatics::isInitialized = false;
    // A test may wrap this handler to add another real screen, but should call the previous one
    // first, or the wizard and the library keep only their fakes.
    scenes.onCreated = [this](const QString& name, fakes::FakeScreen& fake) { makeRealScreen(name, fake); };
}

WizardServices::~WizardServices()
{
    // The screens go first: on their way out they still close the pickers they opened.
    for (auto& [name, screen] : scenes.screens)
        delete screen.data();
    // These statics outlive the object, so they are cleared once the screens that might still use
    // them are gone.
    GlobalStatics::targContexFileChoiController = nullptr;
    GlobalStatics::targQuickTrackLibController = nullptr;
    GlobalStatics::targTextureLoader = nullptr;
    GlobalStatics::isInitialized = false;
}

// Swaps in a real controller for the wizard and the library; for other scenes the fake stays
// registered as it is.
void WizardServices::makeRealScreen(const QString& name, fakes::FakeScreen& fake)
{
    QObject* real = nullptr;
    if (name == SceneNames::contWizard())
        real = new ContWizardSysController({&clock, &tags, libRunView}, &fake);
    else if (name == SceneNames::trackLibrary())
        real = new TrackLibrarySysController({&clock, &tags, &scenes, &fileChooser, libRunView}, &fake);
    if (!real)
        return;
    const QString tag = SceneNames::controllerTag(name);
    // The fake leaves the tag before the real controller takes it, so that wizard() and library(),
    // which look up by this tag, reach the real one.
    tags.remove(tag, &fake);
    tags.add(tag, real);
}

// A failed ASSERT only returns from this function, so callers that go on to use the screens should
// wrap the call in ASSERT_NO_FATAL_FAILURE.
void WizardServices::start()
{
    m_initLoad.Start();
    ASSERT_TRUE(stepUntil([this] { return nav.hasLoadedInitScene(); }));
    settleNavigation();
}

// The settings must be on disk before the initial load begins, so they are written first and a
// failed write stops the start.
void WizardServices::start(const StoredAppSettingsRuntimeRep& stored)
{
    ASSERT_TRUE(files::writeWholeFile(
        StoredDataPaths::settingsFileForWriting(dataDir()),
        StoredAppSettingsRuntimeRepJSONConverter::GetJSONFormStringFromStoredAppSettingsRuntimeRep(stored,
                                                                                                   true)
            .toUtf8()));
    start();
}

// Steps until navigation has stayed idle for a run of frames, so that a scene change requested a
// few frames late is still caught. From idle that takes ten frames. A busy frame calls arrival()
// and resets the count to 0, which the loop raises to 1, so nine more idle frames must follow.
QString WizardServices::settleNavigation()
{
    for (int quietFrames = 0; quietFrames < 10; ++quietFrames) {
        step();
        if (nav.mainState() != SceneChangeContState::Idle) {
            static_cast<void>(arrival());
            quietFrames = 0;
        }
    }
    return nav.lastLoadedSceneName();
}

void WizardServices::settleTransit()
{
    ContWizardSysController* w = wizard();
    ASSERT_NE(w, nullptr);
    // The cap of 600 steps turns a transition that never ends into a failed assertion instead of a
    // hang.
    for (int i = 0; i < 600 && w->transit.isRunning(); ++i)
        step();
    ASSERT_FALSE(w->transit.isRunning());
}

ContWizardSysController* WizardServices::wizard() const
{
    return tags.all(SceneNames::controllerTag(SceneNames::contWizard())).isEmpty()
               ? nullptr
               : tags.find<ContWizardSysController>(SceneNames::controllerTag(SceneNames::contWizard()));
}

TrackLibrarySysController* WizardServices::library() const
{
    return tags.all(SceneNames::controllerTag(SceneNames::trackLibrary())).isEmpty()
               ? nullptr
               : tags.find<TrackLibrarySysController>(SceneNames::controllerTag(SceneNames::trackLibrary()));
}

// An empty list can mean either that the scene has no fake screen or that its screen recorded no
// calls.
QStringList WizardServices::callsOf(const QString& scene)
{
    const fakes::FakeScreen* screen = scenes.screen(scene);
    return screen ? screen->calls : QStringList();
}

QString WizardServices::musicPath(const QString& fileName) const
{
    return m_home + QStringLiteral("/music/") + fileName;
}

QString WizardServices::writeAudio(const QString& fileName, AudioKind kind) const
{
    const QString path = musicPath(fileName);
    writeSine(path, kind, 0.1, 44100, 1);
    return path;
}

// Writes the audio file and its config but leaves the library index alone; a test that needs the
// track listed there calls writeIndex. The audio kind follows from the file name's extension.
QString WizardServices::addTrack(const QString& fileName, const QString& name) const
{
    const QString path = writeAudio(fileName, audioFileKindForPath(fileName));
    TrackPlayConfig c;
    c.targName = name;
    c.targBPM = QStringLiteral("96");
    c.shouldShowLyrics = true;
    // The lyric texts and trigger times are parallel lists, so the single line here has its single
    // time, 1.5.
    c.targLyricsActStrArr = {QStringLiteral("first line")};
    c.targLyricsTrigTimeArr = {1.5f};
    EXPECT_TRUE(files::writeWholeFile(
        StoredDataPaths::trackConfigFile(path),
        TrackPlayJSONConfConverter::GetJSONFormStringFromTrackPlayConfig(c, true).toUtf8()));
    return path;
}

void WizardServices::writeIndex(const StoredTrackLibRuntimeRep& rep) const
{
    EXPECT_TRUE(files::writeWholeFile(StoredDataPaths::indexFileForCreation(dataDir()),
                                      StoredTrackLibJSONConverter::ToJSON(rep, true)));
}

StoredTrackLibRuntimeRep WizardServices::index() const
{
    const auto text = files::readWholeText(StoredDataPaths::indexFileForCreation(dataDir()));
    // ASSERT cannot be used in a function that returns a value, so failures are recorded with
    // EXPECT and a default index is returned.
    EXPECT_TRUE(text.has_value());
    const auto rep = StoredTrackLibJSONConverter::FromJSON(text.value_or(QString()));
    EXPECT_TRUE(rep.has_value());
    return rep.value_or(StoredTrackLibRuntimeRep{});
}

std::optional<StoredAppSettingsRuntimeRep> WizardServices::storedSettings() const
{
    const auto text = files::readWholeText(StoredDataPaths::settingsFileForWriting(dataDir()));
    if (!text)
        return std::nullopt;
    return StoredAppSettingsRuntimeRepJSONConverter::ReadStoredAppSettingsRuntimeRep(*text);
}

std::optional<TrackPlayConfig> WizardServices::storedConfig(const QString& audioPath) const
{
    const auto text = files::readWholeText(StoredDataPaths::trackConfigFile(audioPath));
    if (!text)
        return std::nullopt;
    return TrackPlayJSONConfConverter::ReadTrackPlayConfig(*text);
}

void WizardServices::chooseInFileChooser(const QString& label)
{
    ASSERT_TRUE(stepUntil([this] { return !fileChooser.entries()->rows().isEmpty(); }));
    const auto& rows = fileChooser.entries()->rows();
    int row = -1;
    for (int i = 0; i < rows.size(); ++i) {
        // The label must match exactly. There is no break, so among duplicates the last row wins:
        // with labels a, b, b, asking for b gives row 2.
        if (rows[i].label == label)
            row = i;
    }
    ASSERT_GE(row, 0) << label.toStdString();
    fileChooser.ChooseEntry(row);
    step(2);
    fileChooser.SubmitCurrFileChoiPath();
    ASSERT_TRUE(stepUntil([this] { return !fileChooser.isCurrActive(); }));
}

} // namespace quavolin::test
