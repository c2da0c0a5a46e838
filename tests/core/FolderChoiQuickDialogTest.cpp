// SPDX-License-Identifier: GPL-3.0-or-later
// The folder dialog's bridge: what each way of closing the dialog answers, and to which request.
#include "core/FolderChoiQuickDialog.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

TEST(FolderChoiQuickDialog, AnswersTheNewestRequestOnceWithALocalFolderOrNothing)
{
    FolderChoiQuickDialog dialog;
    QSignalSpy opened(&dialog, &FolderChoiQuickDialog::openRequested);
    QSignalSpy closed(&dialog, &FolderChoiQuickDialog::closeRequested);
    QStringList answers;
    // The tag goes in front of the answer, which shows whose callback ran; "-" stands for an
    // answer without a folder.
    const auto request = [&](const QString& tag) {
        dialog.Open(
            {QStringLiteral("Where?"), QStringLiteral("Use this folder"), QStringLiteral("/media")},
            [&answers, tag](const std::optional<QString>& p) { answers << tag + ' ' + p.value_or("-"); });
    };

    request("1");
    // Replaces request 1, which gets no answer at all, not even a cancel.
    request("2");
    EXPECT_EQ(opened.count(), 2);
    EXPECT_EQ(dialog.currentFolder(), QUrl::fromLocalFile("/media"));
    dialog.accept(QUrl::fromLocalFile("/media/usb/Music"));
    // Request 2 was used up by the accept, so this adds nothing.
    dialog.reject();
    request("3");
    dialog.accept(
        QUrl(QStringLiteral("content://com.android.externalstorage.documents/tree/primary%3AMusic")));
    request("4");
    // Withdraws request 4, so the late accept finds nobody to answer.
    dialog.Close();
    dialog.accept(QUrl::fromLocalFile("/late"));
    EXPECT_EQ(answers, (QStringList{"2 /media/usb/Music", "3 -"})) << "a platform address names no folder";
    // Accepting, rejecting and replacing a request do not ask the dialog to close; the one signal
    // comes from Close().
    EXPECT_EQ(closed.count(), 1);
}

} // namespace
