// SPDX-License-Identifier: GPL-3.0-or-later
// Lyrics from a document through the editor's popups, the LRC file written beside the audio,
// and the narrow row's menu.
#include "ConfEdServices.h"
#include "library/QtPrinters.h"

#include "editor/rules/TrackPlayConfEdLyricDoc.h"
#include "editor/rules/TrackPlayConfEdTimeText.h"

#include <QAbstractItemModelTester>
#include <QFileInfo>
#include <QStringEncoder>
#include <algorithm>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

// A row as the test compares it: its text and its time read back.
struct Line
{
    // Compared byte for byte as the row shows it, so markup and leading or trailing blanks count.
    QString text;
    // In seconds; -1 stands for a row whose time text could not be read.
    float time;
    // Times are compared exactly, without tolerance. That holds for imported rows, but not for
    // times that have been through an LRC file, which the export test compares with EXPECT_NEAR
    // instead.
    bool operator==(const Line&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Line; without it a failed comparison would print raw bytes.
void PrintTo(const Line& l, std::ostream* os)
{
    *os << '"' << l.text.toStdString() << "\" @" << l.time;
}

// Fixture with one track, blue.wav, opened in an editor with the two lyric rows that opened()
// lists. Tests drive the editor through its public calls and read the result back with lines(),
// the popups and the notice. Some tests replace or reset ed; the services in s stay the same
// throughout a test.
class ConfEdLyricImport : public ::testing::Test
{
protected:
    ConfEdLyricImport()
    {
        audio = s.addTrack(QStringLiteral("blue.wav"), test::ConfEdServices::fullConfig());
        ed = s.openEditor(audio);
        // What the scene host does for a loaded editor: the chooser finds it by its tag.
        s.tags.add(SceneNames::controllerTag(SceneNames::trackPlayConfEd()), ed.get());
    }

    // Puts a document beside the tracks and returns its path. The check is an EXPECT because an
    // ASSERT returns without a value and does not compile in a function that returns a QString.
    QString writeDoc(const QString& name, const QByteArray& bytes) const
    {
        const QString path = s.musicPath(name);
        EXPECT_TRUE(files::writeWholeFile(path, bytes));
        return path;
    }
    // The add button, the document choice and OK: the document popup is open.
    void openDocPopup()
    {
        // The order matters: the addition must be pending before the document choice is set, and
        // the choice must be set before the next step, which picks the following popup from it.
        ed->AddNewPendingLyricEntry();
        EXPECT_TRUE(ed->popups()->addNewLyricIsActive());
        ed->SetCurrPendLyrIsFileStatus(true);
        ed->ChangePendLyrPopToAppNextStep();
        EXPECT_FALSE(ed->popups()->addNewLyricIsActive());
        EXPECT_TRUE(ed->popups()->addNewLyricFromDocIsActive());
    }
    // Reads the rows in model order, not sorted by time, so comparisons also check where new rows
    // were put. An unreadable time becomes -1, which matches no expected row and fails the
    // comparison.
    [[nodiscard]] QList<Line> lines() const
    {
        QList<Line> out;
        for (const TracPlLyrEdListRep& r : ed->lyricRows()->rows())
            out.append({r.lyricText, TrackPlayConfEdTimeText::read(r.lyricTrigTime, -1.f).value_or(-1.f)});
        return out;
    }
    // The lyric rows that fullConfig() gives. The second holds markup characters, which have to
    // come through as plain text.
    [[nodiscard]] static QList<Line> opened()
    {
        return {{QStringLiteral("First line"), 0.1f}, {QStringLiteral("<b>second</b>"), 83.4f}};
    }
    [[nodiscard]] QString lrcPath() const { return s.musicPath(QStringLiteral("blue.lrc")); }

    // Declared before ed so that it is destroyed after it: the editor goes away while the services
    // it was opened from still exist.
    test::ConfEdServices s;
    QString audio;
    std::unique_ptr<TrackPlayConfEdSysController> ed;
};

// The encoder writes no byte order mark unless asked to, so the mark FF FE is put in front by
// hand.
QByteArray utf16Le(const QString& text)
{
    QStringEncoder toUtf16(QStringEncoder::Utf16LE);
    return QByteArray("\xFF\xFE", 2) + QByteArray(toUtf16(text));
}

// How the case picks its document: Written saves the bytes to lyrics.txt and chooses that, Missing
// chooses a path where no file was written, and Nothing sets no path at all.
enum class Chosen
{
    Written,
    Nothing,
    Missing
};

struct DocCase
{
    // Names the case in test output through PrintTo, which keeps the document's bytes, over 1 MiB
    // in one case, out of the log.
    const char* label;
    QByteArray bytes;
    // Typed into the start field as is; empty means a start of 0.
    QString startText;
    // Seconds between one line and the next, typed as is; empty means 1.
    QString spacingText;
    // The rows added after the two there were; none: refused, the popup stays.
    std::optional<QList<Line>> added;
    Chosen chosen = Chosen::Written;
};

void PrintTo(const DocCase& c, std::ostream* os)
{
    *os << c.label;
}

class ConfEdLyricDocCases : public ConfEdLyricImport, public ::testing::WithParamInterface<DocCase>
{
};

// One body serves both outcomes. A refusal must leave the rows, the popup and the pending addition
// as they were, so the user can choose another document; an accepted document must close the popup
// and end the addition without a notice.
TEST_P(ConfEdLyricDocCases, TheDocumentsLinesAreAddedAfterTheRowsOrItIsRefusedWithTheUserTold)
{
    const DocCase& c = GetParam();
    openDocPopup();
    // Chosen::Nothing matches neither branch, so that case submits with no path set.
    if (c.chosen == Chosen::Written)
        ed->SetFileBasedPendLyrFilePath(writeDoc(QStringLiteral("lyrics.txt"), c.bytes));
    else if (c.chosen == Chosen::Missing)
        ed->SetFileBasedPendLyrFilePath(s.musicPath(QStringLiteral("gone.txt")));
    ed->SetPendLyricDocStartTimeText(c.startText);
    ed->SetPendLyricDocSpacingText(c.spacingText);
    // None of the documents here holds a time stamp, so start and spacing decide the times, and
    // the refused ones must not count as timed either.
    EXPECT_FALSE(ed->pendLyricDocIsTimed());
    ed->SubmitPendingLyricEntry();

    // Tests the optional, not the list: an empty list is an accepted document without lines and
    // goes on to the checks below.
    if (!c.added) {
        EXPECT_EQ(lines(), opened());
        EXPECT_TRUE(ed->popups()->addNewLyricFromDocIsActive());
        EXPECT_TRUE(ed->isPendingNewLyric());
        EXPECT_TRUE(s.notice.isActive());
        EXPECT_FALSE(ed->hasMadeChangeInCurrSess());
        return;
    }
    EXPECT_EQ(lines(), opened() + *c.added);
    EXPECT_FALSE(ed->popups()->genIsActive());
    EXPECT_FALSE(ed->isPendingNewLyric());
    EXPECT_FALSE(s.notice.isActive()) << s.notice.text().toStdString();
    // A document without lines is still a change.
    EXPECT_TRUE(ed->hasMadeChangeInCurrSess());
}

// The last newline ends the third line and does not begin a fourth, so this makes three rows.
const QByteArray kThree = "one\ntwo\nthree\n";

// Line i, counted from 0, lands at start + i * spacing: with 10 and 2.5 the three lines get 10,
// 12.5 and 15. The NUL case passes its length of 8 because a plain literal would be cut at the
// NUL, and the size case is a single byte over the limit.
INSTANTIATE_TEST_SUITE_P(
    Documents, ConfEdLyricDocCases,
    ::testing::Values(
        DocCase{"start and spacing", kThree, QStringLiteral("10"), QStringLiteral("2.5"),
                QList<Line>{{"one", 10.f}, {"two", 12.5f}, {"three", 15.f}}},
        DocCase{"empty fields are 0 and 1",
                kThree,
                {},
                {},
                QList<Line>{{"one", 0.f}, {"two", 1.f}, {"three", 2.f}}},
        DocCase{"spacing 0 puts every line at the start", kThree, QStringLiteral("4"), QStringLiteral("0"),
                QList<Line>{{"one", 4.f}, {"two", 4.f}, {"three", 4.f}}},
        DocCase{"an empty line is a row and keeps its place",
                "one\n\nthree",
                {},
                {},
                QList<Line>{{"one", 0.f}, {"", 1.f}, {"three", 2.f}}},
        DocCase{"lines are not trimmed", "  indented \t\n", {}, {}, QList<Line>{{"  indented \t", 0.f}}},
        DocCase{"CRLF with a BOM",
                "\xEF\xBB\xBF"
                "one\r\ntwo\r\n",
                {},
                {},
                QList<Line>{{"one", 0.f}, {"two", 1.f}}},
        DocCase{"UTF-16 with its mark",
                utf16Le(QStringLiteral("Grüße\r\n夜の歌\n")),
                {},
                {},
                QList<Line>{{QStringLiteral("Grüße"), 0.f}, {QStringLiteral("夜の歌"), 1.f}}},
        DocCase{"no lines adds nothing and closes", "", QStringLiteral("3"), {}, QList<Line>{}},
        DocCase{"over 1 MiB", QByteArray(TrackPlayConfEdLyricDoc::kMaxBytes + 1, 'a'), {}, {}, std::nullopt},
        DocCase{"NUL", QByteArray("one\0two\n", 8), {}, {}, std::nullopt},
        DocCase{"not UTF-8", "caf\xE9\n", {}, {}, std::nullopt},
        DocCase{"none chosen", {}, {}, {}, std::nullopt, Chosen::Nothing},
        DocCase{"a document that is gone", {}, {}, {}, std::nullopt, Chosen::Missing}));

TEST_F(ConfEdLyricImport, TheChoicePopupLeadsToTheSingleLineOrTheDocumentPopup)
{
    ed->AddNewPendingLyricEntry();
    EXPECT_TRUE(ed->popups()->addNewLyricIsActive());
    EXPECT_FALSE(ed->currPendLyricIsFromFile());
    // Chosen and then taken back: the last choice before the next step is the one that counts.
    ed->SetCurrPendLyrIsFileStatus(true);
    ed->SetCurrPendLyrIsFileStatus(false);
    ed->ChangePendLyrPopToAppNextStep();
    EXPECT_TRUE(ed->popups()->addNewLyricIndLineIsActive());
    EXPECT_FALSE(ed->popups()->addNewLyricFromDocIsActive());
    EXPECT_EQ(ed->popups()->lyricIndLineTitle(), QStringLiteral("Add New Lyric"));
    // The document button belongs to the document popup only.
    ed->TrigFileChoiForNewLyricFromDoc();
    EXPECT_FALSE(s.fileChooser.isCurrActive());
    ed->SubmitPendingLyricEntry();
    // Submitted untouched, the single line arrives with its default text "..." at 0 and is still
    // placed after the existing rows.
    EXPECT_EQ(lines(), (opened() + QList<Line>{{"...", 0.f}}));
}

TEST_F(ConfEdLyricImport, ATimedDocumentChosenInTheChooserKeepsItsOwnTimes)
{
    // Covers a BOM, CRLF, a title tag that is no lyric, one line with two stamps, and a stamp with
    // hours, which is not accepted as a time.
    const QString lrc = writeDoc(QStringLiteral("timed.lrc"), "\xEF\xBB\xBF[ti:Blue Hour]\r\n"
                                                              "[00:12.30]first\r\n"
                                                              "[00:05.00][00:20.00]twice\r\n"
                                                              "[1:02:03.00]hours are not a time\r\n");
    openDocPopup();
    // Filled in to show that a timed document ignores both fields; otherwise the first new row
    // would be at 100.
    ed->SetPendLyricDocStartTimeText(QStringLiteral("100"));
    ed->SetPendLyricDocSpacingText(QStringLiteral("7"));
    ed->TrigFileChoiForNewLyricFromDoc();
    ASSERT_TRUE(s.chooseListedFile(QStringLiteral("timed.lrc"))) << "the text kind lists timed lyrics";
    // QFileInfo compares the files referred to, so a different spelling of the same path still
    // matches.
    EXPECT_EQ(QFileInfo(ed->currFileBasedPendLyricFilePath()), QFileInfo(lrc));
    EXPECT_TRUE(ed->pendLyricDocIsTimed());
    EXPECT_TRUE(ed->popups()->addNewLyricFromDocIsActive());
    // The chooser's OK with nothing chosen keeps the document chosen before.
    ed->SetFileBasedPendLyrFilePath(QString());
    EXPECT_EQ(QFileInfo(ed->currFileBasedPendLyricFilePath()), QFileInfo(lrc));

    ed->SubmitPendingLyricEntry();
    // The line with two stamps gives two rows. The new rows are in time order among themselves, 5,
    // 12.3 and 20, yet follow the existing row at 83.4: the whole list is not sorted again.
    EXPECT_EQ(lines(), (opened() + QList<Line>{{"twice", 5.f}, {"first", 12.3f}, {"twice", 20.f}}));
    EXPECT_FALSE(ed->popups()->genIsActive());
    // The line with hours is told, not dropped in silence.
    EXPECT_TRUE(s.notice.isActive());
    EXPECT_EQ(s.notice.title(), QStringLiteral("Some lines were left out"));
}

TEST_F(ConfEdLyricImport, AFieldTextThatIsNoTimeKeepsTheTimeBefore)
{
    openDocPopup();
    ed->SetFileBasedPendLyrFilePath(writeDoc(QStringLiteral("lyrics.txt"), kThree));
    ed->SetPendLyricDocStartTimeText(QStringLiteral("10"));
    ed->SetPendLyricDocSpacingText(QStringLiteral("2"));
    // Letters, a decimal comma, a negative number and "nan" are each refused, and the field goes
    // back to its last good text, not to empty.
    for (const char* typed : {"abc", "1,5", "-1", "nan"}) {
        ed->SetPendLyricDocStartTimeText(QString::fromLatin1(typed));
        ed->SetPendLyricDocSpacingText(QString::fromLatin1(typed));
    }
    EXPECT_EQ(ed->pendLyricDocStartTimeText(), QStringLiteral("10"));
    EXPECT_EQ(ed->pendLyricDocSpacingText(), QStringLiteral("2"));
    ed->SubmitPendingLyricEntry();
    EXPECT_EQ(lines(), (opened() + QList<Line>{{"one", 10.f}, {"two", 12.f}, {"three", 14.f}}));
}

TEST_F(ConfEdLyricImport, ALyricDropStartsTheAddAtItsTimeAndCancelLeavesNothingForTheNext)
{
    // Timed by what it holds, whatever its name.
    const QString lrc = writeDoc(QStringLiteral("timed.txt"), "[00:01.00]a\n");
    // Half way along a strip over 85 s.
    s.holdClip(85, 0.f);
    ed->drag()->Press(int(DragNewEntToTransDropZoneContTrigButAltTargType::Lyrics));
    // 320 of 640 is half the strip, and half of 85 s gives the 42.5 expected below.
    ed->drag()->Release(true, 320, 640);
    EXPECT_FALSE(ed->drag()->lyricActive()) << "the add ends the gesture";
    EXPECT_EQ(ed->currPendLyricTrigTimeText(), QStringLiteral("42.5"));
    // The drop time fills both the single line's time and the document's start, since the user has
    // not yet chosen between them.
    EXPECT_EQ(ed->pendLyricDocStartTimeText(), QStringLiteral("42.5"));
    EXPECT_EQ(ed->pendLyricDocSpacingText(), QString());
    ed->SetCurrPendLyrIsFileStatus(true);
    ed->ChangePendLyrPopToAppNextStep();
    ed->SetFileBasedPendLyrFilePath(lrc);
    ed->SetPendLyricDocSpacingText(QStringLiteral("3"));
    EXPECT_TRUE(ed->pendLyricDocIsTimed());

    // Cancel has to clear the file choice, the path, the timed state and the popups together;
    // anything left over would show up in the next addition.
    ed->CancelNewPendingLyricEntry();
    EXPECT_FALSE(ed->isPendingNewLyric());
    EXPECT_FALSE(ed->popups()->genIsActive());
    EXPECT_FALSE(ed->currPendLyricIsFromFile());
    EXPECT_EQ(ed->currFileBasedPendLyricFilePath(), QString());
    EXPECT_FALSE(ed->pendLyricDocIsTimed());
    EXPECT_EQ(lines(), opened());
    EXPECT_FALSE(ed->hasMadeChangeInCurrSess());
    // A late delivery belongs to no addition.
    ed->SetFileBasedPendLyrFilePath(lrc);
    EXPECT_EQ(ed->currFileBasedPendLyricFilePath(), QString());

    ed->AddNewPendingLyricEntry();
    // Back to 0 and not 42.5: the drop's time belonged to the cancelled addition.
    EXPECT_EQ(ed->currPendLyricTrigTimeText(), QStringLiteral("0"));
    EXPECT_EQ(ed->pendLyricDocStartTimeText(), QString());
    EXPECT_EQ(ed->pendLyricDocSpacingText(), QString());
    EXPECT_EQ(ed->currFileBasedPendLyricFilePath(), QString());
}

// ---- LRC export ----------------------------------------------------------------------------------

TEST_F(ConfEdLyricImport, ExportedLyricsComeBackWithTheirLinesAndTimesTo10Ms)
{
    // Chosen for the hundredths an LRC stamp holds: 125.456 cannot be kept exactly, 59.996 rounds
    // to 60.00 and then has to carry into the minutes, and 0 is a valid time.
    const QList<Line> added = {{QStringLiteral("夜の歌"), 125.456f}, {"a minute", 59.996f}, {"start", 0.f}};
    for (const Line& l : added) {
        ed->AddNewPendingLyricEntry();
        ed->ChangePendLyrPopToAppNextStep();
        ed->SetCurrPendLyricEntryValue(TrackPlayConfEdPendNewLyrEntValSetType::LyricText, l.text, true);
        ed->SetCurrPendLyricEntryValue(TrackPlayConfEdPendNewLyrEntValSetType::LyricTrigTime,
                                       TrackPlayConfEdTimeText::write(l.time), true);
        ed->SubmitPendingLyricEntry();
    }
    ed->ExportLyricsAsLrc();
    EXPECT_EQ(s.notice.title(), QStringLiteral("Lyrics exported"));
    s.notice.dismiss();
    ASSERT_TRUE(QFileInfo(lrcPath()).isFile());

    // The same lines, in time order, into a track without lyrics.
    QList<Line> exported = opened() + added;
    // Gives start, First line, a minute, second and the Japanese line, at 0, 0.1, 59.996, 83.4 and
    // 125.456.
    std::stable_sort(exported.begin(), exported.end(),
                     [](const Line& a, const Line& b) { return a.time < b.time; });
    TrackPlayConfig bare = test::ConfEdServices::fullConfig();
    // Texts and times are parallel lists, so both are emptied; lines() then holds nothing but what
    // was imported.
    bare.targLyricsActStrArr.clear();
    bare.targLyricsTrigTimeArr.clear();
    ed = s.openEditor(s.addTrack(QStringLiteral("other.wav"), bare));
    openDocPopup();
    ed->SetFileBasedPendLyrFilePath(lrcPath());
    ed->SubmitPendingLyricEntry();
    const QList<Line> back = lines();
    ASSERT_EQ(back.size(), exported.size());
    for (qsizetype i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].text, exported[i].text);
        EXPECT_NEAR(back[i].time, exported[i].time, 0.010) << exported[i].text.toStdString();
    }
}

