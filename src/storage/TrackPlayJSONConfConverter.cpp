// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/TrackPlayJSONConfConverter.h"

#include "storage/AppVerInfo.h"
#include "storage/JsonObjectReader.h"
#include "storage/JsonPrettyWriter.h"

#include <algorithm>
#include <initializer_list>

namespace quavolin {

namespace {

namespace member {
// Turns a track's configuration into JSON text and back, with a file form between text and record
// when reading. Writing starts from the record and pads or cuts the parallel event arrays to the
// length of the list of event types. Reading is stricter: a file whose event arrays or lyric times
// fall short gives no record, while surplus elements are cut. The description can be read alone
// for lists, but that path measures the same arrays and applies the same length test as the full
// conversion.
constexpr const char16_t* name = u"targNameStringText";
constexpr const char16_t* audioLoc = u"targAudioClipFileLocStringText";
constexpr const char16_t* useThumbBack = u"shouldUseThumbBackIntBinBool";
constexpr const char16_t* useThumbMain = u"shouldUseThumbMainIntBinBool";
constexpr const char16_t* thumbBack = u"targThumbBackFileLocStringText";
constexpr const char16_t* thumbMain = u"targThumbMainFileLocStringText";
constexpr const char16_t* bpm = u"targBPMStringMain";
constexpr const char16_t* key = u"targKeyStringText";
constexpr const char16_t* style = u"targStyleStringText";
constexpr const char16_t* tags = u"targTagsStringTexts";
constexpr const char16_t* evMainTypes = u"targEventMainTypesStringNames";
constexpr const char16_t* evDurTypes = u"targEventDurationTypesStringNames";
constexpr const char16_t* evOneShotTimes = u"targEventOneShotDurTypeTrigTimesFloatTimes";
constexpr const char16_t* evStartTimes = u"targEventRegDurTypeTrigStartTimesFloatTimes";
constexpr const char16_t* evEndTimes = u"targEventRegDurTypeTrigEndTimesFloatTimes";
constexpr const char16_t* evLyricAltRep = u"targEventRegDurTypeLyricAltRepTypesStringNames";
constexpr const char16_t* evNoteTexts = u"targEventLandmarkWithNoteMainTypeNoteTextStringTexts";
constexpr const char16_t* evColorSpecs = u"targEventLandmarkMainTypeNoteColorSpecFormatsStringTexts";
constexpr const char16_t* showVisDivs = u"shouldShowTimelineVisDivsIntBinBool";
constexpr const char16_t* showLyrics = u"shouldShowLyricsIntBinBool";
constexpr const char16_t* lyricTexts = u"targLyricsActStrArrStringTexts";
constexpr const char16_t* lyricTimes = u"targLyricsTrigTimeArrFloatTimes";
constexpr const char16_t* showChords = u"shouldShowChordsIntBinBool";
constexpr const char16_t* chordTexts = u"targChordsActStrArrStringTexts";
constexpr const char16_t* chordStarts = u"targChordsTrigStartTimeArrFloatTimes";
constexpr const char16_t* chordEnds = u"targChordsTrigEndTimeArrFloatTimes";
constexpr const char16_t* version = u"savedFileSpecSrcAppVerInfo";
} // namespace member

// The description members, as the full file form and the description alone both hold them.
constexpr const char16_t* descMembers[] = {member::name,      member::useThumbBack, member::useThumbMain,
                                           member::thumbBack, member::thumbMain,    member::bpm,
                                           member::key,       member::style,        member::tags};

// Form is either the description alone or the full file form that derives from it, so both readers
// fill these members through the same code. A member added here belongs in descMembers too, which
// is the list handed to readObject() when the description is read alone.
template <typename Form> void readDescription(json::JsonObjectReader& r, Form& f)
{
    f.targNameStringText = r.string(member::name);
    f.shouldUseThumbBackIntBinBool = r.integer(member::useThumbBack);
    f.shouldUseThumbMainIntBinBool = r.integer(member::useThumbMain);
    f.targThumbBackFileLocStringText = r.string(member::thumbBack);
    f.targThumbMainFileLocStringText = r.string(member::thumbMain);
    f.targBPMStringMain = r.string(member::bpm);
    f.targKeyStringText = r.string(member::key);
    f.targStyleStringText = r.string(member::style);
    f.targTagsStringTexts = r.strings(member::tags);
}

// What a record needs of its file's arrays: each event array as long as the list of events and
// a time for every lyric line. Why the arrays fall short, or "" when they do not.
QString shortArrays(qsizetype events, std::initializer_list<qsizetype> eventArrays, qsizetype lyrics,
                    qsizetype lyricTimes)
{
    // Only a shorter array is a reason to refuse: with 3 events, arrays of 3 or 5 elements pass
    // and one of 2 does not. The surplus is cut later, when the record is made.
    if (std::any_of(eventArrays.begin(), eventArrays.end(), [events](qsizetype n) { return n < events; }))
        return QStringLiteral("an event array is shorter than the list of events");
    // In the same way, 4 lines with 5 times pass and 4 lines with 3 times do not.
    if (lyricTimes < lyrics)
        return QStringLiteral("fewer lyric times than lyric lines");
    // The empty text is the sign of success that both callers test with isEmpty().
    return {};
}

int binBool(bool b)
{
    return b ? 1 : 0;
}

// Element i of `from`, or the empty value where `from` is too short.
template <typename T> T at(const QList<T>& from, qsizetype i)
{
    // T{} is 0 for a float, an empty text for a QString and the enumerator of value 0 for an
    // enumeration. Only the upper end is checked, so i must not be negative.
    return i < from.size() ? from[i] : T{};
}

// `from` rebuilt with exactly `count` elements, each passed through `map`.
template <typename Out, typename In, typename Map> QList<Out> rebuilt(const QList<In>& from, qsizetype count, Map map)
{
    QList<Out> out;
    out.reserve(count);
    // The loop counts to `count`, not to the end of `from`, so missing elements come from map()
    // applied to the empty value. Two elements and a count of 3 give a third one made that way.
    for (qsizetype i = 0; i < count; ++i)
        out.append(map(at(from, i)));
    return out;
}

// Gives a list of exactly `count` elements, keeping those at the front in their places so that
// they still line up with the other arrays.
template <typename T> QList<T> resized(const QList<T>& from, qsizetype count)
{
    // A list that already fits is returned as it is, which shares its data instead of building a
    // new list; a longer one keeps its first `count` elements.
    if (from.size() >= count)
        return from.size() == count ? from : from.first(count);
    // Only a list that is too short gets here: [1.5, 2] with a count of 4 becomes [1.5, 2, 0, 0].
    return rebuilt<T>(from, count, [](const T& v) { return v; });
}

// An event without an element in `from` gets the name of the enumeration's zero value, so the
// written array is still as long as the list of events.
template <typename Enum> QStringList names(const QList<Enum>& from, qsizetype count)
{
    return rebuilt<QString>(from, count, [](Enum v) { return valueName(v); });
}

// Works by position, one value for each name. What a name that matches no value becomes is decided
// by valueFromName(); no error is reported from here.
template <typename Enum> QList<Enum> enums(const QStringList& from, qsizetype count)
{
    return rebuilt<Enum>(from, count, [](const QString& n) { return valueFromName<Enum>(n); });
}

} // namespace

// The number of event types sets the number of events written, and the other event arrays are
// fitted to it. This evens out a record with uneven arrays, so that its file meets the length test
// in shortArrays() when it is read back. `input2` chooses the pretty form of the text.
QString TrackPlayJSONConfConverter::GetJSONFormStringFromTrackPlayConfig(const TrackPlayConfig& in, bool input2)
{
    const qsizetype events = in.targEventMainTypes.size();
    const qsizetype lyrics = in.targLyricsActStrArr.size();

    // A new member needs a line here, one where the file form is read and one where the record is
    // made from the form; without all three it is lost when a track is loaded and saved.
    json::JsonPrettyWriter w(input2);
    w.string(member::name, in.targName);
    w.string(member::audioLoc, in.targAudioClipFileLoc);
    w.integer(member::useThumbBack, binBool(in.shouldUseThumbBack));
    w.integer(member::useThumbMain, binBool(in.shouldUseThumbMain));
    w.string(member::thumbBack, in.targThumbBackFileLoc);
    w.string(member::thumbMain, in.targThumbMainFileLoc);
    w.string(member::bpm, in.targBPM);
    w.string(member::key, in.targKey);
    w.string(member::style, in.targStyle);
    w.strings(member::tags, in.targTags);
    w.strings(member::evMainTypes, names(in.targEventMainTypes, events));
    w.strings(member::evDurTypes, names(in.targEventDurationTypes, events));
    // With 2 events, times [1, 4, 9] are written as [1, 4], and times [1] as [1, 0].
    w.floats(member::evOneShotTimes, resized(in.targEventOneShotDurTypeTrigTimes, events));
    w.floats(member::evStartTimes, resized(in.targEventRegDurTypeTrigStartTimes, events));
    w.floats(member::evEndTimes, resized(in.targEventRegDurTypeTrigEndTimes, events));
    w.strings(member::evLyricAltRep, names(in.targEventRegDurTypeLyricAltRepTypes, events));
    w.strings(member::evNoteTexts, resized(in.targEventLandmarkWithNoteMainTypeNoteText, events));
    w.strings(member::evColorSpecs, resized(in.targEventLandmarkMainTypeNoteColorSpecFormats, events));
    w.integer(member::showVisDivs, binBool(in.shouldShowTimelineVisDivs));
    w.integer(member::showLyrics, binBool(in.shouldShowLyrics));
    w.strings(member::lyricTexts, in.targLyricsActStrArr);
    // The lyric lines set the count here: 3 lines with 2 times get a third time of 0.
    w.floats(member::lyricTimes, resized(in.targLyricsTrigTimeArr, lyrics));
    w.integer(member::showChords, binBool(in.shouldShowChords));
    // The three chord arrays are written as the record holds them, with no fitting to a common
    // length.
    w.strings(member::chordTexts, in.targChordsActStrArr);
    w.floats(member::chordStarts, in.targChordsTrigStartTimeArr);
    w.floats(member::chordEnds, in.targChordsTrigEndTimeArr);
    // The record has no version of its own, so saving a loaded track replaces the version its file
    // had.
    w.string(member::version, appVerInfo());
    return QString::fromUtf8(w.finish());
}

// Takes the arrays just as the text has them, whatever their lengths. Comparing them is left to
// GetTrackPlayConfigFromJSONFormAlt(), so a form from here may still be refused there.
std::optional<TrackPlayConfigJSONFormAlt>
TrackPlayJSONConfConverter::GetTrackPlayConfigJSONFormAltFromString(const QString& input, StoredFileReadReport* report)
{
    return json::readObject(input, report, [](json::JsonObjectReader& r) {
        TrackPlayConfigJSONFormAlt f;
        readDescription(r, f);
        f.targAudioClipFileLocStringText = r.string(member::audioLoc);
        f.targEventMainTypesStringNames = r.strings(member::evMainTypes);
        f.targEventDurationTypesStringNames = r.strings(member::evDurTypes);
        f.targEventOneShotDurTypeTrigTimesFloatTimes = r.floats(member::evOneShotTimes);
        f.targEventRegDurTypeTrigStartTimesFloatTimes = r.floats(member::evStartTimes);
        f.targEventRegDurTypeTrigEndTimesFloatTimes = r.floats(member::evEndTimes);
        f.targEventRegDurTypeLyricAltRepTypesStringNames = r.strings(member::evLyricAltRep);
        f.targEventLandmarkWithNoteMainTypeNoteTextStringTexts = r.strings(member::evNoteTexts);
        f.targEventLandmarkMainTypeNoteColorSpecFormatsStringTexts = r.strings(member::evColorSpecs);
        f.shouldShowTimelineVisDivsIntBinBool = r.integer(member::showVisDivs);
        f.shouldShowLyricsIntBinBool = r.integer(member::showLyrics);
        f.targLyricsActStrArrStringTexts = r.strings(member::lyricTexts);
        f.targLyricsTrigTimeArrFloatTimes = r.floats(member::lyricTimes);
        f.shouldShowChordsIntBinBool = r.integer(member::showChords);
        f.targChordsActStrArrStringTexts = r.strings(member::chordTexts);
        f.targChordsTrigStartTimeArrFloatTimes = r.floats(member::chordStarts);
        f.targChordsTrigEndTimeArrFloatTimes = r.floats(member::chordEnds);
        // Here the file's own version is kept in the form, but the step to the record drops it.
        f.savedFileSpecSrcAppVerInfo = r.string(member::version);
        return f;
    });
}

std::optional<TrackPlayConfigDescJSONFormAlt>
TrackPlayJSONConfConverter::GetTrackPlayConfigDescJSONFormAltFromString(const QString& input,
                                                                        StoredFileReadReport* report)
{
    // Measured, not built: a file the record cannot be made from must not reach a list either.
    json::ArrayLength lengths[] = {{member::evMainTypes},  {member::evDurTypes},   {member::evOneShotTimes},
                                   {member::evStartTimes}, {member::evEndTimes},   {member::evLyricAltRep},
                                   {member::evNoteTexts},  {member::evColorSpecs}, {member::lyricTexts},
                                   {member::lyricTimes}};
    // A report is needed even if the caller passes none, because its error text decides the result
    // further down.
    StoredFileReadReport local;
    StoredFileReadReport& r = report ? *report : local;
    // The full arrays are not kept: the lambda reads the description members alone, and `lengths`
    // brings back the size of each array named in it.
    auto desc = json::readObject(
        input, &r,
        [](json::JsonObjectReader& reader) {
            TrackPlayConfigDescJSONFormAlt f;
            readDescription(reader, f);
            return f;
        },
        descMembers, lengths);
    // Leaving now keeps what the failed read put in the report; the next step would overwrite its
    // error.
    if (!desc)
        return desc;
    // The indexes follow the order of `lengths`: 0 is the list of events, 1 to 7 its parallel
    // arrays, 8 the lyric lines and 9 their times. Changing that order without changing these
    // would compare the wrong arrays. The assignment also empties the error when the arrays are
    // long enough.
    r.error = shortArrays(lengths[0].length,
                          {lengths[1].length, lengths[2].length, lengths[3].length, lengths[4].length,
                           lengths[5].length, lengths[6].length, lengths[7].length},
                          lengths[8].length, lengths[9].length);
    if (r.error.isEmpty())
        return desc;
    // The text itself was readable, so the damage found by measuring has to be marked here.
    r.damaged = true;
    return std::nullopt;
}

// The lengths are tested before anything is copied, so a refused form never gives a half-filled
// record. `error` may be null and is written only on refusal.
std::optional<TrackPlayConfig> TrackPlayJSONConfConverter::GetTrackPlayConfigFromJSONFormAlt(
    const TrackPlayConfigJSONFormAlt& f, QString* error)
{
    const qsizetype events = f.targEventMainTypesStringNames.size();
    const qsizetype lyrics = f.targLyricsActStrArrStringTexts.size();
    // This is the test the description reader makes on measured lengths. An event array added to
    // one call must be added to the other, or a list could show a track that cannot then be
    // loaded.
    const QString shortBy = shortArrays(events,
                                        {f.targEventDurationTypesStringNames.size(),
                                         f.targEventOneShotDurTypeTrigTimesFloatTimes.size(),
                                         f.targEventRegDurTypeTrigStartTimesFloatTimes.size(),
                                         f.targEventRegDurTypeTrigEndTimesFloatTimes.size(),
                                         f.targEventRegDurTypeLyricAltRepTypesStringNames.size(),
                                         f.targEventLandmarkWithNoteMainTypeNoteTextStringTexts.size(),
                                         f.targEventLandmarkMainTypeNoteColorSpecFormatsStringTexts.size()},
                                        lyrics, f.targLyricsTrigTimeArrFloatTimes.size());
    if (!shortBy.isEmpty()) {
        if (error)
            *error = shortBy;
        return std::nullopt;
    }

    TrackPlayConfig c;
    c.targName = f.targNameStringText;
    c.targAudioClipFileLoc = f.targAudioClipFileLocStringText;
    // As with the other flags below, only 1 means true; any other number is false.
    c.shouldUseThumbBack = f.shouldUseThumbBackIntBinBool == 1;
    c.shouldUseThumbMain = f.shouldUseThumbMainIntBinBool == 1;
    c.targThumbBackFileLoc = f.targThumbBackFileLocStringText;
    c.targThumbMainFileLoc = f.targThumbMainFileLocStringText;
    c.targBPM = f.targBPMStringMain;
    c.targKey = f.targKeyStringText;
    c.targStyle = f.targStyleStringText;
    c.targTags = f.targTagsStringTexts;
    // From here on each event array gets exactly `events` elements, so an index valid for the
    // event types is valid for the others too.
    c.targEventMainTypes = enums<TrackPlayTimelineEventMainType>(f.targEventMainTypesStringNames, events);
    c.targEventDurationTypes = enums<TrackPlayTimelineEventDurationType>(f.targEventDurationTypesStringNames, events);
    // Short arrays were refused above, so resized() can only cut here, never pad: 2 events with 3
    // times keep the first 2.
    c.targEventOneShotDurTypeTrigTimes = resized(f.targEventOneShotDurTypeTrigTimesFloatTimes, events);
    c.targEventRegDurTypeTrigStartTimes = resized(f.targEventRegDurTypeTrigStartTimesFloatTimes, events);
    c.targEventRegDurTypeTrigEndTimes = resized(f.targEventRegDurTypeTrigEndTimesFloatTimes, events);
    c.targEventRegDurTypeLyricAltRepTypes =
        enums<TrackPlayTimelineEventLyricAltRepType>(f.targEventRegDurTypeLyricAltRepTypesStringNames, events);
    c.targEventLandmarkWithNoteMainTypeNoteText = resized(f.targEventLandmarkWithNoteMainTypeNoteTextStringTexts, events);
    c.targEventLandmarkMainTypeNoteColorSpecFormats =
        resized(f.targEventLandmarkMainTypeNoteColorSpecFormatsStringTexts, events);
    c.shouldShowTimelineVisDivs = f.shouldShowTimelineVisDivsIntBinBool == 1;
    c.shouldShowLyrics = f.shouldShowLyricsIntBinBool == 1;
    c.targLyricsActStrArr = f.targLyricsActStrArrStringTexts;
    // Time i belongs to line i, so the surplus goes from the end: 2 lines with times [0.5, 3, 8]
    // keep 0.5 and 3.
    c.targLyricsTrigTimeArr = resized(f.targLyricsTrigTimeArrFloatTimes, lyrics);
    c.shouldShowChords = f.shouldShowChordsIntBinBool == 1;
    // Chords take no part in the length test, so the texts, starts and ends reach the record with
    // the lengths they had in the file.
    c.targChordsActStrArr = f.targChordsActStrArrStringTexts;
    c.targChordsTrigStartTimeArr = f.targChordsTrigStartTimeArrFloatTimes;
    c.targChordsTrigEndTimeArr = f.targChordsTrigEndTimeArrFloatTimes;
    return c;
}

// Goes from text to form to record with one report for both steps. Either step can end in an empty
// result: the first when the text cannot be read, the second when its arrays fall short.
std::optional<TrackPlayConfig> TrackPlayJSONConfConverter::ReadTrackPlayConfig(const QString& text,
                                                                               StoredFileReadReport* report)
{
    // The local report stands in for a missing one, so the steps below can write to it without
    // testing for null.
    StoredFileReadReport local;
    StoredFileReadReport& r = report ? *report : local;
    const auto form = GetTrackPlayConfigJSONFormAltFromString(text, &r);
    if (!form)
        return std::nullopt;
    // The error text changes only if the form is refused; on success the report stays as the
    // reading left it.
    auto config = GetTrackPlayConfigFromJSONFormAlt(*form, &r.error);
    // The conversion sets the error text but knows nothing of the report, so the damage is marked
    // here, just as the description reader does for the same short arrays.
    if (!config)
        r.damaged = true;
    return config;
}

} // namespace quavolin
