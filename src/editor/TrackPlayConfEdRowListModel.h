// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSet>

namespace quavolin {

// What the editor's entry lists share: rows in the order they were added, each with an id
// that stays its own while rows around it come and go, so a delete or an edit asked for from
// a popup or a drag reaches the row it was asked for, whatever happened to the list meanwhile.
template <typename Row> class TrackPlayConfEdRowStore
{
public:
    [[nodiscard]] qsizetype size() const { return m_rows.size(); }
    [[nodiscard]] const QList<Row>& rows() const { return m_rows; }
    [[nodiscard]] const Row& at(qsizetype i) const { return m_rows[i]; }
    [[nodiscard]] int idAt(qsizetype i) const { return m_ids[i]; }
    [[nodiscard]] qsizetype indexOfId(int id) const { return m_ids.indexOf(id); }
    [[nodiscard]] const Row* find(int id) const
    {
        const qsizetype i = indexOfId(id);
        return i < 0 ? nullptr : &m_rows[i];
    }

    void reset(QList<Row> rows)
    {
        m_rows = std::move(rows);
        m_ids.clear();
        for (qsizetype i = 0; i < m_rows.size(); ++i)
            m_ids.append(m_nextId++);
    }
    int append(Row row)
    {
        m_rows.append(std::move(row));
        m_ids.append(m_nextId);
        return m_nextId++;
    }
    void replaceAt(qsizetype i, Row row) { m_rows[i] = std::move(row); }
    void removeAt(qsizetype i)
    {
        m_rows.removeAt(i);
        m_ids.removeAt(i);
    }

private:
    QList<Row> m_rows;
    QList<int> m_ids;
    // Ids are never reused within a screen.
    int m_nextId = 1;
};

// The model side of one entry list: the id role, and whether the rows changed since they were
// built from the configuration.
class TrackPlayConfEdRowListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        RowIdRole = Qt::UserRole + 1,
        FirstRowRole
    };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] bool hasChangedSinceBuild() const { return m_hasChangedSinceBuild; }
    [[nodiscard]] virtual int idAt(int index) const = 0;
    // -1 for an id that is not (or no longer) in the list.
    [[nodiscard]] virtual int indexOfId(int id) const = 0;
    // The ids of the rows just below and just above; 0 at either end or for an id not listed.
    [[nodiscard]] int idAfter(int id) const
    {
        const int i = indexOfId(id);
        return i >= 0 && i + 1 < rowCount() ? idAt(i + 1) : 0;
    }
    [[nodiscard]] int idBefore(int id) const
    {
        const int i = indexOfId(id);
        return i > 0 ? idAt(i - 1) : 0;
    }

protected:
    void markChanged() { m_hasChangedSinceBuild = true; }
    void markBuilt() { m_hasChangedSinceBuild = false; }

private:
    bool m_hasChangedSinceBuild = false;
};

// The list operations of one row kind, with the model's signals around each.
template <typename Row> class TrackPlayConfEdRowListOf : public TrackPlayConfEdRowListModel
{
public:
    using TrackPlayConfEdRowListModel::TrackPlayConfEdRowListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_store.size());
    }

    [[nodiscard]] const QList<Row>& rows() const { return m_store.rows(); }
    [[nodiscard]] const Row* find(int id) const { return m_store.find(id); }
    [[nodiscard]] int idAt(int index) const override { return m_store.idAt(index); }
    [[nodiscard]] int indexOfId(int id) const override { return int(m_store.indexOfId(id)); }

    // The rows of a configuration just opened: not a change.
    void setRows(QList<Row> rows)
    {
        beginResetModel();
        m_store.reset(std::move(rows));
        endResetModel();
        markBuilt();
    }
    // The new row's id.
    int append(Row row)
    {
        const int at = int(m_store.size());
        beginInsertRows({}, at, at);
        const int id = m_store.append(std::move(row));
        endInsertRows();
        markChanged();
        return id;
    }
    // Rows added at the end at once, as a document's lines are.
    void appendAll(QList<Row> rows)
    {
        if (rows.isEmpty())
            return;
        const int at = int(m_store.size());
        beginInsertRows({}, at, at + int(rows.size()) - 1);
        for (Row& row : rows)
            m_store.append(std::move(row));
        endInsertRows();
        markChanged();
    }
    bool update(int id, Row row)
    {
        const qsizetype i = m_store.indexOfId(id);
        if (i < 0)
            return false;
        m_store.replaceAt(i, std::move(row));
        emit dataChanged(index(int(i)), index(int(i)));
        markChanged();
        return true;
    }
    bool remove(int id)
    {
        const qsizetype i = m_store.indexOfId(id);
        if (i < 0)
            return false;
        beginRemoveRows({}, int(i), int(i));
        m_store.removeAt(i);
        endRemoveRows();
        markChanged();
        return true;
    }

    // The narrow row's menu, view state that is never saved. A row's menu is its own: it stays
    // as it is while others open.
    [[nodiscard]] bool expandBoxIsActive(int id) const { return m_expandBoxActiveIds.contains(id); }
    bool ToggleExpandBox(int id)
    {
        if (indexOfId(id) < 0)
            return false;
        SetExpandBoxIsActive(id, !expandBoxIsActive(id));
        return true;
    }
    void SetExpandBoxIsActive(int id, bool input)
    {
        const int at = indexOfId(id);
        if (at < 0 || expandBoxIsActive(id) == input)
            return;
        if (input)
            m_expandBoxActiveIds.insert(id);
        else
            m_expandBoxActiveIds.remove(id);
        emit dataChanged(index(at), index(at));
    }
    // A layout change closes every menu: the rows it opened on are gone.
    void CloseAllExpandBoxes()
    {
        if (m_expandBoxActiveIds.isEmpty())
            return;
        m_expandBoxActiveIds.clear();
        emit dataChanged(index(0), index(rowCount() - 1));
    }

protected:
    [[nodiscard]] const Row* rowAt(const QModelIndex& index) const
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return nullptr;
        return &m_store.at(index.row());
    }
    [[nodiscard]] QVariant idData(const QModelIndex& index) const
    {
        return rowAt(index) ? QVariant(m_store.idAt(index.row())) : QVariant();
    }

private:
    TrackPlayConfEdRowStore<Row> m_store;
    QSet<int> m_expandBoxActiveIds;
};

} // namespace quavolin
