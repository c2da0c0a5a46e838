// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SceneChangeContTypes.h"
#include "core/ScreenInitialisers.h"
#include "engine/FrameClock.h"
#include "engine/SceneLoader.h"
#include "engine/Tags.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace quavolin::fakes {

// A screen controller that implements every initialiser and records what was called.
class FakeScreen : public QObject,
                   public TrackLibraryInitialisers,
                   public TrackPlayInitialisers,
                   public TrackPlayConfEdInitialisers,
                   public TrackLibraryPlaylistEdInitialisers,
                   public ContWizardInitialisers,
                   public AppSettModInitialisers
{
public:
    // One text per initialiser call, in call order: a name to look for, then the arguments joined
    // by spaces, as in "InitTrackPlayFromTrackLibPlaylist Mix 2".
    QStringList calls;
    // The entry the last initialiser that takes one was handed.
    TrackLibraryEntryInfo lastEntry;
    // Runs inside the initialiser, after the call and any entry are stored, so a test can inspect
    // both at that moment. It may stay empty.
    std::function<void(FakeScreen&)> onInit;

    void record(const QString& call)
    {
        calls << call;
        if (onInit)
            onInit(*this);
    }
    void record(const QString& call, const TrackLibraryEntryInfo& entry)
    {
        // Stored before the plain overload runs, because that one calls onInit, which may read
        // lastEntry.
        lastEntry = entry;
        record(call);
    }
    void InitTrackLibrary() override { record("InitTrackLibrary"); }
    void InitTrackLibWithRemSpecTracAfter(const QString& p) override { record("RemTrack " + p); }
    void InitTrackLibWithSubTrackFromContWiz(const TrackPlayConfig& c, const QString& p, bool stay) override
    {
        // The bool is formatted as a number, so a call with stay set ends in "1" and one without
        // it in "0".
        record(QString("SubTrack %1 %2 %3").arg(c.targName, p).arg(stay));
    }
    void InitTrackLibWithSubPlaylistFromContWiz(const TrackLibraryPlaylistConfig& c, bool stay) override
    {
        record(QString("SubPlaylist %1 %2").arg(c.targName).arg(stay));
    }
    void InitTrackLibWithRemSpecPlaylistAfter(const QString& n) override { record("RemPlaylist " + n); }
    void InitTrackPlay(const TrackLibraryEntryInfo& e) override
    {
        record("InitTrackPlay " + e.trackTypeName, e);
    }
    void InitTrackPlayFromTrackLibPlaylist(const TrackLibraryEntryInfo& e, int offset) override
    {
        record(QString("InitTrackPlayFromTrackLibPlaylist %1 %2").arg(e.playlistTypeName).arg(offset), e);
    }
    void InitTrackPlayFromEditorPreview(const TrackLibraryEntryInfo& e) override
    {
        record("Preview " + e.trackTypeName, e);
    }
    void InitTrackPlayForSampleTrack(const TrackLibraryEntryInfo& e) override
    {
        record("Sample " + e.trackTypeName, e);
    }
    void InitTrackPlayConfEd(const TrackLibraryEntryInfo& e) override
    {
        record("InitTrackPlayConfEd " + e.trackTypeName, e);
    }
    void InitTrackPlayConfEdSampleTrackAlt(const TrackLibraryEntryInfo& e) override
    {
        record("InitTrackPlayConfEdSampleTrackAlt " + e.trackTypeName, e);
    }
    void InitTrackLibraryPlaylistEd(const TrackLibraryEntryInfo& e) override
    {
        record("InitTrackLibraryPlaylistEd " + e.playlistTypeName, e);
    }
    void EnableShouldStartAtTrackOrPlaylistChoiSect() override
    {
        // Goes straight to the list instead of through record(), so onInit does not run for it.
        calls << "EnableShouldStartAtTrackOrPlaylistChoiSect";
    }
    void InitContWizard() override { record("InitContWizard"); }
    void InitAppSettMod() override { record("InitAppSettMod"); }
};

