// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/GenLoadOvController.h"

#include "engine/FrameAnimationPlayer.h"

#include <algorithm>

namespace quavolin {

namespace {
// Keeps the two overlay flags that the view reads, and starts and stops the loading animation with
// them. Both triggers go through show(), which plays the animation and then sets the flags through
// setFlags(), so one change of state gives one signal. A cancel clears the flags first and leaves
// the animation running for the length of the fade, in a routine driven by the frame clock.
constexpr float kFadeOutSeconds = 1.0f;
}

GenLoadOvController::GenLoadOvController(FrameClock& clock, FrameAnimationPlayer* loadingAnimation, QObject* parent)
    : QObject(parent), m_clock(clock), m_loadingAnimation(loadingAnimation)
{
}

QObject* GenLoadOvController::loadingAnimation() const
{
    return m_loadingAnimation;
}

void GenLoadOvController::setFlags(bool full, bool slight)
{
    if (full == m_full && slight == m_slight)
        return;
    m_full = full;
    m_slight = slight;
    emit flagsChanged();
}

void GenLoadOvController::show(GenLoadOvContActLoadScrType kind)
{
    // With slight shown, a full request gives full on and slight off. Asking for the kind in
    // m_kind again leaves the other flag alone. A cancel does not reset m_kind.
    const bool full = kind == GenLoadOvContActLoadScrType::FullObsBack;
    // The other kind is cleared only when it is the one shown; a flag left over stays.
    const bool otherShown = m_kind == (full ? GenLoadOvContActLoadScrType::SlightObsBack
                                            : GenLoadOvContActLoadScrType::FullObsBack);
    m_kind = kind;
    if (m_loadingAnimation)
        m_loadingAnimation->play();
    if (full)
        setFlags(true, otherShown ? false : m_slight);
    else
        setFlags(otherShown ? false : m_full, true);
}

void GenLoadOvController::TriggerGeneralLoadingOverlayFullObsBack()
{
    show(GenLoadOvContActLoadScrType::FullObsBack);
}

void GenLoadOvController::TriggerGeneralLoadingOverlaySlightObsBack()
{
    show(GenLoadOvContActLoadScrType::SlightObsBack);
}

void GenLoadOvController::CancelGeneralLoadingOverlay()
{
    // Routines still waiting must stay in the vector, so only finished ones are dropped before the
    // new one is added.
    std::erase_if(m_cancels, [](const Routine& r) { return !r.isRunning(); });
    m_cancels.push_back(CancelGeneralLoadingOverlayIntCo());
    m_cancels.back().start(m_clock);
}

Routine GenLoadOvController::CancelGeneralLoadingOverlayIntCo()
{
    setFlags(false, false);
    co_await seconds(kFadeOutSeconds);
    if (m_loadingAnimation)
        m_loadingAnimation->stop();
}

} // namespace quavolin
