// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/PickerReceivers.h"

#include <QObject>
#include <QStringList>
#include <ostream>

// Lets GoogleTest print Qt strings as text and logs what a file picker delivers to a screen.
// GoogleTest finds each PrintTo through the argument's namespace, so both stand where Qt declares
// its types. The stub turns each delivery into one line of text and appends it to a single list,
// so a test can compare targets, arguments and order at once.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']';
}
QT_END_NAMESPACE

namespace quavolin::test {

// Stands in for every screen that takes a chosen file, and records what it got.
class ContexFileChoiReceiverStub : public QObject,
                                   public TrackLibFileChoiReceiver,
                                   public TrackPlayConfEdFileChoiReceiver,
                                   public ContWizardFileChoiReceiver,
                                   public TrackLibPlayEdFileChoiReceiver
{
public:
    QStringList calls;
    void SubmitNewPendingTrackFromPath(const QString& p, const QString& n, bool sub) override
    {
        // The bool prints as 1 or 0, for example "SubmitNewPendingTrackFromPath /m/a.wav|a|1".
        calls << QStringLiteral("SubmitNewPendingTrackFromPath %1|%2|%3").arg(p, n).arg(sub);
    }
    void SetFileBasedPendLyrFilePath(const QString& p) override { calls << "Lyrics " + p; }
    void SetTargTracLibMainThumbFilePathProp(const QString& p) override { calls << "Main " + p; }
    void SetTargTracLibBackThumbFilePathProp(const QString& p) override { calls << "Back " + p; }
    void CheckNewFilePathChoiForTrackCreaExists(const QString& p, const QString& n) override
    {
        calls << QStringLiteral("TrackCrea %1|%2").arg(p, n);
    }
    void AddTrackFilePathToSetCreaPlaylist(ContWizardSetCreaTrackTypes kind, const QString& p,
                                           const QString& n, bool closePopup) override
    {
        // Each arg call fills the lowest placeholders left, so the order must stay kind, path and
        // name, closePopup. The first field is 1 for FilePath and 0 for another kind.
        calls << QStringLiteral("SetCrea %1|%2|%3|%4")
                     .arg(kind == ContWizardSetCreaTrackTypes::FilePath)
                     .arg(p, n)
                     .arg(closePopup);
    }
};

} // namespace quavolin::test
