// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace quavolin {

// The library index: entry i is (entTypes[i], trackTypeFileLocs[i], playlistTypeNames[i]),
// in library order. A track is named by its audio path, a playlist by its name.
struct StoredTrackLibRuntimeRep
{
    QStringList entTypes;
    QStringList trackTypeFileLocs;
    QStringList playlistTypeNames;

    static QString trackKind() { return QStringLiteral("Track"); }
    static QString playlistKind() { return QStringLiteral("Playlist"); }

    [[nodiscard]] qsizetype size() const { return entTypes.size(); }

    void append(const QString& kind, const QString& path, const QString& name)
    {
        entTypes.append(kind);
        trackTypeFileLocs.append(path);
        playlistTypeNames.append(name);
    }
    void appendTrack(const QString& path) { append(trackKind(), path, QStringLiteral("")); }
    void appendPlaylist(const QString& name) { append(playlistKind(), QStringLiteral(""), name); }

    // The entries for which keep(i) is true, in order.
    template <typename Pred> [[nodiscard]] StoredTrackLibRuntimeRep filtered(Pred keep) const
    {
        StoredTrackLibRuntimeRep out;
        for (qsizetype i = 0; i < size(); ++i) {
            if (keep(i))
                out.append(entTypes[i], trackTypeFileLocs[i], playlistTypeNames[i]);
        }
        return out;
    }

    bool operator==(const StoredTrackLibRuntimeRep&) const = default;
};

} // namespace quavolin
