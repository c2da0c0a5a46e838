// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AudioFileAdmission.h"

#include "core/CoreLog.h"
#include "core/GlobalStatics.h"
#include "core/NoticeController.h"
#include "engine/AudioFileReader.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quavolin {

// Tries to open the file as audio and returns the outcome. On refusal the reader's error goes to
// the log, while the user's notice gives just the file name without its folder. With no notice
// controller the file is still refused, and the log entry is the sole trace.
bool AudioFileAdmission::AdmitOrTell(const QString& path)
{
    QString error;
    if (AudioFileReader::canOpenAsAudio(path, &error))
        return true;
    qCWarning(lcCore).noquote() << "refused as a track:" << error;
    if (NoticeController* notice = GlobalStatics::targNoticeController)
        notice->show(QCoreApplication::translate("AudioFileAdmission", "This file cannot be added"),
                     QCoreApplication::translate(
                         "AudioFileAdmission", "\u201C%1\u201D does not open as audio: it may be damaged or "
                                               "another kind of file. Choose a WAV, MP3 or Ogg file.")
                         .arg(QFileInfo(path).fileName()));
    return false;
}

} // namespace quavolin
