// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/StoredTrackLibCleanUpResult.h"

namespace quavolin {

// Hears what readers of the library found, so that the user can be told once, whichever
// screen read it.
class StoredTrackLibObserver
{
public:
    virtual ~StoredTrackLibObserver() = default;

    // An index that did not parse was kept at `keptAt` and replaced by `rebuilt`.
    virtual void IndexRecovered(const QString& keptAt, const StoredTrackLibRuntimeRep& rebuilt) = 0;
    virtual void CleanedUp(const StoredTrackLibCleanUpResult& result) = 0;
};

} // namespace quavolin
