// SPDX-License-Identifier: GPL-3.0-or-later
#include "pickers/ContexFileChoiFileKinds.h"

#include <QObject>

#include <algorithm>

namespace quavolin {

using K = ContexFileChoiContTargFileType;

// A kind without patterns leaves the switch and returns an empty list. There is no default case,
// so a compiler that warns about unhandled enumerators can point out a kind added later.
QStringList ContexFileChoiFileKinds::listPatterns(K kind)
{
    switch (kind) {
    case K::AudioWAV:
        return {QStringLiteral("*.wav")};
    // Timed lyrics (".lrc") are text documents too, and the lyric import reads them.
    case K::TextOnlyTXT:
        return {QStringLiteral("*.txt"), QStringLiteral("*.lrc")};
    case K::Tex2DOnlyJPG:
        return {QStringLiteral("*.jpg")};
    case K::AudioWAVAndMP3:
        return {QStringLiteral("*.wav"), QStringLiteral("*.mp3")};
    case K::AudioWAVAndMP3AndOGG:
        return {QStringLiteral("*.wav"), QStringLiteral("*.mp3"), QStringLiteral("*.ogg")};
    case K::TextOnlyRTF:
    case K::TextTXTAndRTF:
        break;
    }
    return {};
}

ContexFileChoiFileKinds::DialogFilter ContexFileChoiFileKinds::dialogFilter(K kind)
{
    switch (kind) {
    case K::TextOnlyTXT:
        return {QStringLiteral("TXT Files"), {QStringLiteral(".txt"), QStringLiteral(".lrc")}};
    case K::Tex2DOnlyJPG:
        return {QStringLiteral("JPEG Files"), {QStringLiteral(".jpg")}};
    case K::AudioWAVAndMP3:
        return {QStringLiteral("Audio Files"), {QStringLiteral(".wav"), QStringLiteral(".mp3")}};
    case K::AudioWAVAndMP3AndOGG:
        return {QStringLiteral("Audio Files"),
                {QStringLiteral(".wav"), QStringLiteral(".mp3"), QStringLiteral(".ogg")}};
    case K::AudioWAV:
    case K::TextOnlyRTF:
    case K::TextTXTAndRTF:
        break;
    }
    return {};
}

QString ContexFileChoiFileKinds::rowIcon(K kind)
{
    switch (kind) {
    case K::AudioWAV:
    case K::AudioWAVAndMP3:
    case K::AudioWAVAndMP3AndOGG:
        return QStringLiteral("audio");
    case K::TextOnlyTXT:
        return QStringLiteral("text");
    case K::Tex2DOnlyJPG:
        return QStringLiteral("image");
    case K::TextOnlyRTF:
    case K::TextTXTAndRTF:
        break;
    }
    return {};
}

// Goes by the icon name, so kinds that share an icon share a heading: AudioWAVAndMP3 gives "audio"
// and thus "Choose an audio file", while TextOnlyRTF has no icon and falls through to "Choose a
// file". A changed name in rowIcon() must be changed here and in usualFolder() too.
QString ContexFileChoiFileKinds::heading(K kind)
{
    const QString icon = rowIcon(kind);
    if (icon == QLatin1String("audio"))
        return QObject::tr("Choose an audio file");
    if (icon == QLatin1String("text"))
        return QObject::tr("Choose a text document");
    if (icon == QLatin1String("image"))
        return QObject::tr("Choose a JPEG image");
    return QObject::tr("Choose a file");
}

QStringList ContexFileChoiFileKinds::excludedExtensions()
{
    return {QStringLiteral(".lnk"), QStringLiteral(".tmp"), QStringLiteral(".zip"), QStringLiteral(".rar"),
            QStringLiteral(".exe")};
}

bool ContexFileChoiFileKinds::isExcluded(const QString& path)
{
    const QStringList excluded = excludedExtensions();
    // Only the end of the path counts, dot included: "/a/Mix.ZIP" is excluded, "/a/mix.zip.wav"
    // and "/a/myzip" are not.
    return std::any_of(excluded.cbegin(), excluded.cend(), [&](const QString& extension) {
        return path.endsWith(extension, Qt::CaseInsensitive);
    });
}

QStandardPaths::StandardLocation ContexFileChoiFileKinds::usualFolder(K kind)
{
    const QString icon = rowIcon(kind);
    if (icon == QLatin1String("audio"))
        return QStandardPaths::MusicLocation;
    if (icon == QLatin1String("image"))
        return QStandardPaths::PicturesLocation;
    // Text kinds and kinds without an icon both end up here.
    return QStandardPaths::DocumentsLocation;
}

} // namespace quavolin
