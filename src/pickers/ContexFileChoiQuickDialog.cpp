// SPDX-License-Identifier: GPL-3.0-or-later
#include "pickers/ContexFileChoiQuickDialog.h"

#include "pickers/PickersLog.h"

namespace quavolin {

void ContexFileChoiQuickDialog::Open(const Request& request, Done done)
{
    m_request = request;
    m_answer.expect(std::move(done));
    emit requestChanged();
    emit openRequested();
}

void ContexFileChoiQuickDialog::Close()
{
    if (m_answer.drop())
        emit closeRequested();
}

QStringList ContexFileChoiQuickDialog::nameFilters() const
{
    if (m_request.filterName.isEmpty())
        return {};
    // The dialog's filters are case-sensitive on some platforms, so each extension goes in both
    // cases: a camera's "IMG_1234.JPG" is as much a JPEG as "cover.jpg". Character classes
    // ("*.[jJ][pP][gG]") would catch mixed case too, but native dialogs do not all read them.
    QStringList patterns;
    for (const QString& extension : m_request.filterExtensions) {
        patterns << QLatin1Char('*') + extension.toLower();
        if (extension.toUpper() != extension.toLower())
            patterns << QLatin1Char('*') + extension.toUpper();
    }
    return {QStringLiteral("%1 (%2)").arg(m_request.filterName, patterns.join(QLatin1Char(' ')))};
}

void ContexFileChoiQuickDialog::accept(const QUrl& picked)
{
    // A confirmation without a file picks nothing. Tracks are known by their local path; any
    // other address is passed on for the chooser to judge.
    if (picked.isEmpty())
        finish(std::nullopt);
    else
        finish(picked.isLocalFile() ? picked.toLocalFile() : picked.toString());
}

void ContexFileChoiQuickDialog::reject()
{
    finish(std::nullopt);
}

void ContexFileChoiQuickDialog::finish(const std::optional<QString>& picked)
{
    if (!m_answer.give(picked))
        qCInfo(lcPickers) << "the file dialog answered a request that is over";
}

} // namespace quavolin
