// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// In a namespace of its own so that QML can name the sections (ContWizardSect.Init).
namespace ContWizardSect {
Q_NAMESPACE
QML_NAMED_ELEMENT(ContWizardSect)

// The wizard's sections: one panel each, exactly one shown once the first transition has run.
enum class ContWizardUISectChoiType
{
    None,
    Init,
    CreaTrackOrSet,
    CreaTrackBasInf1,
    CreaTrackBasInf2,
    CreaTrackTransToPropEd,
    CreaSetMainInf,
    CreaSetExtInf,
    CreaSetTransToPropEd,
    FirstTimeUser,
    PreFTUReqRead
};
Q_ENUM_NS(ContWizardUISectChoiType)

} // namespace ContWizardSect

using ContWizardUISectChoiType = ContWizardSect::ContWizardUISectChoiType;

} // namespace quavolin
