// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FrameClock.h"
#include "engine/Tags.h"
#include "pickers/ContexFileChoiDialog.h"
#include "pickers/ContexFileChoiEntryListModel.h"
#include "pickers/ContexFileChoiTypes.h"
#include "pickers/PickerListController.h"

#include <QHash>
#include <QStandardPaths>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// The one file chooser: a screen asks it for a file of a kind, for a destination, and the
// chooser hands the chosen path and name straight to that screen's controller (found by its
// tag), then closes. It shows the platform's dialog when there is one to use, else its own
// list of one folder at a time.
// The base is named in full: the QML type registrar does not look it up in this namespace.
class ContexFileChoiController : public quavolin::PickerListController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the app")
    Q_PROPERTY(bool isListMode READ isListMode NOTIFY requestChanged)
    Q_PROPERTY(QString heading READ heading NOTIFY requestChanged)
    Q_PROPERTY(QString currActDir READ currActDir NOTIFY currActDirChanged)
    Q_PROPERTY(QString currFileChoiPathMain READ currFileChoiPathMain NOTIFY choiceChanged)
    Q_PROPERTY(QString currFileChoiPathIndName READ currFileChoiPathIndName NOTIFY choiceChanged)
    Q_PROPERTY(QString listNoticeText READ listNoticeText NOTIFY listChanged)
    Q_PROPERTY(quavolin::ContexFileChoiEntryListModel* entries READ entries CONSTANT)
    // The ready-made dialog's view state, for the panel to host the dialog; null without one.
    Q_PROPERTY(QObject* readyDialog READ readyDialog CONSTANT)

public:
    struct Services
    {
        FrameClock* clock = nullptr;
        Tags* tags = nullptr;
        // The platform's file dialog; without one the chooser always shows its own list.
        ContexFileChoiDialog* dialog = nullptr;
    };

    static QString tag() { return QStringLiteral("CurrActContexFileChoiContForGlobStat"); }

    explicit ContexFileChoiController(Services services, QObject* parent = nullptr);
    ~ContexFileChoiController() override;

    // Dialog mode when a dialog was given. Set false once a dialog hands back an address that
    // is not a local path: tracks are known by their local path, so such a dialog is no use.
    bool useReadyFileBrowsInstead = true;
    // Where the list starts on desktop builds.
    QString desktopDevTestFolder;

    void InitFileChoi(ContexFileChoiContTargFileType filetypeinput,
                      ContexFileChoiContTargFileDest filedestinput,
                      ContexFileChoiContTargReqOrigin reqorigininput);
    // Closes without delivering anything.
    Q_INVOKABLE void CancelFileChoi();
    // OK: delivers whatever is chosen now, then closes.
    Q_INVOKABLE void SubmitCurrFileChoiPath();
    // A tap on row `row` of the list.
    Q_INVOKABLE void ChooseEntry(int row);
    // The search field's end of editing.
    Q_INVOKABLE void UpdateDirListUIRep(const QString& searchterminput);

    void ChangeCurrActDir(const QString& dir, bool shouldRebuild);
    void ChangeCurrFileChoiPath(const QString& path, const QString& name, bool shouldRebuild);

    [[nodiscard]] bool isListMode() const { return m_isListMode; }
    [[nodiscard]] QString heading() const;
    [[nodiscard]] QString currActDir() const { return m_currActDir; }
    [[nodiscard]] QString currFileChoiPathMain() const { return m_currFileChoiPathMain; }
    [[nodiscard]] QString currFileChoiPathIndName() const { return m_currFileChoiPathIndName; }
    [[nodiscard]] QString listNoticeText() const { return m_listNoticeText; }
    [[nodiscard]] ContexFileChoiEntryListModel* entries() { return &m_entries; }
    [[nodiscard]] QObject* readyDialog() const { return m_s.dialog ? m_s.dialog->viewState() : nullptr; }

    [[nodiscard]] ContexFileChoiContTargFileType currContexFileChoiContTargFileType() const
    {
        return m_fileType;
    }
    [[nodiscard]] ContexFileChoiContTargFileDest currContexFileChoiContTargFileDest() const
    {
        return m_fileDest;
    }
    [[nodiscard]] ContexFileChoiContTargReqOrigin currContexFileChoiContTargReqOrigin() const
    {
        return m_reqOrigin;
    }

signals:
    void requestChanged();
    void currActDirChanged();
    void choiceChanged();

private:
    void openDialog();
    void onDialogClosed(const std::optional<QString>& picked);
    void openList();
    [[nodiscard]] QString dialogStartFolder() const;
    [[nodiscard]] QString rootFolder() const;
    void deliver();
    void UninitFileChoi();
    void fillList(const QString& searchterm) override;
    void clearRows() override { m_entries.clear(); }
    void forgetChoice() override;
    void setListNotice(const QString& text);
    void setCurrActDir(const QString& dir);

    Services m_s;
    ContexFileChoiEntryListModel m_entries;
    ContexFileChoiContTargFileType m_fileType = ContexFileChoiContTargFileType::AudioWAVAndMP3;
    ContexFileChoiContTargFileDest m_fileDest = ContexFileChoiContTargFileDest::TrackLibEntry;
    ContexFileChoiContTargReqOrigin m_reqOrigin = ContexFileChoiContTargReqOrigin::TrackLib;
    bool m_isListMode = false;
    QString m_currActDir;
    QString m_currFileChoiPathMain;
    QString m_currFileChoiPathIndName;
    QString m_listNoticeText;
    // The folder of the file last picked in the dialog, by the kind of folder such files live
    // in (music, pictures, documents): the next request for that kind starts there. Kept for
    // the run only.
    QHash<QStandardPaths::StandardLocation, QString> m_lastDialogFolders;
    // Tells a dialog's answer to an earlier request from the answer to this one.
    quint64 m_requestSerial = 0;
};

} // namespace quavolin
