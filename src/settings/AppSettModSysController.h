// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/MainCanvasLink.h"
#include "core/RespUIContChanDirReceiver.h"
#include "core/SceneChangeContTypes.h"
#include "core/ScreenInitialisers.h"
#include "engine/Tags.h"
#include "settings/AppSettModScaleSlider.h"
#include "settings/AppSettModStageKeys.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// The settings screen: the two interface-scale sliders, whether the library lists the sample
// track, the notices about the open-source components and the way to see the tutorials again.
// Slider values reach the settings only through save and exit; the sample-track choice is
// made in the settings in memory at once.
class AppSettModSysController : public QObject,
                                public AppSettModInitialisers,
                                public RespUIContChanDirReceiver
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the scene host")
    Q_PROPERTY(bool isInitialized READ isInitialized NOTIFY isInitializedChanged)
    // Pixels per layout unit.
    Q_PROPERTY(double unit READ unit NOTIFY unitChanged)
    Q_PROPERTY(bool shouldUseSmallUIVars READ shouldUseSmallUIVars NOTIFY layoutChanged)
    Q_PROPERTY(quavolin::AppSettModScaleSlider* targAppWideUIScaleScrollbar READ appWideScale CONSTANT)
    Q_PROPERTY(quavolin::AppSettModScaleSlider* targTrackPlayUIScaleScrollbar READ trackPlayScale CONSTANT)
    Q_PROPERTY(bool shouldShowSampleTrack READ shouldShowSampleTrack NOTIFY sampleTrackChoiceChanged)
    Q_PROPERTY(
        bool isThirdPartyInfoPopupActive READ isThirdPartyInfoPopupActive NOTIFY thirdPartyInfoPopupChanged)
    Q_PROPERTY(quavolin::AppSettModStageKeys* stageKeys READ stageKeys CONSTANT)

public:
    struct Services
    {
        Tags* tags = nullptr;
        // The canvases' pixels per layout unit per point of scale factor; 0 if not known.
        double pixelsPerUnitPerFactor = 0.0;
    };

    explicit AppSettModSysController(Services services, QObject* parent = nullptr);

    void InitAppSettMod() override;
    void RespUIContChanDir(RespUIContEventType event) override;

    // Back: the slider values are dropped.
    Q_INVOKABLE void GenGoBack();
    Q_INVOKABLE void GenSaveAndExit();
    Q_INVOKABLE void ShowSampleTrack();
    Q_INVOKABLE void HideSampleTrack();
    Q_INVOKABLE void TrigThirdPartyInfoPopup();
    Q_INVOKABLE void RemThirdPartyInfoPopup();
    // Every tutorial shows again, starting from the content wizard.
    Q_INVOKABLE void ResAppAndTutPopups();

    [[nodiscard]] bool isInitialized() const { return m_isInitialized; }
    [[nodiscard]] double unit() const;
    [[nodiscard]] bool shouldUseSmallUIVars() const { return m_shouldUseSmallUIVars; }
    [[nodiscard]] AppSettModScaleSlider* appWideScale() { return &m_appWideScale; }
    [[nodiscard]] AppSettModScaleSlider* trackPlayScale() { return &m_trackPlayScale; }
    [[nodiscard]] bool shouldShowSampleTrack() const;
    [[nodiscard]] bool isThirdPartyInfoPopupActive() const { return m_isThirdPartyInfoPopupActive; }
    [[nodiscard]] AppSettModStageKeys* stageKeys() { return &m_stageKeys; }

signals:
    void isInitializedChanged();
    void unitChanged();
    void layoutChanged();
    void sampleTrackChoiceChanged();
    void thirdPartyInfoPopupChanged();

private:
    void setSampleTrackShown(bool shown);
    void saveSettings();
    void leaveFor(SceneChangeContSceneAlias screen);
    void applyLayout();

    Services m_s;
    MainCanvasLink m_canvas;
    AppSettModScaleSlider m_appWideScale;
    AppSettModScaleSlider m_trackPlayScale;
    AppSettModStageKeys m_stageKeys;
    bool m_isInitialized = false;
    bool m_isLeaving = false;
    bool m_shouldUseSmallUIVars = false;
    bool m_isThirdPartyInfoPopupActive = false;
};

} // namespace quavolin
