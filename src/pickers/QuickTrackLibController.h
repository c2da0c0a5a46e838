// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FrameClock.h"
#include "engine/Routine.h"
#include "engine/Tags.h"
#include "pickers/QuickTrackLibEntryListModel.h"
#include "pickers/QuickTrackLibTypes.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// The one quick library picker: a screen asks it for a track that is already in the library,
// and on OK the picker hands the track's audio path and name to that screen's controller
// (found by its tag), then closes. Opening it also tidies the library index.
class QuickTrackLibController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the app")
    Q_PROPERTY(bool isActive READ isActive NOTIFY isActiveChanged)
    Q_PROPERTY(bool isCurrActive READ isCurrActive NOTIFY isCurrActiveChanged)
    Q_PROPERTY(QString currEntryChoiName READ currEntryChoiName NOTIFY choiceChanged)
    Q_PROPERTY(QString currEntryChoiAudPathIfApp READ currEntryChoiAudPathIfApp NOTIFY choiceChanged)
    Q_PROPERTY(double listContentHeight READ listContentHeight NOTIFY listChanged)
    Q_PROPERTY(double rowHeight READ rowHeight CONSTANT)
    Q_PROPERTY(quavolin::QuickTrackLibEntryListModel* entries READ entries CONSTANT)

public:
    struct Services
    {
        FrameClock* clock = nullptr;
        Tags* tags = nullptr;
    };

    // Height of one list row, in layout units.
    static constexpr double kRowHeight = 15.0;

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

    [[nodiscard]] bool isActive() const { return m_isActive; }
    [[nodiscard]] bool isCurrActive() const { return m_isCurrActive; }
    [[nodiscard]] QString currEntryChoiName() const { return m_currEntryChoiName; }
    [[nodiscard]] QString currEntryChoiAudPathIfApp() const { return m_currEntryChoiAudPathIfApp; }
    [[nodiscard]] QString currEntryChoiQVTPPathIfApp() const { return m_currEntryChoiQVTPPathIfApp; }
    [[nodiscard]] double listContentHeight() const { return m_listContentHeight; }
    [[nodiscard]] static double rowHeight() { return kRowHeight; }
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
    void isActiveChanged();
    void isCurrActiveChanged();
    void choiceChanged();
    void listChanged();

private:
    [[nodiscard]] static QString dataDir();
    void deliver();
    void UninitQuickTrackLib();
    void fillList(const QString& searchterm);
    void setActive(bool active);
    void setCurrActive(bool active);
    Routine RebuildListIntCo(QString searchterm);
    Routine CloseIntCo();
    template <typename Receiver> Receiver* receiver(const QString& sceneName) const;

    Services m_s;
    QuickTrackLibEntryListModel m_entries;
    QuickTrackLibContTargEntryType m_entryType = QuickTrackLibContTargEntryType::OnlyTrack;
    QuickTrackLibContTargEntryDest m_entryDest = QuickTrackLibContTargEntryDest::ContWizardSetCreaChoi;
    QuickTrackLibContTargReqOrigin m_reqOrigin = QuickTrackLibContTargReqOrigin::ContWizard;
    bool m_isActive = false;
    bool m_isCurrActive = false;
    bool m_isClosing = false;
    QString m_currEntryChoiName;
    QString m_currEntryChoiAudPathIfApp;
    QString m_currEntryChoiQVTPPathIfApp;
    double m_listContentHeight = 0.0;
    Routine m_listBuild;
    Routine m_closing;
};

} // namespace quavolin
