// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pickers/ContexFileChoiDialog.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// The ready-made dialog of Qt Quick Dialogs: the file chooser's panel hosts a FileDialog that
// shows this request and reports how the user closed it. On platforms whose dialog is native
// the answer may be an address with no local path; the chooser then falls back to its list.
class ContexFileChoiQuickDialog : public QObject, public ContexFileChoiDialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the app")
    Q_PROPERTY(QString title READ title NOTIFY requestChanged)
    Q_PROPERTY(QString acceptLabel READ acceptLabel NOTIFY requestChanged)
    // In the dialog's form, "Audio Files (*.wav *.WAV *.mp3 *.MP3)"; empty: every file is shown.
    Q_PROPERTY(QStringList nameFilters READ nameFilters NOTIFY requestChanged)
    Q_PROPERTY(QUrl currentFolder READ currentFolder NOTIFY requestChanged)

public:
    using QObject::QObject;

    void Open(const Request& request, Done done) override;
    void Close() override;
    [[nodiscard]] QObject* viewState() override { return this; }

    // The view's answers: the picked file, or the user's cancel.
    Q_INVOKABLE void accept(const QUrl& picked);
    Q_INVOKABLE void reject();

    [[nodiscard]] QString title() const { return m_request.title; }
    [[nodiscard]] QString acceptLabel() const { return m_request.acceptLabel; }
    [[nodiscard]] QStringList nameFilters() const;
    [[nodiscard]] QUrl currentFolder() const { return QUrl::fromLocalFile(m_request.initialFolder); }
    [[nodiscard]] bool isOpen() const { return m_answer.isExpected(); }

signals:
    void requestChanged();
    // The view opens its dialog with the request shown now, or takes it away.
    void openRequested();
    void closeRequested();

private:
    void finish(const std::optional<QString>& picked);

    Request m_request;
    DialogAnswer<QString> m_answer;
};

} // namespace quavolin