// Scenes that take a given number of frames to load, with a FakeScreen as controller.
class FakeScenes : public SceneLoader
{
public:
    FakeScenes(FrameClock& clock, Tags& tags) : m_tags(tags)
    {
        m_frames = clock.subscribe([this](float) { step(); }, -1000);
    }

    ~FakeScenes() override
    {
        // Deletes the screens that were not unloaded. A QPointer turns null when its object dies
        // elsewhere, and deleting null does nothing.
        for (auto& [name, s] : screens)
            delete s.data();
    }

    // Copied into a load when it is requested, so a change affects later loads. With 3, two steps
    // report 0.5 and the third reaches 0.9 and, if activation is allowed, creates the screen.
    int framesToLoad = 3;
    // Requests in the order they were made, written at once rather than on completion.
    QStringList log;
    // Called once the new screen is listed and tagged but before its operation is done. It must
    // not request a load, unload or release, which would grow m_pending while step() iterates over
    // it.
    std::function<void(const QString& name, FakeScreen&)> onCreated;
    // In load order; the same scene may be loaded twice while the older one unloads.
    std::vector<std::pair<QString, QPointer<FakeScreen>>> screens;
    QString active;

    FakeScreen* screen(const QString& name)
    {
        // Searches from the back, so with two copies of a scene the newer one is found.
        for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
            if (it->first == name)
                return it->second.data();
        }
        return nullptr;
    }

    std::shared_ptr<SceneOperation> LoadSceneAsync(const QString& name) override
    {
        log << "load " + name;
        auto op = std::make_shared<SceneOperation>();
        m_pending.push_back({op, name, framesToLoad, true});
        return op;
    }
    std::shared_ptr<SceneOperation> UnloadSceneAsync(const QString& name) override
    {
        log << "unload " + name;
        // Searches from the front, so the oldest copy goes: in a reload, the screen that was there
        // before and not its replacement. It is deleted here at once, while the operation needs
        // one more step to be done. An unknown name still gets an operation that completes.
        const auto it =
            std::find_if(screens.begin(), screens.end(), [&](const auto& s) { return s.first == name; });
        if (it != screens.end()) {
            delete it->second.data();
            screens.erase(it);
        }
        auto op = std::make_shared<SceneOperation>();
        m_pending.push_back({op, name, 1, false});
        return op;
    }
    std::shared_ptr<SceneOperation> UnloadUnusedAssets() override
    {
        log << "release";
        auto op = std::make_shared<SceneOperation>();
        m_pending.push_back({op, QString(), 1, false});
        return op;
    }
    void SetActiveScene(const QString& name) override { active = name; }
    QString activeScene() const override { return active; }

private:
    struct Pending
    {
        // Shared with the caller, who can set allowSceneActivation and watch progress and isDone
        // while step() writes them.
        std::shared_ptr<SceneOperation> op;
        QString name;
        int framesLeft;
        bool isLoad;
    };

    void step()
    {
        for (auto& p : m_pending) {
            // Finished operations stay in the list and are passed over, or a load would create its
            // screen again.
            if (p.op->isDone)
                continue;
            // A load that is held back keeps counting down past zero, so it reaches the activation
            // check again on later steps.
            if (--p.framesLeft > 0) {
                p.op->progress = 0.5f;
                continue;
            }
            // A load whose activation is not allowed waits here at 0.9 without a screen; unloads
            // and releases go straight on to 1.
            p.op->progress = 0.9f;
            if (p.isLoad && !p.op->allowSceneActivation)
                continue;
            if (p.isLoad) {
                auto* s = new FakeScreen;
                screens.emplace_back(p.name, s);
                const QString tag = SceneNames::controllerTag(p.name);
                if (!tag.isEmpty())
                    m_tags.add(tag, s);
                if (onCreated)
                    onCreated(p.name, *s);
            }
            p.op->progress = 1.0f;
            // Set last, so that whoever sees isDone also finds the screen created and tagged.
            p.op->isDone = true;
        }
    }

    Tags& m_tags;
    std::vector<Pending> m_pending;
    // Declared last and so destroyed first, before the list that its callback walks.
    FrameClock::Subscription m_frames;
};

} // namespace quavolin::fakes
