// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FolderChoiQuickDialog.h"

#include "core/CoreLog.h"

namespace quavolin {

void FolderChoiQuickDialog::Open(const Request& request, Done done)
{
    m_request = request;
    m_answer.expect(std::move(done));
    emit requestChanged();
    emit openRequested();
}

void FolderChoiQuickDialog::Close()
{
    if (m_answer.drop())
        emit closeRequested();
}

void FolderChoiQuickDialog::accept(const QUrl& picked)
{
    // Library paths are local paths; a platform address (a "content:" tree) names none.
    if (!picked.isEmpty() && !picked.isLocalFile())
        qCWarning(lcCore) << "the folder dialog gave" << picked << "which is no local folder";
    m_answer.give(picked.isLocalFile() ? std::optional(picked.toLocalFile()) : std::nullopt);
}

void FolderChoiQuickDialog::reject()
{
    m_answer.give(std::nullopt);
}

} // namespace quavolin
