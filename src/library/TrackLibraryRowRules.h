// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/TrackLibraryRow.h"
#include "storage/TrackLibraryEntryInfo.h"

namespace quavolin {

// How a library entry becomes a row: texts, the tempo-and-key group, tags within the
// layout's length limit, stripes and the search filter.
class TrackLibraryRowRules
{
public:
    TrackLibraryRowRules() = delete;

    // Longest run of tag text (UTF-16 code units) a row shows in the large and small layouts.
    static constexpr int kLargeTagLengthLimit = 39;
    static constexpr int kSmallTagLengthLimit = 27;

    // Row height and the main thumbnail's room, in layout units.
    static constexpr double kRowHeight = 25.0;
    static constexpr double kMainThumbInset = 20.0;

    [[nodiscard]] static TrackLibraryRow trackRow(const TrackLibraryEntryInfo& entry, int entryIndex,
                                                  bool small);
    [[nodiscard]] static TrackLibraryRow playlistRow(const TrackLibraryEntryInfo& entry, int entryIndex,
                                                     bool small);
    [[nodiscard]] static TrackLibraryRow sampleRow(const TrackLibraryEntryInfo& sample, bool small);
    [[nodiscard]] static TrackLibraryRow row(const TrackLibraryEntryInfo& entry, int entryIndex, bool small);

    // `term` as typed; the test ignores letter case. The empty term matches everything.
    [[nodiscard]] static bool matches(const TrackLibraryEntryInfo& entry, const QString& term);

    // A tempo text that is not a decimal number counts as no tempo.
    [[nodiscard]] static double tempoOf(const QString& bpmText);

    // The tags as the strip shows them; colour tags are read only where `colourTags` is set.
    static void fillTags(TrackLibraryRow& row, const QStringList& tags, bool colourTags, bool small);
};

} // namespace quavolin
