// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/TrackPlayConfig.h"

namespace quavolin {

// What the user typed for a new track, as typed.
struct ContWizardTrackCreaInput
{
    QString name;
    QString bpm;
    QString key;
    QString tags;
};

// A fresh configuration for a track the wizard creates: the typed description, no events,
// lyrics or chords yet, lyrics switched on. The audio path travels beside it, not in it.
[[nodiscard]] TrackPlayConfig NewContWizardTrackConfig(const ContWizardTrackCreaInput& input);

} // namespace quavolin
