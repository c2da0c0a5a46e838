// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// In a namespace of its own so that QML can name the tabs (TrackLibPlaylistEdSect.TrackList).
namespace TrackLibPlaylistEdSect {
Q_NAMESPACE
QML_NAMED_ELEMENT(TrackLibPlaylistEdSect)

// The editor's two tabs.
enum class TrackLibPlaylistEdUISectChoiType
{
    Description = 0,
    TrackList = 1
};
Q_ENUM_NS(TrackLibPlaylistEdUISectChoiType)

} // namespace TrackLibPlaylistEdSect

using TrackLibPlaylistEdUISectChoiType = TrackLibPlaylistEdSect::TrackLibPlaylistEdUISectChoiType;

} // namespace quavolin
