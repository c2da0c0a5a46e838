// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FakeScenes.h"
#include "core/FolderChoiDialogStub.h"
#include "support/ConfigurablePlatform.h"

#include "core/GenLoadOvController.h"
#include "core/GlobalStatics.h"
#include "core/NoticeController.h"
#include "core/SceneChangeController.h"
#include "core/TrackLibRunView.h"
#include "engine/FrameClock.h"
#include "engine/Tags.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <functional>

namespace quavolin::test {

// What every screen reaches through GlobalStatics, made for one test: a temporary folder, the
// platform, the navigation over fake scenes, the overlay and the notice. A screen's own
// services add theirs, then launch().
class SceneServices
{
public:
    static constexpr float kFrame = 1.f / 60.f;

    SceneServices(const SceneServices&) = delete;
    SceneServices& operator=(const SceneServices&) = delete;

    void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            clock.step(kFrame);
    }
    // Steps frames, with the event loop running, until `done` or `seconds` of wall time.
    bool stepUntil(const std::function<bool()>& done, double seconds = 10.0)
    {
        QDeadlineTimer deadline(qint64(seconds * 1000));
        while (!done() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            clock.step(kFrame);
        }
        return done();
    }

    // Frames until the navigation has loaded a screen and called its initialiser; that
    // screen's scene name and the calls it received, or "" if no change ever started.
    struct Arrival
    {
        QString scene;
        QStringList calls;
    };
    [[nodiscard]] Arrival arrival()
    {
        if (nav.mainState() == SceneChangeContState::Idle)
            return {};
        for (int i = 0; i < 1000 && nav.mainState() != SceneChangeContState::Idle; ++i)
            clock.step(kFrame);
        const fakes::FakeScreen* screen = scenes.screen(nav.lastLoadedSceneName());
        return {nav.lastLoadedSceneName(), screen ? screen->calls : QStringList()};
    }

    QTemporaryDir dir;
    ConfigurablePlatform platform;
    FrameClock clock;
    Tags tags;
    fakes::FakeScenes scenes{clock, tags};
    GenLoadOvController overlay{clock, nullptr};
    NoticeController notice;
    FolderChoiDialogStub folderDialog;
    // One run's view of the library, shared by every screen of the test.
    TrackLibRunView libRunView{{platform, &notice, &folderDialog}};
    SceneChangeController nav{{&clock, &scenes, &tags, &platform, &overlay, nullptr, {}}};

protected:
    SceneServices()
    {
        GlobalStatics::targPlatform = &platform;
        GlobalStatics::currActStorAppSettRuntRep = {};
        GlobalStatics::targGenLoadOvCont = &overlay;
        GlobalStatics::targNoticeController = &notice;
        GlobalStatics::targSceneChangeController = &nav;
    }
    ~SceneServices()
    {
        GlobalStatics::targPlatform = nullptr;
        GlobalStatics::targGenLoadOvCont = nullptr;
        GlobalStatics::targNoticeController = nullptr;
        GlobalStatics::targSceneChangeController = nullptr;
    }

    // The library is the first screen, as after any launch.
    void launch()
    {
        nav.initSceneLoadFinAllow = true;
        nav.LoadInitScene(true);
        static_cast<void>(arrival());
    }
};

} // namespace quavolin::test
