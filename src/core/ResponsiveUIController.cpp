// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ResponsiveUIController.h"

#include "core/GlobalStatics.h"

namespace quavolin {

// Watches the canvas size or the screen orientation once per frame and passes differences on to
// the receivers under the listed tags. InitAndBecomeActive takes the starting values, sets the
// scales and switches the watch on; UninitRespUICont switches it off while screens are exchanged.
// The main canvas is looked up by tag at each use, since its screen comes and goes, while the
// overlay canvas is one fixed pointer.
ResponsiveUIController::ResponsiveUIController(FrameClock& clock, Tags& tags, Platform& platform,
                                               UiCanvas* overlayCanvas, QObject* parent)
    : QObject(parent), m_tags(tags), m_platform(platform), m_overlayCanvas(overlayCanvas)
{
    m_frames = clock.subscribe([this](float) { step(); });
}

UiCanvas* ResponsiveUIController::mainCanvas() const
{
    // An empty list yields null here and the cast passes it on, so callers must check the result.
    return qobject_cast<UiCanvas*>(m_tags.all(mainCanvasTag()).value(0));
}

void ResponsiveUIController::InitAndBecomeActive()
{
    UiCanvas* canvas = mainCanvas();
    m_orientation = m_platform.screenOrientation();
    if (canvas) {
        m_width = canvas->pixelWidth();
        m_height = canvas->pixelHeight();
        // The base is read once, before the first scaling below. Read again from a canvas already
        // scaled, it would count the offsets twice.
        if (!m_hasBase) {
            m_hasBase = true;
            m_base = canvas->scaleFactor();
        }
    }
    applyScaleFactors(canvas);
    m_isActive = true;
}

void ResponsiveUIController::UninitRespUICont()
{
    // Cleared so that the next screen's controllers get their first notice too.
    m_hasInfAllOnInit = false;
    m_isActive = false;
}

void ResponsiveUIController::applyScaleFactors(UiCanvas* canvas)
{
    const StoredAppSettingsRuntimeRep& s = GlobalStatics::currActStorAppSettRuntRep;
    // With a base of 10, a platform offset of -1 and a user offset of 0.5, the scale is 9.5.
    const double general =
        m_base + s.currUserSpecMainUICanvScalFactOffsPlatSpecBaseGen + s.currUserSpecMainUICanvScalFactOffsGen;
    const bool isTrackPlay = !m_tags.all(trackPlayTag()).isEmpty();
    if (canvas) {
        canvas->setScaleFactor(isTrackPlay ? m_base + s.currUserSpecMainUICanvScalFactOffsPlatSpecBaseTrackPlay +
                                                 s.currUserSpecMainUICanvScalFactOffsTrackPlay
                                           : general);
    }
    // The overlay keeps the general scale even while the play screen has its own.
    if (m_overlayCanvas)
        m_overlayCanvas->setScaleFactor(general);
}

void ResponsiveUIController::inform(RespUIContEventType event)
{
    for (const QString& tag : std::as_const(targTagNameStringsToInfOfChange)) {
        for (QObject* obj : m_tags.all(tag)) {
            if (auto* receiver = dynamic_cast<RespUIContChanDirReceiver*>(obj))
                receiver->RespUIContChanDir(event);
        }
    }
}

void ResponsiveUIController::informOrientation(ScreenOrientation orientation)
{
    switch (orientation) {
    case ScreenOrientation::Portrait:
        return inform(RespUIContEventType::ScrOrientChanToPortraitStd);
    case ScreenOrientation::PortraitUpsideDown:
        return inform(RespUIContEventType::ScrOrientChanToPortraitUpsideDown);
    case ScreenOrientation::LandscapeLeft:
        return inform(RespUIContEventType::ScrOrientChanToLandscapeLeft);
    case ScreenOrientation::LandscapeRight:
        return inform(RespUIContEventType::ScrOrientChanToLandscapeRight);
    // This value names no direction, so nobody is told.
    case ScreenOrientation::AutoRotation:
        return;
    }
}

void ResponsiveUIController::step()
{
    if (!m_isActive)
        return;
    const bool tellNow = shouldInfAllOnInit && !m_hasInfAllOnInit;
    if (targRespUIContInformCondType == RespUIContInformCondType::OnlyTargMainUICanvasSizeChange) {
        if (tellNow) {
            m_hasInfAllOnInit = true;
            inform(RespUIContEventType::TargMainUICanvasSizeChange);
        }
        UiCanvas* canvas = mainCanvas();
        if (canvas && (canvas->pixelWidth() != m_width || canvas->pixelHeight() != m_height)) {
            // Stored before informing, so that one resize is reported once and not again on the
            // next frame.
            m_width = canvas->pixelWidth();
            m_height = canvas->pixelHeight();
            inform(RespUIContEventType::TargMainUICanvasSizeChange);
        }
    } else {
        if (tellNow) {
            m_hasInfAllOnInit = true;
            informOrientation(m_orientation);
        }
        const ScreenOrientation now = m_platform.screenOrientation();
        if (now != m_orientation) {
            m_orientation = now;
            informOrientation(now);
        }
    }
}

} // namespace quavolin
