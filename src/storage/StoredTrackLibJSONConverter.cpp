// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StoredTrackLibJSONConverter.h"

#include "storage/JsonObjectReader.h"
#include "storage/JsonPrettyWriter.h"

#include <algorithm>

namespace quavolin {

namespace {
namespace member {
// Turns the three parallel lists of the index into one JSON object and back, where element i of
// each list belongs to entry i. Reading evens out the lengths, because code that walks the entries
// uses one position for all three lists.
constexpr const char16_t* entTypes = u"entTypes";
constexpr const char16_t* trackPaths = u"trackTypeFileLocs";
constexpr const char16_t* playlistNames = u"playlistTypeNames";
} // namespace member

// Only lengthens: a list that already has n elements or more is left as it is.
void padTo(QStringList& list, qsizetype n)
{
    while (list.size() < n)
        list.append(QStringLiteral(""));
}
} // namespace

QByteArray StoredTrackLibJSONConverter::ToJSON(const StoredTrackLibRuntimeRep& rep, bool withLineTerminator)
{
    json::JsonPrettyWriter w(true);
    w.strings(member::entTypes, rep.entTypes);
    w.strings(member::trackPaths, rep.trackTypeFileLocs);
    w.strings(member::playlistNames, rep.playlistTypeNames);
    QByteArray text = w.finish();
    if (withLineTerminator)
        text.append('\n');
    return text;
}

std::optional<StoredTrackLibRuntimeRep> StoredTrackLibJSONConverter::FromJSON(const QString& text,
                                                                              StoredFileReadReport* report)
{
    return json::readObject(text, report, [](json::JsonObjectReader& r) {
        StoredTrackLibRuntimeRep rep{r.strings(member::entTypes), r.strings(member::trackPaths),
                                     r.strings(member::playlistNames)};
        const qsizetype n =
            std::max({rep.entTypes.size(), rep.trackTypeFileLocs.size(), rep.playlistTypeNames.size()});
        // Lengths 3, 2 and 3 give n = 3, so the second list gets one empty string and position 2
        // can be read in all three. Marking the text as damaged tells a later writer to keep the
        // old file aside before replacing it.
        if (rep.entTypes.size() != n || rep.trackTypeFileLocs.size() != n ||
            rep.playlistTypeNames.size() != n) {
            r.markDamaged();
            padTo(rep.entTypes, n);
            padTo(rep.trackTypeFileLocs, n);
            padTo(rep.playlistTypeNames, n);
        }
        return rep;
    });
}

} // namespace quavolin
