// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace quavolin {

// The lyric lines in playing order; the current line is active, the lines that are neither
// current nor next to it are shown less opaque.
class TrackPlayLyricLineListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the track play screen")

public:
    enum Role
    {
        TextRole = Qt::UserRole + 1,
        IsActiveRole,
        ShouldBeLessOpaqueInactAnimRole
    };

    using QAbstractListModel::QAbstractListModel;

    void reset(const QStringList& texts);
    void setFlags(int line, bool isActive, bool shouldBeLessOpaqueInactAnim);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] bool isActive(int line) const { return m_lines[size_t(line)].isActive; }
    [[nodiscard]] bool shouldBeLessOpaqueInactAnim(int line) const
    {
        return m_lines[size_t(line)].shouldBeLessOpaqueInactAnim;
    }

private:
    struct Line
    {
        QString text;
        bool isActive = false;
        bool shouldBeLessOpaqueInactAnim = false;
    };
    std::vector<Line> m_lines;
};

} // namespace quavolin