TEST_F(ConfEdLyricImport, AFileAlreadyBesideTheAudioIsReplacedOnlyWhenTheUserSaysSo)
{
    writeDoc(QStringLiteral("blue.lrc"), "mine\n");
    ed->ExportLyricsAsLrc();
    EXPECT_EQ(s.notice.title(), QStringLiteral("Replace the lyric file?"));
    EXPECT_EQ(s.notice.actionLabel(), QStringLiteral("Replace"));
    // OK keeps the file.
    s.notice.dismiss();
    EXPECT_EQ(files::readWholeFile(lrcPath()), QByteArray("mine\n"));

    ed->ExportLyricsAsLrc();
    EXPECT_EQ(files::readWholeFile(lrcPath()), QByteArray("mine\n"));
    // The notice outlives the screen: Replace still writes what was asked, and nothing else.
    ed.reset();
    // The editor is already gone here, so the action must carry its own copy of what it writes and
    // not reach back into ed.
    s.notice.runAction();
    // 83.4 s is one minute and 23.4 s, hence 01:23.40; the markup is written out unchanged.
    EXPECT_EQ(files::readWholeFile(lrcPath()), QByteArray("[00:00.10]First line\n[01:23.40]<b>second</b>\n"));
    EXPECT_EQ(s.notice.title(), QStringLiteral("Lyrics exported"));
}

