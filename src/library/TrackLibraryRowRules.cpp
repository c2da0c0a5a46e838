// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/TrackLibraryRowRules.h"

#include "library/TrackLibraryColorTag.h"

#include <QLocale>

namespace quavolin {

namespace {

// Turns a stored entry into the row the list shows and decides whether an entry meets a search
// term. The row method picks the track or playlist builder. Each builder starts from a new
// TrackLibraryRow, relies on its defaults for what it does not set, then has fillTags measure the
// tags and fillBackground choose the stripe. Nothing is kept between calls. The search reads the
// entry and not the finished row, so it also finds tags that the row hides.
void fillBackground(TrackLibraryRow& row, bool hasBackThumb, int stripe)
{
    row.isBackThumbHolderShown = hasBackThumb;
    row.isEvenBackShown = !hasBackThumb && stripe % 2 == 0;
    row.isOddBackShown = !hasBackThumb && stripe % 2 != 0;
}

// The term must come in lower case already: only the field is lowered here.
bool containsLower(const QString& field, const QString& lowerTerm)
{
    return field.toLower().contains(lowerTerm);
}

bool anyContainsLower(const QStringList& fields, const QString& lowerTerm)
{
    for (const QString& f : fields) {
        if (containsLower(f, lowerTerm))
            return true;
    }
    return false;
}

} // namespace

double TrackLibraryRowRules::tempoOf(const QString& bpmText)
{
    bool ok = false;
    // The system's notation is tried first, so "120,5" reads as 120.5 where a comma marks
    // decimals; the C locale is the second try.
    double value = QLocale::system().toDouble(bpmText, &ok);
    if (!ok)
        value = QLocale::c().toDouble(bpmText, &ok);
    return ok ? value : 0.0;
}

void TrackLibraryRowRules::fillTags(TrackLibraryRow& row, const QStringList& tags, bool colourTags,
                                    bool small)
{
    const int limit = small ? kSmallTagLengthLimit : kLargeTagLengthLimit;
    qsizetype running = 0;
    row.tags.clear();
    row.tags.reserve(tags.size());
    row.hiddenTagCount = 0;
    for (const QString& tag : tags) {
        TrackLibraryRow::Tag shown;
        // A colour tag counts towards the limit with its display text, not with the text that is
        // stored.
        const auto colour = colourTags ? TrackLibraryColorTag::parse(tag) : std::nullopt;
        if (colour) {
            shown.text = colour->displayText;
            shown.isTinted = true;
            shown.tint = colour->color;
        } else {
            shown.text = tag;
        }
        // The running length only grows, so once a tag passes the limit all later ones hide.
        running += shown.text.size();
        // Tags of 12, 10 and 8 units add up to 12, 22 and 30: the small limit of 27 hides the
        // third, the large one of 39 shows all. A sum equal to the limit still fits.
        shown.isShown = running <= limit;
        if (!shown.isShown)
            ++row.hiddenTagCount;
        // Hidden tags are stored too, so the strip counts as shown even when its only tag is too
        // long.
        row.tags.append(shown);
    }
    row.isTagStripShown = !row.tags.isEmpty();
}

TrackLibraryRow TrackLibraryRowRules::trackRow(const TrackLibraryEntryInfo& entry, int entryIndex, bool small)
{
    TrackLibraryRow row;
    row.entryIndex = entryIndex;
    row.name = entry.trackTypeName;
    const bool hasTempo = tempoOf(entry.trackTypeDescBPM) > 0;
    const bool hasKey = !entry.trackTypeDescKey.isEmpty();
    row.tempoText = hasTempo ? entry.trackTypeDescBPM + QStringLiteral(" BPM") : QString();
    row.keyText = entry.trackTypeDescKey;
    // With neither value the kind label replaces the whole group; with one, only the other's parts
    // are switched off. "82" without a key gives "82 BPM" and no decoration, while "0" counts as
    // no tempo.
    if (!hasTempo && !hasKey) {
        row.kindLabelText = QStringLiteral("Track");
        row.isTempoKeyGroupShown = false;
        row.isKindLabelShown = true;
    } else if (!hasTempo) {
        row.isTempoTextShown = false;
    } else if (!hasKey) {
        row.isTempoDecorationShown = false;
        row.isKeyTextShown = false;
    }
    row.isTrackMarkerShown = true;
    row.isPlaylistMarkerShown = false;
    row.isCountShown = false;
    fillTags(row, entry.trackTypeDescTags, true, small);
    fillBackground(row, entry.trackTypeShouldShowThumbBack, entryIndex);
    return row;
}

TrackLibraryRow TrackLibraryRowRules::playlistRow(const TrackLibraryEntryInfo& entry, int entryIndex,
                                                  bool small)
{
    TrackLibraryRow row;
    row.entryIndex = entryIndex;
    row.isPlaylist = true;
    row.name = entry.playlistTypeName;
    row.countText = QString::number(entry.playlistTypeAudFileLocPaths.size()) + QStringLiteral(" Tracks");
    row.isTempoKeyGroupShown = false;
    row.isCountShown = true;
    row.isTrackMarkerShown = false;
    row.isPlaylistMarkerShown = true;
    fillTags(row, entry.playlistTypeDescTags, false, small);
    fillBackground(row, entry.playlistTypeShouldShowThumbBack, entryIndex);
    return row;
}

TrackLibraryRow TrackLibraryRowRules::row(const TrackLibraryEntryInfo& entry, int entryIndex, bool small)
{
    return entry.mainTrackLibEntInfType == TrackLibEntInfType::Playlist
               ? playlistRow(entry, entryIndex, small)
               : trackRow(entry, entryIndex, small);
}

TrackLibraryRow TrackLibraryRowRules::sampleRow(const TrackLibraryEntryInfo& sample, bool small)
{
    TrackLibraryRow row;
    row.entryIndex = -1;
    row.isSample = true;
    row.name = sample.trackTypeName;
    row.tempoText = sample.trackTypeDescBPM + QStringLiteral(" BPM");
    row.keyText = sample.trackTypeDescKey;
    fillTags(row, sample.trackTypeDescTags, false, small);
    // Stripe 1 is odd, so entry 0 below the sample gets the other stripe.
    fillBackground(row, false, 1);
    return row;
}

bool TrackLibraryRowRules::matches(const TrackLibraryEntryInfo& entry, const QString& term)
{
    const QString t = term.toLower();
    // The term is not trimmed, so a single space is a real term and finds only fields that contain
    // one.
    if (t.isEmpty())
        return true;
    if (entry.mainTrackLibEntInfType == TrackLibEntInfType::Playlist)
        return containsLower(entry.playlistTypeName, t) || anyContainsLower(entry.playlistTypeDescTags, t);
    return containsLower(entry.trackTypeName, t) || containsLower(entry.trackTypeDescKey, t) ||
           containsLower(entry.trackTypeDescBPM, t) || anyContainsLower(entry.trackTypeDescTags, t);
}

} // namespace quavolin
