// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/StoredFileReadReport.h"
#include "storage/TrackPlayConfig.h"
#include "storage/TrackPlayConfigDescJSONFormAlt.h"
#include "storage/TrackPlayConfigJSONFormAlt.h"

#include <optional>

namespace quavolin {

// Converts track configurations between the record, its file form and JSON text.
class TrackPlayJSONConfConverter
{
public:
    TrackPlayJSONConfConverter() = delete;

    [[nodiscard]] static QString GetJSONFormStringFromTrackPlayConfig(const TrackPlayConfig& input1, bool input2);
    [[nodiscard]] static std::optional<TrackPlayConfigJSONFormAlt>
    GetTrackPlayConfigJSONFormAltFromString(const QString& input, StoredFileReadReport* report = nullptr);
    // The description alone, for lists of many tracks. It refuses exactly the texts that
    // ReadTrackPlayConfig refuses: the text is checked as a whole, and the arrays the record
    // needs are measured without being built.
    [[nodiscard]] static std::optional<TrackPlayConfigDescJSONFormAlt>
    GetTrackPlayConfigDescJSONFormAltFromString(const QString& input, StoredFileReadReport* report = nullptr);
    // Fails when an event array or the lyric time array is shorter than its count.
    [[nodiscard]] static std::optional<TrackPlayConfig>
    GetTrackPlayConfigFromJSONFormAlt(const TrackPlayConfigJSONFormAlt& input, QString* error = nullptr);

    // Text -> file form -> record, the way every reader of a configuration goes.
    [[nodiscard]] static std::optional<TrackPlayConfig> ReadTrackPlayConfig(const QString& text,
                                                                            StoredFileReadReport* report = nullptr);
};

} // namespace quavolin