TEST_F(ConfEdLyricImport, AWriteThatFailsIsToldAndLeavesNothingBehind)
{
    // A folder by the file's name cannot be replaced by a file.
    ASSERT_TRUE(QDir(s.musicPath({})).mkdir(QStringLiteral("blue.lrc")));
    // Listed before the export, so a temporary file left by the failed write would show up as a
    // difference.
    const QStringList before = QDir(s.musicPath({})).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    ed->ExportLyricsAsLrc();
    s.notice.runAction();
    EXPECT_EQ(s.notice.title(), QStringLiteral("The lyrics could not be exported"));
    EXPECT_TRUE(QFileInfo(lrcPath()).isDir());
    EXPECT_EQ(QDir(s.musicPath({})).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

TEST_F(ConfEdLyricImport, NothingIsExportedForTheSampleTrackOrATrackWithoutLyrics)
{
    ed = s.openEditorFor(s.entryFor(audio), true);
    ed->ExportLyricsAsLrc();
    EXPECT_EQ(s.notice.title(), QStringLiteral("Nothing was exported"));
    EXPECT_TRUE(s.notice.text().contains(QStringLiteral("sample track"))) << s.notice.text().toStdString();
    s.notice.dismiss();

    ed = s.openEditor(audio);
    // Takes the id at row 0 afresh each time, because the rows move up after a removal.
    while (ed->lyricRows()->rowCount() > 0)
        ed->RemoveLyricEntry(ed->lyricRows()->idAt(0));
    ed->ExportLyricsAsLrc();
    EXPECT_EQ(s.notice.title(), QStringLiteral("Nothing was exported"));
    // Checked after both attempts, so it covers the sample track as well as the emptied one.
    EXPECT_FALSE(QFileInfo::exists(lrcPath()));
}

// ---- The narrow row's menu -----------------------------------------------------------------------

TEST_F(ConfEdLyricImport, EachRowsMenuOpensAndClosesOnItsOwnAndTheRecordButtonClosesIt)
{
    // Checks the model's signals and indexes during the calls below and aborts the test on the
    // first inconsistency.
    QAbstractItemModelTester tester(ed->lyricRows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QAbstractItemModel& model = *ed->lyricRows();
    // Looked up by name, the way a QML delegate reaches it. isOpen() goes by row position while
    // the toggles go by lyric id.
    const int role = model.roleNames().key("expandBoxIsActive");
    const auto isOpen = [&](int i) { return model.data(model.index(i, 0), role).toBool(); };
    const int first = ed->lyricRows()->idAt(0);
    const int second = ed->lyricRows()->idAt(1);

    ed->ToggleExpandSmallWidVarLyrEntryMenu(second);
    EXPECT_FALSE(isOpen(0));
    EXPECT_TRUE(isOpen(1));
    // The second menu is open here. Toggling the first opens it and leaves the second alone;
    // toggling the second again closes that one, so the menus are independent.
    ed->ToggleExpandSmallWidVarLyrEntryMenu(first);
    ed->ToggleExpandSmallWidVarLyrEntryMenu(second);
    EXPECT_TRUE(isOpen(0));
    EXPECT_FALSE(isOpen(1));
    EXPECT_FALSE(ed->hasMadeChangeInCurrSess()) << "a menu is no edit";

    // The rows change variant under a turned or resized canvas; no menu stays open over them.
    for (const RespUIContEventType event : {RespUIContEventType::TargMainUICanvasSizeChange,
                                            RespUIContEventType::ScrOrientChanToLandscapeLeft}) {
        // The first menu is still open on the first pass, so that event has to close two menus at
        // once; the second pass starts with just this one.
        ed->ToggleExpandSmallWidVarLyrEntryMenu(second);
        ed->RespUIContChanDir(event);
        EXPECT_FALSE(isOpen(0)) << int(event);
        EXPECT_FALSE(isOpen(1)) << int(event);
    }

    ed->ToggleExpandSmallWidVarLyrEntryMenu(first);
    s.holdClip(120.0, 83.4f);
    ed->ChanLyrTrigTimeFromRecTimeBut(first);
    EXPECT_FALSE(isOpen(0));
    // A row that is gone has no menu to open.
    ed->RemoveLyricEntry(second);
    // The stale id must be ignored: no row comes back, and the remaining row's menu stays closed.
    ed->ToggleExpandSmallWidVarLyrEntryMenu(second);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_FALSE(isOpen(0));
}

} // namespace
