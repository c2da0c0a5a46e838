// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/OutputDeviceNotice.h"

#include "core/NoticeController.h"

namespace quavolin {

// Turns each reported device change into one notice. The notice controller is held by reference,
// so it must live for as long as changes are reported here.
OutputDeviceNotice::OutputDeviceNotice(NoticeController& notice, QObject* parent)
    : QObject(parent), m_notice(notice)
{
}

void OutputDeviceNotice::outputDeviceChanged(const QString& name)
{
    if (name.isEmpty()) {
        m_notice.show(tr("No audio output"), tr("No audio output: time goes on silently"));
        return;
    }
    m_notice.show(tr("Audio output changed"), tr("The sound now plays through \"%1\".").arg(name));
}

} // namespace quavolin
