// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SceneServices.h"

#include "core/GlobalStaticsLaunchSetter.h"
#include "core/InitLoadController.h"
#include "core/TextureLoader.h"
#include "engine/FrameAnimationPlayer.h"
#include "engine/UiCanvas.h"
#include "library/TrackLibrarySysController.h"
#include "pickers/ContexFileChoiController.h"
#include "pickers/QuickTrackLibController.h"
#include "storage/StoredAppSettingsRuntimeRep.h"
#include "storage/StoredTrackLibRuntimeRep.h"
#include "storage/TrackPlayConfig.h"
#include "support/AudioTestFiles.h"
#include "wizard/ContWizardSysController.h"

#include <optional>
#include <ostream>

namespace quavolin::test {

using AudioKind = AudioFileKind;
inline void PrintTo(AudioKind kind, std::ostream* os)
{
    *os << (kind == AudioKind::Wav ? "WAV" : kind == AudioKind::Mp3 ? "MP3" : "Ogg");
}

// One launch of the app over a home folder (its "data" and "music" folders) that outlives
// it, so a second launch finds what the first one saved. The start-up sequence, the
// navigation and both pickers are real; scenes load by the clock, and the wizard's and the
// library's scenes get their real controllers, as the scene host would make them.
class WizardServices : public SceneServices
{
public:
    explicit WizardServices(const QString& home);
    ~WizardServices();
    WizardServices(const WizardServices&) = delete;
    WizardServices& operator=(const WizardServices&) = delete;

    // Runs start-up to its end: the first screen has been initialised.
    void start();
    // Writes the settings file first, as an earlier launch would have left it.
    void start(const StoredAppSettingsRuntimeRep& stored);
    // Steps through every screen change that starts, including those a screen starts on its
    // own once initialised; the scene finally loaded.
    QString settleNavigation();
    // Steps until no section transition runs.
    void settleTransit();

    [[nodiscard]] ContWizardSysController* wizard() const;
    [[nodiscard]] TrackLibrarySysController* library() const;
    // Calls the fake screen of `scene` (the one loaded last) received.
    [[nodiscard]] QStringList callsOf(const QString& scene);

    [[nodiscard]] QString dataDir() const { return m_home + QStringLiteral("/data"); }
    [[nodiscard]] QString musicPath(const QString& fileName) const;
    // A short real audio file in the music folder.
    QString writeAudio(const QString& fileName, AudioKind kind) const;
    // An audio file of the kind its extension names, with a configuration beside it.
    QString addTrack(const QString& fileName, const QString& name) const;
    void writeIndex(const StoredTrackLibRuntimeRep& rep) const;
    [[nodiscard]] StoredTrackLibRuntimeRep index() const;
    [[nodiscard]] std::optional<StoredAppSettingsRuntimeRep> storedSettings() const;
    [[nodiscard]] std::optional<TrackPlayConfig> storedConfig(const QString& audioPath) const;

    // The file chooser's list: tap the row labelled `label`, then OK.
    void chooseInFileChooser(const QString& label);

    UiCanvas canvas{0.25};
    TextureLoader textures;
    ContexFileChoiController fileChooser{{&clock, &tags, nullptr}};
    QuickTrackLibController quickTrackLib{{&clock, &tags, libRunView}};

private:
    void makeRealScreen(const QString& name, fakes::FakeScreen& fake);

    QString m_home;
    GlobalStaticsLaunchSetter m_launchSetter{tags, platform};
    FrameAnimationPlayer m_intro{clock, 0.5f, false};
    UiCanvas m_initCanvas{0.25};
    UiCanvas m_overlayCanvas{0.25};
    InitLoadController m_initLoad{
        {&clock, &platform, &scenes, &m_launchSetter, &m_intro, &m_initCanvas, &m_overlayCanvas}};
};

} // namespace quavolin::test
