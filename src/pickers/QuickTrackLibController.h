// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FrameClock.h"
#include "engine/Tags.h"
#include "pickers/PickerListController.h"
#include "pickers/QuickTrackLibEntryListModel.h"
#include "pickers/QuickTrackLibTypes.h"

#include <QtQml/qqmlregistration.h>

namespace quavolin {

class TrackLibRunView;

// The one quick library picker: a screen asks it for a track that is already in the library,
// and on OK the picker hands the track's audio path and name to that screen's controller
// (found by its tag), then closes. Opening it also tidies the library index.
// The base is named in full: the QML type registrar does not look it up in this namespace.
class QuickTrackLibController : public quavolin::PickerListController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the app")
    Q_PROPERTY(QString currEntryChoiName READ currEntryChoiName NOTIFY choiceChanged)
    Q_PROPERTY(QString currEntryChoiAudPathIfApp READ currEntryChoiAudPathIfApp NOTIFY choiceChanged)
    Q_PROPERTY(quavolin::QuickTrackLibEntryListModel* entries READ entries CONSTANT)

public:
    struct Services
    {
        FrameClock* clock = nullptr;
        Tags* tags = nullptr;
        // Every read of the library goes through it.
        TrackLibRunView& libRunView;
    };

    static QString tag() { return QStringLiteral("CurrActQuickTrackLibContForGlobStat"); }

    explicit QuickTrackLibController(Services services, QObject* parent = nullptr);
    ~QuickTrackLibController() override;

    void InitQuickTrackLib(QuickTrackLibContTargEntryType typeinp, QuickTrackLibContTargEntryDest destinp,
                           QuickTrackLibContTargReqOrigin reqorinp);
    // Closes without delivering anything.
    Q_INVOKABLE void CancelQuickTrackLib();
    // OK: delivers the choice, if there is one, then closes.
    Q_INVOKABLE void SubmitCurrQuickTrackLibData();
    // A tap on row `row` of the list.
    Q_INVOKABLE void ChooseEntry(int row);
    // The search field's end of editing.
    Q_INVOKABLE void UpdateEntryListUIRep(const QString& searchterminput);

    void ChangeCurrEntChoiDat(const QString& name, const QString& audioPath, const QString& playlistPath,
                              bool shouldRebuild);

    [[nodiscard]] QString currEntryChoiName() const { return m_currEntryChoiName; }
    [[nodiscard]] QString currEntryChoiAudPathIfApp() const { return m_currEntryChoiAudPathIfApp; }
    [[nodiscard]] QString currEntryChoiQVTPPathIfApp() const { return m_currEntryChoiQVTPPathIfApp; }
    [[nodiscard]] QuickTrackLibEntryListModel* entries() { return &m_entries; }

    [[nodiscard]] QuickTrackLibContTargEntryType currQuickTrackLibContTargEntryType() const
    {
        return m_entryType;
    }
    [[nodiscard]] QuickTrackLibContTargEntryDest currQuickTrackLibContTargEntryDest() const
    {
        return m_entryDest;
    }
    [[nodiscard]] QuickTrackLibContTargReqOrigin currQuickTrackLibContTargReqOrigin() const
    {
        return m_reqOrigin;
    }

signals:
    void choiceChanged();

private:
    void deliver();
    void UninitQuickTrackLib();
    void fillList(const QString& searchterm) override;
    void clearRows() override { m_entries.clear(); }
    void forgetChoice() override { ChangeCurrEntChoiDat({}, {}, {}, false); }

    TrackLibRunView& m_libRunView;
    QuickTrackLibEntryListModel m_entries;
    QuickTrackLibContTargEntryType m_entryType = QuickTrackLibContTargEntryType::OnlyTrack;
    QuickTrackLibContTargEntryDest m_entryDest = QuickTrackLibContTargEntryDest::ContWizardSetCreaChoi;
    QuickTrackLibContTargReqOrigin m_reqOrigin = QuickTrackLibContTargReqOrigin::ContWizard;
    QString m_currEntryChoiName;
    QString m_currEntryChoiAudPathIfApp;
    QString m_currEntryChoiQVTPPathIfApp;
};

} // namespace quavolin
