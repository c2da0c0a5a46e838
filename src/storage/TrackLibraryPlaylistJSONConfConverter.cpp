// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/TrackLibraryPlaylistJSONConfConverter.h"

#include "storage/AppVerInfo.h"
#include "storage/JsonObjectReader.h"
#include "storage/JsonPrettyWriter.h"

namespace quavolin {

namespace {
namespace member {
// Writes a playlist record as JSON text and reads such text back in two steps, first into a file
// form that mirrors the JSON members, then into the record. The writer and the reader share the
// member names in this block, so changing one changes both sides at once, while files already
// written keep the old name. Track names and the version belong to the file form alone and do not
// reach the record.
constexpr const char16_t* name = u"targNameStringText";
constexpr const char16_t* tags = u"targTagsStringTexts";
constexpr const char16_t* useThumbBack = u"shouldUseThumbBackIntBinBool";
constexpr const char16_t* useThumbMain = u"shouldUseThumbMainIntBinBool";
constexpr const char16_t* thumbBack = u"targThumbBackFileLocStringText";
constexpr const char16_t* thumbMain = u"targThumbMainFileLocStringText";
constexpr const char16_t* trackPaths = u"targTrackFileLocPathsStringTexts";
constexpr const char16_t* trackNames = u"targTrackNamesStringTexts";
constexpr const char16_t* version = u"savedFileSpecSrcAppVerInfo";
} // namespace member
} // namespace

QString TrackLibraryPlaylistJSONConfConverter::GetJSONFormStringFromTrackLibraryPlaylistConfig(
    const TrackLibraryPlaylistConfig& record, bool pretty)
{
    json::JsonPrettyWriter w(pretty);
    // These calls follow the order of the members in TrackLibraryPlaylistConfigJSONFormAlt, which
    // is the file order; keep the two in step.
    w.string(member::name, record.targName);
    w.strings(member::tags, record.targTags);
    w.integer(member::useThumbBack, record.shouldUseThumbBack ? 1 : 0);
    w.integer(member::useThumbMain, record.shouldUseThumbMain ? 1 : 0);
    w.string(member::thumbBack, record.targThumbBackFileLoc);
    w.string(member::thumbMain, record.targThumbMainFileLoc);
    w.strings(member::trackPaths, record.targTrackFileLocPaths);
    // The record holds paths but no track names, so this member is written as an empty array.
    w.strings(member::trackNames, {});
    w.string(member::version, appVerInfo());
    return QString::fromUtf8(w.finish());
}

std::optional<TrackLibraryPlaylistConfigJSONFormAlt>
TrackLibraryPlaylistJSONConfConverter::GetTrackLibraryPlaylistConfigJSONFormAltFromString(const QString& text,
                                                                                          StoredFileReadReport* report)
{
    // The lambda only fills the form. An empty result from readObject() goes to the caller
    // unchanged.
    return json::readObject(text, report, [](json::JsonObjectReader& r) {
        TrackLibraryPlaylistConfigJSONFormAlt f;
        f.targNameStringText = r.string(member::name);
        f.targTagsStringTexts = r.strings(member::tags);
        f.shouldUseThumbBackIntBinBool = r.integer(member::useThumbBack);
        f.shouldUseThumbMainIntBinBool = r.integer(member::useThumbMain);
        f.targThumbBackFileLocStringText = r.string(member::thumbBack);
        f.targThumbMainFileLocStringText = r.string(member::thumbMain);
        f.targTrackFileLocPathsStringTexts = r.strings(member::trackPaths);
        f.targTrackNamesStringTexts = r.strings(member::trackNames);
        // The version stored in the file is never surfaced.
        f.savedFileSpecSrcAppVerInfo = appVerInfo();
        return f;
    });
}

TrackLibraryPlaylistConfig TrackLibraryPlaylistJSONConfConverter::GetTrackLibraryPlaylistConfigFromJSONFormAlt(
    const TrackLibraryPlaylistConfigJSONFormAlt& f)
{
    TrackLibraryPlaylistConfig c;
    c.targName = f.targNameStringText;
    // Only exactly 1 counts as true; 0, 2 and -1 all give false.
    c.shouldUseThumbBack = f.shouldUseThumbBackIntBinBool == 1;
    c.shouldUseThumbMain = f.shouldUseThumbMainIntBinBool == 1;
    c.targThumbBackFileLoc = f.targThumbBackFileLocStringText;
    c.targThumbMainFileLoc = f.targThumbMainFileLocStringText;
    c.targTags = f.targTagsStringTexts;
    c.targTrackFileLocPaths = f.targTrackFileLocPathsStringTexts;
    // The form's track names and version have been left behind, so a file that is read and written
    // again loses any names it held.
    return c;
}

std::optional<TrackLibraryPlaylistConfig>
TrackLibraryPlaylistJSONConfConverter::ReadTrackLibraryPlaylistConfig(const QString& text, StoredFileReadReport* report)
{
    const auto form = GetTrackLibraryPlaylistConfigJSONFormAltFromString(text, report);
    // Reading the text is the one step that can fail; the conversion below checks nothing and
    // gives a record for any form.
    if (!form)
        return std::nullopt;
    return GetTrackLibraryPlaylistConfigFromJSONFormAlt(*form);
}

} // namespace quavolin
