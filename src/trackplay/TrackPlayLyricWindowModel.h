// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// The lyric lines from `firstLine` to `lastLine`, each with its place in the whole song
// (`lineIndex`): the lines a view can show now. A song has thousands of lines, and a view that
// made an item for each would take a long time to open and to move them all every frame.
class TrackPlayLyricWindowModel : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* lines READ sourceModel WRITE setLines NOTIFY linesChanged)
    Q_PROPERTY(int firstLine READ firstLine WRITE setFirstLine NOTIFY rangeChanged)
    Q_PROPERTY(int lastLine READ lastLine WRITE setLastLine NOTIFY rangeChanged)

public:
    // After the lines' own roles.
    static constexpr int LineIndexRole = Qt::UserRole + 100;

    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setLines(QAbstractItemModel* lines);
    [[nodiscard]] int firstLine() const { return m_first; }
    void setFirstLine(int line) { setRange(line, m_last); }
    [[nodiscard]] int lastLine() const { return m_last; }
    void setLastLine(int line) { setRange(m_first, line); }
    // Both ends included; none when last < first.
    void setRange(int first, int last);

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void linesChanged();
    void rangeChanged();

protected:
    [[nodiscard]] bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int m_first = 0;
    int m_last = -1;
};

} // namespace quavolin
