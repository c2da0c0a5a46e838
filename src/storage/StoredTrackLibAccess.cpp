// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StoredTrackLibAccess.h"

#include "engine/FileHelpers.h"
#include "storage/StorageLog.h"
#include "storage/StoredDataPaths.h"
#include "storage/StoredFileWrite.h"
#include "storage/StoredTrackLibIndexRebuild.h"
#include "storage/StoredTrackLibJSONConverter.h"
#include "storage/StoredTrackLibObserver.h"
#include "storage/StoredTrackLibPresence.h"
#include "storage/TrackLibraryPlaylistJSONConfConverter.h"
#include "storage/TrackPlayJSONConfConverter.h"

#include <QFile>
#include <QHash>
#include <QSet>

namespace quavolin {

namespace {

// The distinct tracks found on each absent folder, in the order the library first names them.
class AbsentFolderTally
{
public:
    void add(const QString& folder, const QString& track)
    {
        // A folder takes its place in the order when it is first seen. The set ignores repeats, so
        // a track named by the index and by two setlists counts once.
        auto it = m_tracks.find(folder);
        if (it == m_tracks.end()) {
            m_order.append(folder);
            it = m_tracks.insert(folder, {});
        }
        it->insert(track);
    }
    [[nodiscard]] QList<StoredTrackLibAbsentFolder> folders() const
    {
        QList<StoredTrackLibAbsentFolder> out;
        for (const QString& folder : m_order)
            out.append({folder, m_tracks.value(folder).size()});
        return out;
    }

private:
    // The hash has no dependable order, so the list holds the order in which folders are reported.
    QStringList m_order;
    QHash<QString, QSet<QString>> m_tracks;
};

// The text of a stored file, parsed. Bytes that are not UTF-8 mark the read damaged: the text
// holds replacement characters in their place, so writing it back would lose them.
template <typename Parse>
auto readStored(const QString& path, StoredFileReadReport& report, Parse parse)
    -> decltype(parse(QString(), &report))
{
    bool invalidUtf8 = false;
    const auto text = files::readWholeText(path, &report.error, &invalidUtf8);
    // A failed read fills in only the error and does not set `damaged`. ReadIndex relies on this
    // to tell a file it could not read from one that does not parse.
    if (!text)
        return std::nullopt;
    auto record = parse(*text, &report);
    // Merged after the parse, because the parser is given the whole report and may assign it anew,
    // which would wipe a flag set earlier.
    report.damaged = report.damaged || invalidUtf8;
    return record;
}

// A thumbnail is shown, with its path, only when its stored flag is exactly 1.
void fillThumb(int storedFlag, const QString& storedPath, bool& show, QString& path)
{
    // Any other value, such as 0 or 2, leaves both outputs at what the entry already held.
    if (storedFlag != 1)
        return;
    show = true;
    path = storedPath;
}

// The configuration text of a setlist's track; null where its audio file is gone.
QString trackConfigText(const QString& audioPath, const QHash<QString, QString>* known)
{
    // A hit saves both the existence check and the read. A path that is not in the map is looked
    // up on disk.
    if (known) {
        const auto it = known->constFind(audioPath);
        if (it != known->constEnd())
            return it.value();
    }
    // The audio file decides: a configuration left behind without it is not read. A configuration
    // that cannot be read also gives a null string, so callers cannot tell the two cases apart.
    const auto text = files::exists(audioPath)
                          ? files::readWholeText(StoredDataPaths::trackConfigFile(audioPath))
                          : std::nullopt;
    return text.value_or(QString());
}

} // namespace

// This can write as well as read: an index that does not parse is replaced by one rebuilt from the
// setlists, and the caller then gets that one with a clean report.
std::optional<StoredTrackLibRuntimeRep> StoredTrackLibAccess::ReadIndex(StoredFileReadReport* report) const
{
    StoredFileReadReport local;
    StoredFileReadReport& r = report ? *report : local;
    const QString path = StoredDataPaths::findIndexFile(m_dataDir);
    if (path.isEmpty()) {
        // A missing index is not damage, so it is reported as an error and nothing is rebuilt or
        // created.
        r = {QStringLiteral("there is no library index in %1").arg(m_dataDir), false};
        return std::nullopt;
    }
    auto index = readStored(path, r, &StoredTrackLibJSONConverter::FromJSON);
    // Text that is no index at all: nothing in it can be used, but the setlists still name
    // the library's tracks. (A file that cannot be read is not damaged and is left alone.)
    if (!index && r.damaged)
        return recoverIndex(path, r);
    return index;
}

// Works in a fixed order: keep the damaged file, rebuild, write, then report. Nothing is written
// over the old index until a copy of it exists. On either failure the report stays marked damaged
// and carries the reason.
std::optional<StoredTrackLibRuntimeRep> StoredTrackLibAccess::recoverIndex(const QString& path,
                                                                           StoredFileReadReport& report) const
{
    const QString keptAt = files::keepDamagedAside(path);
    if (keptAt.isEmpty()) {
        report.error =
            QStringLiteral("the library index %1 does not parse (%2) and cannot be kept aside, so it "
                           "is left as it is")
                .arg(path, report.error);
        return std::nullopt;
    }
    const StoredTrackLibRuntimeRep rebuilt = StoredTrackLibIndexRebuild::FromPlaylists(*this);
    QString error;
    if (!files::writeWholeFile(path, StoredTrackLibJSONConverter::ToJSON(rebuilt, true), &error)) {
        // The damaged file stays where it is, so its copy would only be one more at every read.
        QFile::remove(keptAt);
        report.error = error;
        return std::nullopt;
    }
    qCWarning(lcStorage) << "the library index" << path << "did not parse:" << report.error << "- kept it as"
                         << keptAt << "and made one of" << rebuilt.size() << "entries from the setlists";
    // The file on disk is now the fresh one. If `damaged` stayed set, the next WriteIndex would
    // keep a needless copy of a good file. The log line above needs the old error, so clearing
    // comes after it.
    report = {};
    if (m_observer)
        m_observer->IndexRecovered(keptAt, rebuilt);
    return rebuilt;
}

// Narrows the result in memory only; the tracks left out here remain in the index file. The result
// must therefore not be passed to WriteIndex, which would drop them for good.
std::optional<StoredTrackLibRuntimeRep>
StoredTrackLibAccess::ReadSeenIndex(StoredFileReadReport* report) const
{
    const auto index = ReadIndex(report);
    if (!index)
        return index;
    StoredTrackLibPresence presence;
    // Only tracks are checked for presence. With a present track, a track on an absent folder and
    // a setlist, the first and the third remain.
    return index->filtered([&](qsizetype i) {
        return index->entTypes[i] != StoredTrackLibRuntimeRep::trackKind() ||
               presence.of(index->trackTypeFileLocs[i]) == StoredTrackLibPresence::State::Present;
    });
}

QString StoredTrackLibAccess::indexPathForWriting() const
{
    // Writes go to the file that ReadIndex finds. An index named "Band.qvtl" keeps its name, and
    // the standard name is used only when the directory has no index, so a second one never
    // appears beside the first.
    const QString found = StoredDataPaths::findIndexFile(m_dataDir);
    return found.isEmpty() ? StoredDataPaths::indexFileForCreation(m_dataDir) : found;
}

// `overDamaged` should be the `damaged` flag from the read of this same index, as CleanUpIndex
// passes it; otherwise a damaged file is replaced without a copy.
bool StoredTrackLibAccess::WriteIndex(const StoredTrackLibRuntimeRep& rep, bool overDamaged,
                                      QString* error) const
{
    return writeStoredFile(indexPathForWriting(), StoredTrackLibJSONConverter::ToJSON(rep, true), overDamaged,
                           error);
}

std::optional<TrackLibraryPlaylistConfig>
StoredTrackLibAccess::ReadPlaylist(const QString& name, StoredFileReadReport* report) const
{
    StoredFileReadReport local;
    StoredFileReadReport& r = report ? *report : local;
    return readStored(StoredDataPaths::playlistFile(m_dataDir, name), r,
                      &TrackLibraryPlaylistJSONConfConverter::ReadTrackLibraryPlaylistConfig);
}

// Replaces the setlist's whole file, so a caller changing one part should start from the record
// that ReadPlaylist gave, and pass on its `damaged` flag.
bool StoredTrackLibAccess::WritePlaylist(const QString& name, const TrackLibraryPlaylistConfig& playlist,
                                         bool overDamaged, QString* error) const
{
    const QString text =
        TrackLibraryPlaylistJSONConfConverter::GetJSONFormStringFromTrackLibraryPlaylistConfig(playlist,
                                                                                               true);
    return writeStoredFile(StoredDataPaths::playlistFile(m_dataDir, name), text.toUtf8(), overDamaged, error);
}

// Reads only the configuration beside the audio file and does not check that the audio itself
// exists. A failed read and a failed parse both give an empty optional, with the reason in `error`
// if it is not null.
std::optional<TrackLibraryEntryInfo> StoredTrackLibAccess::FillTrackEntry(const QString& audioPath,
                                                                          QString* error) const
{
    StoredFileReadReport report;
    const auto text = files::readWholeText(StoredDataPaths::trackConfigFile(audioPath), &report.error);
    // The entry carries the whole text; whoever needs more than the description parses it.
    const auto form =
        text ? TrackPlayJSONConfConverter::GetTrackPlayConfigDescJSONFormAltFromString(*text, &report)
             : std::nullopt;
    if (!form) {
        if (error)
            *error = report.error;
        return std::nullopt;
    }
    TrackLibraryEntryInfo e;
    e.mainTrackLibEntInfType = TrackLibEntInfType::Track;
    e.trackTypeName = form->targNameStringText;
    e.trackTypeDescBPM = form->targBPMStringMain;
    e.trackTypeDescKey = form->targKeyStringText;
    e.trackTypeDescStyle = form->targStyleStringText;
    e.trackTypeDescTags = form->targTagsStringTexts;
    e.trackTypeTrackQVTCContent = *text;
    e.trackTypeTrackAudFileLoc = audioPath;
    fillThumb(form->shouldUseThumbBackIntBinBool, form->targThumbBackFileLocStringText,
              e.trackTypeShouldShowThumbBack, e.trackTypeThumbBackFileLoc);
    fillThumb(form->shouldUseThumbMainIntBinBool, form->targThumbMainFileLocStringText,
              e.trackTypeShouldShowThumbMain, e.trackTypeThumbMainFileLoc);
    return e;
}

// `knownConfigTexts` may be null, in which case the configuration of every track in the setlist is
// read from disk.
std::optional<TrackLibraryEntryInfo>
StoredTrackLibAccess::FillPlaylistEntry(const QString& name, QString* error,
                                        const QHash<QString, QString>* knownConfigTexts) const
{
    const auto text = files::readWholeText(StoredDataPaths::playlistFile(m_dataDir, name), error);
    return text ? FillPlaylistEntryFromText(*text, error, knownConfigTexts) : std::nullopt;
}

// Works on text instead of a file, so that FillEntries can pass a setlist already reduced to its
// visible tracks. The entry then carries that text, not the content of the file.
std::optional<TrackLibraryEntryInfo>
StoredTrackLibAccess::FillPlaylistEntryFromText(const QString& text, QString* error,
                                                const QHash<QString, QString>* knownConfigTexts) const
{
    StoredFileReadReport report;
    const auto form =
        TrackLibraryPlaylistJSONConfConverter::GetTrackLibraryPlaylistConfigJSONFormAltFromString(text,
                                                                                                  &report);
    if (!form) {
        if (error)
            *error = report.error;
        return std::nullopt;
    }
    TrackLibraryEntryInfo e;
    e.mainTrackLibEntInfType = TrackLibEntInfType::Playlist;
    e.playlistTypeName = form->targNameStringText;
    e.playlistTypeDescTags = form->targTagsStringTexts;
    fillThumb(form->shouldUseThumbBackIntBinBool, form->targThumbBackFileLocStringText,
              e.playlistTypeShouldShowThumbBack, e.playlistTypeThumbBackFileLoc);
    fillThumb(form->shouldUseThumbMainIntBinBool, form->targThumbMainFileLocStringText,
              e.playlistTypeShouldShowThumbMain, e.playlistTypeThumbMainFileLoc);
    e.playlistTypeAudFileLocPaths = form->targTrackFileLocPathsStringTexts;
    e.playlistTypePlaylistQVTPCont = text;
    e.playlistTypeTrackQVTCConts.reserve(e.playlistTypeAudFileLocPaths.size());
    // The two lists run in parallel: the text at position i belongs to the path at position i. A
    // track without a text must therefore add a null string; for paths a, b, c with b gone, the
    // texts are a's, null and c's.
    for (const QString& path : std::as_const(e.playlistTypeAudFileLocPaths))
        e.playlistTypeTrackQVTCConts.append(trackConfigText(path, knownConfigTexts));
    return e;
}

// Slot i of the result belongs to entry i of the index. A slot stays empty when its entry cannot
// be read, so one bad file does not shift or stop the others.
QList<std::optional<TrackLibraryEntryInfo>>
StoredTrackLibAccess::FillEntries(const StoredTrackLibRuntimeRep& index,
                                  const QHash<QString, QString>& seenPlaylistTexts) const
{
    QList<std::optional<TrackLibraryEntryInfo>> entries(index.size());
    // Spares a second read of the configuration of a track that is both in the index and in
    // setlists. A track that failed to load is not added, so a setlist naming it tries the disk
    // again.
    QHash<QString, QString> configTexts;
    configTexts.reserve(index.size());
    // Tracks first, so that the setlists find their texts.
    for (qsizetype i = 0; i < index.size(); ++i) {
        if (index.entTypes[i] != StoredTrackLibRuntimeRep::trackKind())
            continue;
        QString error;
        entries[i] = FillTrackEntry(index.trackTypeFileLocs[i], &error);
        if (entries[i])
            configTexts.insert(index.trackTypeFileLocs[i], entries[i]->trackTypeTrackQVTCContent);
        else
            qCWarning(lcStorage) << "cannot read the track" << index.trackTypeFileLocs[i] << ":" << error;
    }
    for (qsizetype i = 0; i < index.size(); ++i) {
        if (index.entTypes[i] != StoredTrackLibRuntimeRep::playlistKind())
            continue;
        const QString& name = index.playlistTypeNames[i];
        QString error;
        // A text found here is the one CleanUpIndex made for a setlist with tracks on absent
        // folders. It wins over the file, which still names those tracks.
        const auto seen = seenPlaylistTexts.constFind(name);
        entries[i] = seen == seenPlaylistTexts.constEnd()
                         ? FillPlaylistEntry(name, &error, &configTexts)
                         : FillPlaylistEntryFromText(*seen, &error, &configTexts);
        if (!entries[i])
            qCWarning(lcStorage) << "cannot read the setlist" << index.playlistTypeNames[i] << ":" << error;
    }
    return entries;
}

// Builds two views in one pass: `stored`, which goes back to the index file, and `result.kept`,
// which is what can be used now. With track A present, B on an absent folder and C gone, `stored`
// gets A and B while `kept` gets A. The setlists are treated alike, so unplugging a drive hides
// tracks without erasing them.
StoredTrackLibAccess::CleanUpResult StoredTrackLibAccess::CleanUpIndex() const
{
    CleanUpResult result;
    StoredFileReadReport indexReport;
    const auto index = ReadIndex(&indexReport);
    // Stops before anything is written, since an empty `stored` would otherwise replace an index
    // that merely could not be read. The observer is not told in this case.
    if (!index) {
        result.error = indexReport.error;
        return result;
    }

    using State = StoredTrackLibPresence::State;
    StoredTrackLibPresence presence;
    AbsentFolderTally absent;
    // The files keep every track but those gone from a folder that is there.
    const auto stateOf = [&](const QString& path) {
        const State state = presence.of(path);
        // The folder is asked for only in this state. Tracks of the index and of the setlists go
        // into the same tally.
        if (state == State::OnAbsentFolder)
            absent.add(presence.absentFolderOf(path), path);
        return state;
    };
    StoredTrackLibRuntimeRep stored;
    for (qsizetype i = 0; i < index->size(); ++i) {
        const QString& kind = index->entTypes[i];
        if (kind == StoredTrackLibRuntimeRep::trackKind()) {
            const QString& path = index->trackTypeFileLocs[i];
            const State state = stateOf(path);
            if (state != State::Gone)
                stored.appendTrack(path);
            if (state == State::Present)
                result.kept.appendTrack(path);
        } else if (kind == StoredTrackLibRuntimeRep::playlistKind()) {
            const QString& name = index->playlistTypeNames[i];
            const QString file = StoredDataPaths::playlistFile(m_dataDir, name);
            // A setlist whose file is gone leaves both views.
            if (!files::exists(file))
                continue;
            // Added before the file is read, so that a setlist which turns out unreadable is still
            // in the index that gets written.
            stored.appendPlaylist(name);
            StoredFileReadReport report;
            auto playlist = ReadPlaylist(name, &report);
            // A playlist that cannot be read keeps its entry and its file untouched: the user's
            // setlist must never be lost to a damaged file.
            if (!playlist) {
                qCWarning(lcStorage) << "cannot read the setlist" << name << ":" << report.error;
                result.unreadableSetlists.append({name, file, report.error});
                continue;
            }
            result.kept.appendPlaylist(name);
            // `inFile` is for the disk and `seen` for the caller. Paths A present, B on an absent
            // folder and C gone give A, B and A.
            QStringList inFile;
            QStringList seen;
            for (const QString& path : std::as_const(playlist->targTrackFileLocPaths)) {
                const State state = stateOf(path);
                if (state != State::Gone)
                    inFile.append(path);
                if (state == State::Present)
                    seen.append(path);
            }
            // Only the track list of the record changes, so the setlist's other values go back as
            // they were read.
            playlist->targTrackFileLocPaths = inFile;
            QString error;
            // Called for each readable setlist, yet a file whose bytes would not change is left
            // untouched. A failed write is only logged: the setlist stays in both views and the
            // clean-up goes on.
            if (!WritePlaylist(name, *playlist, report.damaged, &error))
                qCWarning(lcStorage) << error;
            // `seen` is drawn from `inFile` in the same order, so equal sizes mean equal lists and
            // the file will do. The reduced list may enter the record only after WritePlaylist, or
            // the file would lose its tracks on absent folders.
            if (seen.size() != inFile.size()) {
                playlist->targTrackFileLocPaths = seen;
                result.seenPlaylistTexts.insert(
                    name,
                    TrackLibraryPlaylistJSONConfConverter::GetJSONFormStringFromTrackLibraryPlaylistConfig(
                        *playlist, true));
            }
        }
    }
    result.absentFolders = absent.folders();
    // The rest of the result is already filled in by now, so a failed index write gives `ok` false
    // beside usable lists.
    result.ok = WriteIndex(stored, indexReport.damaged, &result.error);
    // Told of a failed index write too, so an observer has to look at `ok`.
    if (m_observer)
        m_observer->CleanedUp(result);
    return result;
}

} // namespace quavolin
