// SPDX-License-Identifier: GPL-3.0-or-later
#include "pickers/ContexFileChoiController.h"

#include "core/GenLoadOvController.h"
#include "core/GlobalStatics.h"
#include "core/PickerReceivers.h"
#include "core/SceneChangeContTypes.h"
#include "pickers/ContexFileChoiFileKinds.h"
#include "pickers/PickersLog.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QUrl>

namespace quavolin {

namespace {

using K = ContexFileChoiContTargFileType;
using Dest = ContexFileChoiContTargFileDest;
using Origin = ContexFileChoiContTargReqOrigin;
using Row = ContexFileChoiEntryListModel::Row;
using RowKind = ContexFileChoiEntryListModel::RowKind;

// Lets the user pick a file, through a ready-made dialog or a folder list of its own, and passes
// the path to the screen that asked. InitFileChoi records the kind, destination and origin of the
// request and opens one of the two ways. Both store their pick through ChangeCurrFileChoiPath, and
// SubmitCurrFileChoiPath then delivers it and closes the picker. m_requestSerial ties a dialog's
// answer to its request, while m_isListMode tells which way is in use.
const QString kAndroidSharedStorage = QStringLiteral("/storage/emulated/0/");

// The local path behind what a dialog handed back, or "" for an address that has none.
QString localPathOf(const QString& picked)
{
    const QUrl url(picked);
    if (url.isLocalFile())
        return url.toLocalFile();
    // A drive path such as C:/a.ogg parses as a URL with the one-letter scheme "c", so schemes up
    // to one letter still count as plain paths.
    return QDir::isAbsolutePath(picked) && url.scheme().size() <= 1 ? picked : QString();
}

QString lastComponent(const QString& path)
{
    // Empty parts are skipped, so "/music/set/" gives "set" and "/music/a.ogg" gives "a.ogg".
    return path.section(QLatin1Char('/'), -1, -1, QString::SectionSkipEmpty);
}

// The user's music folder, or the home folder where there is none yet.
QString defaultDesktopFolder()
{
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return QFileInfo(music).isDir() ? music : QDir::homePath();
}

// Where the dialog starts for a kind the user has not picked from yet in this run: the device's
// public documents folder, else the desktop's folder for such files; the home folder where
// that one is missing, since the dialog would open in the app's working folder instead.
QString usualDialogFolder(ContexFileChoiContTargFileType kind)
{
    QString folder =
        GlobalStatics::targPlatform ? GlobalStatics::targPlatform->androidDocumentsPath() : QString();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(ContexFileChoiFileKinds::usualFolder(kind));
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

QStringList entriesOf(const QDir& dir, const QStringList& patterns, QDir::Filters filters)
{
    // Without QDir::CaseSensitive the patterns match extensions in any case.
    return dir.entryList(patterns, filters, QDir::Name | QDir::IgnoreCase);
}

} // namespace

ContexFileChoiController::ContexFileChoiController(Services services, QObject* parent)
    : PickerListController(services.clock, services.tags, parent),
      desktopDevTestFolder(defaultDesktopFolder()), m_s(services)
{
}

ContexFileChoiController::~ContexFileChoiController() = default;

QString ContexFileChoiController::heading() const
{
    return ContexFileChoiFileKinds::heading(m_fileType);
}

void ContexFileChoiController::InitFileChoi(ContexFileChoiContTargFileType filetypeinput,
                                            ContexFileChoiContTargFileDest filedestinput,
                                            ContexFileChoiContTargReqOrigin reqorigininput)
{
    cancelClosing();
    m_fileType = filetypeinput;
    m_fileDest = filedestinput;
    m_reqOrigin = reqorigininput;
    // From here on, an answer to an earlier request no longer matches and is dropped.
    ++m_requestSerial;
    setCurrActive(true);
    // The flag can have been turned off by onDialogClosed earlier in the run; the list is also
    // used when there is no dialog.
    if (useReadyFileBrowsInstead && m_s.dialog)
        openDialog();
    else
        openList();
}

void ContexFileChoiController::openDialog()
{
    m_isListMode = false;
    emit requestChanged();
    const auto filter = ContexFileChoiFileKinds::dialogFilter(m_fileType);
    ContexFileChoiDialog::Request request;
    request.title = QStringLiteral("Load Files and Folders");
    request.acceptLabel = QStringLiteral("OK");
    request.filterName = filter.displayName;
    request.filterExtensions = filter.extensions;
    request.excludedExtensions = ContexFileChoiFileKinds::excludedExtensions();
    request.initialFolder = dialogStartFolder();
    setActive(true);
    // The answer may come after this object is gone or the request is over, hence the QPointer and
    // the captured serial. If request 3 is cancelled, UninitFileChoi moves the serial to 4, and a
    // late answer carrying 3 is ignored.
    m_s.dialog->Open(request,
                     [self = QPointer(this), serial = m_requestSerial](const std::optional<QString>& picked) {
                         if (self && serial == self->m_requestSerial)
                             self->onDialogClosed(picked);
                     });
}

void ContexFileChoiController::onDialogClosed(const std::optional<QString>& picked)
{
    // No value means the dialog was left without a choice, so nothing is delivered.
    if (!picked) {
        UninitFileChoi();
        return;
    }
    const QString path = localPathOf(*picked);
    if (path.isEmpty()) {
        qCInfo(lcPickers) << "the file dialog gives no local paths (" << *picked
                          << "); using the list from now on";
        // The same request goes on in the list, with its destination and origin unchanged, and
        // later requests skip the dialog as well.
        useReadyFileBrowsInstead = false;
        openList();
        return;
    }
    // A dialog that lets the user type a name can be given any file, filter or not.
    if (ContexFileChoiFileKinds::isExcluded(path)) {
        qCInfo(lcPickers) << "the file dialog picked an excluded file:" << path;
        UninitFileChoi();
        return;
    }
    // Keyed by the usual folder rather than by the file kind, so kinds that share a usual folder
    // also share the place last picked from. An excluded or non-local pick has returned before
    // this and leaves the remembered folder alone.
    m_lastDialogFolders.insert(ContexFileChoiFileKinds::usualFolder(m_fileType),
                               QFileInfo(path).absolutePath());
    // The choice has to be stored before submitting, because deliver reads it from the members. No
    // rebuild is asked for, as the dialog is in use and not the list.
    ChangeCurrFileChoiPath(path, lastComponent(path), false);
    SubmitCurrFileChoiPath();
}

QString ContexFileChoiController::dialogStartFolder() const
{
    const QString last = m_lastDialogFolders.value(ContexFileChoiFileKinds::usualFolder(m_fileType));
    // The remembered folder may have been removed since the last pick, so it is checked again on
    // each use.
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : usualDialogFolder(m_fileType);
}

QString ContexFileChoiController::rootFolder() const
{
    switch (GlobalStatics::targFileLoadScanRootDirType) {
    case FileLoadScanRootDirType::AndroidEnviroDirDocs:
        return kAndroidSharedStorage;
    case FileLoadScanRootDirType::AndroidEnviroDirMusic:
        return kAndroidSharedStorage + QStringLiteral("Music");
    case FileLoadScanRootDirType::PersistentDataPath:
        if (GlobalStatics::targPlatform)
            return GlobalStatics::targPlatform->persistentDataPath();
        // Without a platform object this ends at the desktop folder, like the test folder setting.
        break;
    case FileLoadScanRootDirType::WindowsDesktopDevTestFolder:
        break;
    }
    return desktopDevTestFolder;
}

void ContexFileChoiController::openList()
{
    // Must be set before UpdateDirListUIRep, which does nothing outside list mode.
    m_isListMode = true;
    emit requestChanged();
    // A notice left from an earlier folder would make fillList leave out every folder and file, so
    // it is cleared before the rebuild.
    setListNotice({});
    setCurrActDir(rootFolder());
    UpdateDirListUIRep({});
    setActive(true);
}

void ContexFileChoiController::CancelFileChoi()
{
    UninitFileChoi();
}

void ContexFileChoiController::SubmitCurrFileChoiPath()
{
    if (!isOpen())
        return;
    // Delivered before closing, while the members still hold the chosen path and name.
    deliver();
    UninitFileChoi();
}

void ContexFileChoiController::deliver()
{
    const QString& path = m_currFileChoiPathMain;
    const QString& name = m_currFileChoiPathIndName;
    // The destination must belong to the origin. A matching pair returns from its case even when
    // no receiver is found, whereas a mismatch breaks out to the warning at the end. To add a
    // destination, extend both the check of its origin and the call made for it.
    switch (m_reqOrigin) {
    case Origin::TrackLib:
        if (m_fileDest == Dest::TrackLibEntry) {
            if (auto* lib = receiver<TrackLibFileChoiReceiver>(SceneNames::trackLibrary(), "file"))
                lib->SubmitNewPendingTrackFromPath(path, name, false);
            return;
        }
        break;
    case Origin::TrackPlayConfEd:
        if (m_fileDest == Dest::TrackPlayConfEdLyrics || m_fileDest == Dest::TrackPlayConfEdDescThumbMain ||
            m_fileDest == Dest::TrackPlayConfEdDescThumbBack) {
            auto* ed = receiver<TrackPlayConfEdFileChoiReceiver>(SceneNames::trackPlayConfEd(), "file");
            if (!ed)
                return;
            if (m_fileDest == Dest::TrackPlayConfEdLyrics)
                ed->SetFileBasedPendLyrFilePath(path);
            else if (m_fileDest == Dest::TrackPlayConfEdDescThumbMain)
                ed->SetTargTracLibMainThumbFilePathProp(path);
            else
                ed->SetTargTracLibBackThumbFilePathProp(path);
            return;
        }
        break;
    case Origin::ContWizard:
        if (m_fileDest == Dest::ContWizardTrackCreaChoi || m_fileDest == Dest::ContWizardSetCreaChoi) {
            auto* wiz = receiver<ContWizardFileChoiReceiver>(SceneNames::contWizard(), "file");
            if (!wiz)
                return;
            if (m_fileDest == Dest::ContWizardTrackCreaChoi)
                wiz->CheckNewFilePathChoiForTrackCreaExists(path, name);
            else
                wiz->AddTrackFilePathToSetCreaPlaylist(ContWizardSetCreaTrackTypes::FilePath, path, name,
                                                       true);
            return;
        }
        break;
    case Origin::TrackLibPlayEd:
        if (m_fileDest == Dest::TrackLibPlayEdDescThumbMain ||
            m_fileDest == Dest::TrackLibPlayEdDescThumbBack) {
            auto* ed = receiver<TrackLibPlayEdFileChoiReceiver>(SceneNames::trackLibPlaylistEd(), "file");
            if (!ed)
                return;
            if (m_fileDest == Dest::TrackLibPlayEdDescThumbMain)
                ed->SetTargTracLibMainThumbFilePathProp(path);
            else
                ed->SetTargTracLibBackThumbFilePathProp(path);
            return;
        }
        break;
    }
    // Reached, for example, when the origin is TrackLib but the destination is
    // TrackPlayConfEdLyrics.
    qCWarning(lcPickers) << "a file chosen for" << int(m_fileDest) << "from" << int(m_reqOrigin)
                         << "goes nowhere";
}

void ContexFileChoiController::UninitFileChoi()
{
    if (!isOpen())
        return;
    // The dialog's answer to this request is no longer awaited.
    ++m_requestSerial;
    // The serial has already moved on, so an answer that closing the dialog might set off is
    // ignored. In list mode the dialog was not opened for this request or has already answered, so
    // it is left alone.
    if (!m_isListMode && m_s.dialog)
        m_s.dialog->Close();
    close();
}

void ContexFileChoiController::forgetChoice()
{
    setCurrActDir({});
    // Passing false clears the choice without rebuilding the list.
    ChangeCurrFileChoiPath({}, {}, false);
}

void ContexFileChoiController::ChooseEntry(int row)
{
    // The row number comes from outside and may no longer fit the current list, so it is checked
    // before use.
    if (row < 0 || row >= m_entries.rows().size() || isClosing())
        return;
    // Copied, not referenced: the branches below rebuild m_entries while the picked row's label
    // may still be needed.
    const Row picked = m_entries.rows().at(row);
    switch (picked.kind) {
    case RowKind::BackToParent: {
        QDir dir(m_currActDir);
        // cdUp fails at the top of the file system. The folder then stays as it is, and the
        // rebuilt list shows the notice with just the Back row.
        if (!dir.cdUp()) {
            setListNotice(tr("There is no folder above this one."));
            UpdateDirListUIRep({});
            return;
        }
        ChangeCurrActDir(dir.absolutePath(), true);
        return;
    }
    case RowKind::Folder:
        ChangeCurrActDir(m_currActDir + QLatin1Char('/') + picked.label, true);
        return;
    case RowKind::File:
        // Choosing a file only marks it; delivery waits for SubmitCurrFileChoiPath.
        ChangeCurrFileChoiPath(m_currActDir + QLatin1Char('/') + picked.label, picked.label, true);
        return;
    }
}

void ContexFileChoiController::ChangeCurrActDir(const QString& dir, bool shouldRebuild)
{
    const QFileInfo info(dir);
    // A folder is entered only if it can be listed. Otherwise m_currActDir keeps its value, and
    // the notice set below makes the rebuild show the Back row alone.
    if (info.isDir() && info.isReadable()) {
        setCurrActDir(dir);
        setListNotice({});
    } else {
        // Stay where the list is; the way back still works.
        setListNotice(tr("This folder can't be opened."));
    }
    if (shouldRebuild)
        UpdateDirListUIRep({});
}

void ContexFileChoiController::ChangeCurrFileChoiPath(const QString& path, const QString& name,
                                                      bool shouldRebuild)
{
    if (path != m_currFileChoiPathMain || name != m_currFileChoiPathIndName) {
        m_currFileChoiPathMain = path;
        m_currFileChoiPathIndName = name;
        emit choiceChanged();
    }
    // Separate from the change check, so a requested rebuild happens even when the same file is
    // chosen again.
    if (shouldRebuild)
        UpdateDirListUIRep({});
}

void ContexFileChoiController::UpdateDirListUIRep(const QString& searchterminput)
{
    // Guards the callers that ask for a rebuild without checking the state themselves: in dialog
    // mode there is no list to fill, and a closing one is left as it is.
    if (m_isListMode && !isClosing())
        rebuildList(searchterminput);
}

void ContexFileChoiController::fillList(const QString& searchterm)
{
    // The Back row comes first and is exempt from the search term and the notice, so there is a
    // way out of an empty or unreadable folder.
    QList<Row> rows{{RowKind::BackToParent, tr("Back"), {}, false}};
    const QDir dir(m_currActDir);
    // A notice that is already set is kept, since it tells why the last step failed.
    if (m_listNoticeText.isEmpty() && !dir.isReadable())
        setListNotice(tr("This folder can't be read."));
    if (m_listNoticeText.isEmpty()) {
        for (const QString& folder : entriesOf(dir, {}, QDir::Dirs | QDir::NoDotAndDotDot)) {
            // The comparison is case-sensitive, so "mix" does not find "Mix"; an empty term
            // matches every name.
            if (folder.contains(searchterm))
                rows.append({RowKind::Folder, folder, {}, false});
        }
        const QString icon = ContexFileChoiFileKinds::rowIcon(m_fileType);
        // Files are grouped by pattern and sorted by name within each group: with *.ogg before
        // *.mp3, b.ogg comes before a.mp3. The patterns must not overlap, or a file would be
        // listed twice.
        for (const QString& pattern : ContexFileChoiFileKinds::listPatterns(m_fileType)) {
            for (const QString& file : entriesOf(dir, {pattern}, QDir::Files)) {
                if (file.contains(searchterm))
                    rows.append({RowKind::File, file, icon,
                                 m_currFileChoiPathMain == m_currActDir + QLatin1Char('/') + file});
            }
        }
    }
    showRows(m_entries, std::move(rows));
}

void ContexFileChoiController::setListNotice(const QString& text)
{
    if (text == m_listNoticeText)
        return;
    m_listNoticeText = text;
    emit listChanged();
}

void ContexFileChoiController::setCurrActDir(const QString& dir)
{
    if (dir == m_currActDir)
        return;
    m_currActDir = dir;
    emit currActDirChanged();
}

} // namespace quavolin
