// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NoticeController.h"

#include "core/CoreLog.h"

namespace quavolin {

void NoticeController::show(const QString& title, const QString& text)
{
    qCInfo(lcCore) << "notice:" << title << "-" << text;
    m_active = true;
    m_title = title;
    m_text = text;
    emit changed();
}

void NoticeController::dismiss()
{
    if (!m_active)
        return;
    m_active = false;
    emit changed();
    emit dismissed();
}

} // namespace quavolin
