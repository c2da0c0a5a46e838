// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfEdServices.h"

#include "core/GlobalStatics.h"
#include "storage/StoredTrackLibAccess.h"

#include <algorithm>

#include <QJsonDocument>

namespace quavolin::test {

// Gives editor tests their players and file chooser, registered globally for the life of the
// object, and the way from a track on disk to an open editor and back. entryFor() reads the
// library's entry, openEditorFor() initialises an editor with it and steps once, and the
// configuration helpers read or write the track's file directly, so a test can damage it
// beforehand or look at what was stored. A silent clip is put into the players by hand where a
// test needs a transport.
ConfEdServices::ConfEdServices()
{
    GlobalStatics::targAudioPlaySysController = &players;
    tags.add(ContexFileChoiController::tag(), &fileChooser);
    GlobalStatics::targContexFileChoiController = &fileChooser;
    fileChooser.desktopDevTestFolder = QDir(musicPath({})).absolutePath();
}

ConfEdServices::~ConfEdServices()
{
    GlobalStatics::targAudioPlaySysController = nullptr;
    GlobalStatics::targContexFileChoiController = nullptr;
}

void ConfEdServices::holdClip(double seconds, float at)
{
    holdSilentClip(players, seconds, at);
}

void holdSilentClip(AudioPlaySysController& players, double seconds, float at)
{
    const int rate = 8000;
    const auto frames = qint64(seconds * rate);
    auto clip = std::make_shared<AudioClip>(rate, 1, frames);
    // With one channel a frame is one sample, so `frames` values fill the clip; more channels
    // would need that many times more.
    std::fill_n(clip->writableFrame(0), frames, 0.f);
    // The whole clip is marked as decoded before the players get it, as no decoder will ever fill
    // it.
    clip->publishDecoded(frames);
    clip->finishDecoding();
    players.SetTrackPlayConfEdAudSrc(std::move(clip));
    players.GetTrackPlayConfEdAudSrc().setTime(at);
}

bool ConfEdServices::chooseListedFile(const QString& fileName)
{
    // A closed chooser fails at once without stepping. An open one gets its rows over some frames,
    // and a list that stays empty ends in false when the wait runs out.
    if (!fileChooser.isCurrActive() || !stepUntil([this] { return fileChooser.entries()->rowCount() > 0; }))
        return false;
    const auto& rows = fileChooser.entries()->rows();
    // The label must match exactly, and the first match wins.
    const auto at =
        std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.label == fileName; });
    if (at == rows.end())
        return false;
    fileChooser.ChooseEntry(int(at - rows.begin()));
    step(2);
    fileChooser.SubmitCurrFileChoiPath();
    return stepUntil([this] { return !fileChooser.isCurrActive(); });
}

TrackPlayConfig ConfEdServices::fullConfig()
{
    using Main = TrackPlayTimelineEventMainType;
    using Dur = TrackPlayTimelineEventDurationType;
    using Alt = TrackPlayTimelineEventLyricAltRepType;
    TrackPlayConfig c;
    c.targName = QStringLiteral("Blue Hour");
    c.shouldUseThumbMain = true;
    c.targThumbMainFileLoc = QStringLiteral("/pics/main.jpg");
    c.targBPM = QStringLiteral("96");
    c.targKey = QStringLiteral("Am");
    c.targStyle = QStringLiteral("");
    c.targTags = {QStringLiteral("slow"), QStringLiteral(""), QStringLiteral("live")};
    c.targEventMainTypes = {Main::LandmarkWithNote, Main::OnlyLandmark};
    c.targEventDurationTypes = {Dur::Region, Dur::OneShot};
    // Every event has a slot in every array, used or not. Event 0 is a region from 10.1 to 20.7,
    // so its one-shot time is 0; event 1 is a one-shot at 42.125, so its region times are 0.
    c.targEventOneShotDurTypeTrigTimes = {0.f, 42.125f};
    c.targEventRegDurTypeTrigStartTimes = {10.1f, 0.f};
    c.targEventRegDurTypeTrigEndTimes = {20.7f, 0.f};
    c.targEventRegDurTypeLyricAltRepTypes = {Alt::OnlyColoredText, Alt::None};
    c.targEventLandmarkWithNoteMainTypeNoteText = {QStringLiteral("Solo"), QStringLiteral("")};
    c.targEventLandmarkMainTypeNoteColorSpecFormats = {QStringLiteral("(HC)HCRed"), QStringLiteral("")};
    c.shouldShowTimelineVisDivs = true;
    c.shouldShowLyrics = true;
    c.targLyricsActStrArr = {QStringLiteral("First line"), QStringLiteral("<b>second</b>")};
    c.targLyricsTrigTimeArr = {0.1f, 83.4f};
    c.shouldShowChords = true;
    c.targChordsActStrArr = {QStringLiteral("Am"), QStringLiteral("G")};
    // The chords run 1-3 and 3.3-5.55 with a gap of 0.3 between them. The chord key tests work
    // their expected times out from these numbers, so a change here changes their table.
    c.targChordsTrigStartTimeArr = {1.f, 3.3f};
    c.targChordsTrigEndTimeArr = {3.f, 5.55f};
    return c;
}

TrackLibraryEntryInfo ConfEdServices::entryFor(const QString& audioPath) const
{
    QString error;
    std::optional<TrackLibraryEntryInfo> entry =
        StoredTrackLibAccess(dataDir()).FillTrackEntry(audioPath, &error);
    if (entry)
        return *entry;
    // A configuration the library could not read: the entry as it was before it broke.
    TrackLibraryEntryInfo e;
    // The raw text goes into the entry unparsed, so the editor meets the same broken configuration
    // that is on disk.
    e.trackTypeName = QStringLiteral("broken");
    e.trackTypeTrackAudFileLoc = audioPath;
    e.trackTypeTrackQVTCContent = QString::fromUtf8(configBytes(audioPath));
    return e;
}

std::unique_ptr<TrackPlayConfEdSysController> ConfEdServices::openEditor(const QString& audioPath)
{
    return openEditorFor(entryFor(audioPath));
}

std::unique_ptr<TrackPlayConfEdSysController>
ConfEdServices::openEditorFor(const TrackLibraryEntryInfo& entry, bool sample)
{
    // The editor gets pointers to this object's clock and tags, so it must be destroyed before
    // this object.
    auto ed =
        std::make_unique<TrackPlayConfEdSysController>(TrackPlayConfEdSysController::Services{&clock, &tags});
    if (sample)
        ed->InitTrackPlayConfEdSampleTrackAlt(entry);
    else
        ed->InitTrackPlayConfEd(entry);
    step();
    return ed;
}

QJsonObject ConfEdServices::configJson(const QString& audioPath) const
{
    // Text that is not JSON, or has no object at its top, gives an empty object here and not an
    // error.
    return QJsonDocument::fromJson(configBytes(audioPath)).object();
}

void ConfEdServices::writeConfigJson(const QString& audioPath, const QJsonObject& json) const
{
    EXPECT_TRUE(
        files::writeWholeFile(StoredDataPaths::trackConfigFile(audioPath), QJsonDocument(json).toJson()));
}

QByteArray ConfEdServices::configBytes(const QString& audioPath) const
{
    // A file that cannot be read and an empty file both come back as empty bytes.
    return files::readWholeFile(StoredDataPaths::trackConfigFile(audioPath)).value_or(QByteArray());
}

std::optional<TrackPlayConfig> ConfEdServices::storedConfig(const QString& audioPath) const
{
    return TrackPlayJSONConfConverter::ReadTrackPlayConfig(QString::fromUtf8(configBytes(audioPath)));
}

} // namespace quavolin::test
