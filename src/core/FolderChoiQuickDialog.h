// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FolderChoiDialog.h"

#include <QObject>
#include <QUrl>

namespace quavolin {

// The FolderDialog of Qt Quick Dialogs, hosted by the overlay: it shows this request when
// asked to open and reports how the user closed it.
class FolderChoiQuickDialog : public QObject, public FolderChoiDialog
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY requestChanged)
    Q_PROPERTY(QString acceptLabel READ acceptLabel NOTIFY requestChanged)
    Q_PROPERTY(QUrl currentFolder READ currentFolder NOTIFY requestChanged)

public:
    using QObject::QObject;

    void Open(const Request& request, Done done) override;
    void Close() override;

    // The view's answers: the folder picked, or the user's cancel.
    Q_INVOKABLE void accept(const QUrl& picked);
    Q_INVOKABLE void reject();

    [[nodiscard]] QString title() const { return m_request.title; }
    [[nodiscard]] QString acceptLabel() const { return m_request.acceptLabel; }
    [[nodiscard]] QUrl currentFolder() const { return QUrl::fromLocalFile(m_request.initialFolder); }

signals:
    void requestChanged();
    void openRequested();
    void closeRequested();

private:
    Request m_request;
    DialogAnswer<QString> m_answer;
};

} // namespace quavolin
