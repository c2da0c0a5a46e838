// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "trackplay/TrackPlaySetlistEntryListModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// A popup that lists a setlist's tracks to jump to one of them: the skip-track list and the
// quick setlist view. Its OK (Skip) button shows only once an entry is chosen; until then its
// inactive twin stands in its place.
class TrackPlaySetlistPicker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the track play screen")
    Q_PROPERTY(bool isActive READ isActive NOTIFY isActiveChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(quavolin::TrackPlaySetlistEntryListModel* entries READ entries CONSTANT)
    Q_PROPERTY(int targCurrSkipTrackPlaylistArrIndChoi READ choice NOTIFY choiceChanged)
    Q_PROPERTY(bool hasChoice READ hasChoice NOTIFY choiceChanged)

public:
    using QObject::QObject;

    [[nodiscard]] bool isActive() const { return m_isActive; }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] TrackPlaySetlistEntryListModel* entries() { return &m_entries; }
    // 0 while nothing is chosen.
    [[nodiscard]] int choice() const { return m_choice; }
    [[nodiscard]] bool hasChoice() const { return m_hasChoice; }

    void open(const QString& title, const QStringList& trackNames, int currentTrack);
    Q_INVOKABLE void select(int entry);
    // Closing happens in two steps a frame apart, as the rows go first.
    void removeEntries();
    void finishClosing();

signals:
    void isActiveChanged();
    void titleChanged();
    void choiceChanged();

private:
    void setActive(bool isActive);
    void setChoice(int choice, bool hasChoice);

    TrackPlaySetlistEntryListModel m_entries;
    bool m_isActive = false;
    QString m_title;
    int m_choice = 0;
    bool m_hasChoice = false;
};

} // namespace quavolin
