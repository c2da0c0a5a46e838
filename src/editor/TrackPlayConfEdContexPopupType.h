// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

namespace TrackPlayConfEdPopup {
// Q_NAMESPACE gives the namespace the meta-object that Q_ENUM_NS below needs to register the enum,
// and the named element lets QML read the values as TrackPlayConfEdPopup members. C++ code can use
// the shorter alias declared after the namespace.
Q_NAMESPACE
QML_NAMED_ELEMENT(TrackPlayConfEdPopup)

// Values are fixed: Nothing sits between the two time notifications.
enum class TrackPlayConfEdContexPopupType
{
    AddNewTimEv = 0,
    EditTimEv = 1,
    AddNewLyric = 2,
    ColPickForEditTimEv = 3,
    AddNewLyricIndLine = 4,
    AddNewLyricFromDoc = 5,
    RemTrackConf = 6,
    BackWithoutSaveConf = 7,
    EditLyric = 8,
    EditName = 9,
    EditBPM = 10,
    EditKey = 11,
    EditTags = 12,
    AddNewChord = 13,
    EditChord = 14,
    TimeOverlapNotif = 15,
    TimeEndsBeforeNotif = 16,
    Nothing = 17,
    TimeOverlapAndEndsBeforeNotif = 18
};
Q_ENUM_NS(TrackPlayConfEdContexPopupType)

} // namespace TrackPlayConfEdPopup

using TrackPlayConfEdContexPopupType = TrackPlayConfEdPopup::TrackPlayConfEdContexPopupType;

} // namespace quavolin
