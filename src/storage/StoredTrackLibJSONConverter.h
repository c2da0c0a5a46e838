// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/StoredFileReadReport.h"
#include "storage/StoredTrackLibRuntimeRep.h"

#include <optional>

namespace quavolin {

// The library index is stored as it stands: an object of three string arrays.
class StoredTrackLibJSONConverter
{
public:
    StoredTrackLibJSONConverter() = delete;

    // Pretty-printed; every write but the very first one at start-up ends with a line terminator.
    [[nodiscard]] static QByteArray ToJSON(const StoredTrackLibRuntimeRep& rep, bool withLineTerminator);
    // Arrays of unequal length are read up to the longest, the missing elements empty.
    [[nodiscard]] static std::optional<StoredTrackLibRuntimeRep> FromJSON(const QString& text,
                                                                          StoredFileReadReport* report = nullptr);
};

} // namespace quavolin
