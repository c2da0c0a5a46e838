// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FrameClock.h"
#include "engine/Routine.h"

#include <QObject>
#include <vector>

namespace quavolin {

class FrameAnimationPlayer;

enum class GenLoadOvContActLoadScrType
{
    Nothing = 0,
    FullObsBack = 1,
    SlightObsBack = 2
};

// The loading overlay that covers the screen while scenes change (fully obscuring) or a
// screen rebuilds a list (slightly obscuring). The view fades it out when both flags clear,
// well within the second before the loading animation stops.
class GenLoadOvController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isActiveFullObsBack READ isActiveFullObsBack NOTIFY flagsChanged)
    Q_PROPERTY(bool isActiveSlightObsBack READ isActiveSlightObsBack NOTIFY flagsChanged)
    Q_PROPERTY(QObject* loadingAnimation READ loadingAnimation CONSTANT)

public:
    GenLoadOvController(FrameClock& clock, FrameAnimationPlayer* loadingAnimation, QObject* parent = nullptr);

    [[nodiscard]] bool isActiveFullObsBack() const { return m_full; }
    [[nodiscard]] bool isActiveSlightObsBack() const { return m_slight; }
    [[nodiscard]] QObject* loadingAnimation() const;
    [[nodiscard]] GenLoadOvContActLoadScrType currGenLoadOvContActLoadScrType() const { return m_kind; }

    void TriggerGeneralLoadingOverlayFullObsBack();
    void TriggerGeneralLoadingOverlaySlightObsBack();
    // Clears both flags at once and stops the loading animation 1 s later.
    void CancelGeneralLoadingOverlay();

signals:
    void flagsChanged();

private:
    void setFlags(bool full, bool slight);
    void show(GenLoadOvContActLoadScrType kind);
    Routine CancelGeneralLoadingOverlayIntCo();

    FrameClock& m_clock;
    FrameAnimationPlayer* m_loadingAnimation;
    GenLoadOvContActLoadScrType m_kind = GenLoadOvContActLoadScrType::Nothing;
    bool m_full = false;
    bool m_slight = false;
    // Every cancel runs to its end, even when the overlay is shown again meanwhile.
    std::vector<Routine> m_cancels;
};

} // namespace quavolin
