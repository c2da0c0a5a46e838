// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// The track rows of the editor in setlist order. A row is known by its position, never by its
// path: a setlist may hold the same track twice.
class TrackLibraryPlaylistEdTrackListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the playlist editor's controller")

public:
    // Why a row is named after its audio file instead of its configuration.
    enum class EntMark
    {
        None,
        ConfUnreadable,
        // The track's folder is away in this run (an unmounted drive, a renamed folder).
        FolderAbsent,
    };

    struct TracLibPlayEdEntEdListRep
    {
        // From the track's configuration, or the audio file's name when it cannot be read.
        QString entName;
        QString entFilePath;
        EntMark entMark = EntMark::None;

        bool operator==(const TracLibPlayEdEntEdListRep&) const = default;
    };

    enum Role
    {
        NameRole = Qt::UserRole + 1,
        PositionTextRole,
        IsConfUnreadableRole,
        IsFolderAbsentRole,
    };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // "Track #" and the position counted from 1.
    [[nodiscard]] static QString PositionText(int row);

    [[nodiscard]] const QList<TracLibPlayEdEntEdListRep>& rows() const { return m_rows; }
    [[nodiscard]] QStringList paths() const;
    [[nodiscard]] bool isRow(int row) const { return row >= 0 && row < m_rows.size(); }
    void setRows(QList<TracLibPlayEdEntEdListRep> rows);
    void append(const TracLibPlayEdEntEdListRep& row);
    // What row `row` shows, read again; its place in the list stays.
    void replace(int row, const TracLibPlayEdEntEdListRep& rep);
    // The first row goes to the end, the last (for MoveDownOne) to the front.
    void MoveUpOne(int row);
    void MoveDownOne(int row);
    void remove(int row);

private:
    void moveRow(int from, int to);
    // Every row from `first` on shows its new position.
    void UpdateDispRep(int first);

    QList<TracLibPlayEdEntEdListRep> m_rows;
};

} // namespace quavolin
