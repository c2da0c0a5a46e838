// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/ContWizardNewTrackConfig.h"

#include "storage/TagsText.h"

namespace quavolin {

TrackPlayConfig NewContWizardTrackConfig(const ContWizardTrackCreaInput& input)
{
    TrackPlayConfig c;
    c.targName = input.name;
    // Every reader expects a tempo text, and "0" is how the app says "not given".
    c.targBPM = input.bpm.isEmpty() ? QStringLiteral("0") : input.bpm;
    c.targKey = input.key;
    c.targTags = SplitTagsText(input.tags);
    c.shouldShowLyrics = true;
    return c;
}

} // namespace quavolin
