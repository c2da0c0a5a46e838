// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/RespUIContChanDirReceiver.h"
#include "engine/FrameClock.h"
#include "engine/Platform.h"
#include "engine/Tags.h"
#include "engine/UiCanvas.h"

#include <QObject>
#include <QStringList>

namespace quavolin {

enum class RespUIContInformCondType { OnlyScrOrientChange = 0, OnlyTargMainUICanvasSizeChange = 1 };

// Applies each screen's interface scale from the stored offsets and tells the tagged screen
// controllers when the screen rotates or the content canvas is resized.
class ResponsiveUIController : public QObject
{
    Q_OBJECT
public:
    ResponsiveUIController(FrameClock& clock, Tags& tags, Platform& platform, UiCanvas* overlayCanvas,
                           QObject* parent = nullptr);

    RespUIContInformCondType targRespUIContInformCondType = RespUIContInformCondType::OnlyTargMainUICanvasSizeChange;
    bool shouldInfAllOnInit = true;
    QStringList targTagNameStringsToInfOfChange;

    // Called after every screen load.
    void InitAndBecomeActive();
    // Called at the start of every change of screen.
    void UninitRespUICont();

    [[nodiscard]] bool isActive() const { return m_isActive; }
    [[nodiscard]] bool hasCalcBaseMainUICanvScalFact() const { return m_hasBase; }
    [[nodiscard]] double calcBaseMainUICanvScalFact() const { return m_base; }

    static QString mainCanvasTag() { return QStringLiteral("CurrActMainSceneCanvasForRespUICont"); }
    static QString trackPlayTag() { return QStringLiteral("CurrActTrackPlaySysCont"); }

private:
    void step();
    void applyScaleFactors(UiCanvas* mainCanvas);
    void inform(RespUIContEventType event);
    void informOrientation(ScreenOrientation orientation);
    [[nodiscard]] UiCanvas* mainCanvas() const;

    Tags& m_tags;
    Platform& m_platform;
    UiCanvas* m_overlayCanvas;
    FrameClock::Subscription m_frames;

    bool m_hasBase = false;
    double m_base = 0.0;
    bool m_hasInfAllOnInit = false;
    bool m_isActive = false;
    ScreenOrientation m_orientation = ScreenOrientation::Portrait;
    double m_width = 0.0;
    double m_height = 0.0;
};

} // namespace quavolin
