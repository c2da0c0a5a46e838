// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/PickerReceivers.h"

#include <QObject>
#include <string>
#include <vector>

namespace quavolin::test {

using Strings = std::vector<std::string>;

// Stands in for both screens that take a picked track, and records what they got.
class QuickTrackLibReceiverStub : public QObject,
                                  public ContWizardFileChoiReceiver,
                                  public TrackLibPlayEdQuickTrackLibReceiver
{
public:
    // One string for each call, in order of arrival: the kind of call, then its arguments parted
    // by "|". Comparing the whole list checks number, order and content together.
    Strings calls;
    void CheckNewFilePathChoiForTrackCreaExists(const QString& p, const QString& n) override
    {
        // Both values go into one arg() call, so a "%2" inside a path is not taken for a
        // placeholder.
        calls.push_back(QStringLiteral("TrackCrea %1|%2").arg(p, n).toStdString());
    }
    void AddTrackFilePathToSetCreaPlaylist(ContWizardSetCreaTrackTypes kind, const QString& p,
                                           const QString& n, bool closePopup) override
    {
        // A kind other than FilePath is written as "?", so it shows up as a mismatch in the
        // comparison.
        calls.push_back(QStringLiteral("SetCrea %1|%2|%3|%4")
                            .arg(kind == ContWizardSetCreaTrackTypes::FilePath ? "FilePath" : "?", p, n,
                                 closePopup ? "close" : "keep")
                            .toStdString());
    }
    void SubmitNewPendTrackListEntFromTrackLib(const QString& p) override
    {
        calls.push_back(QStringLiteral("PlayEd %1").arg(p).toStdString());
    }
};

} // namespace quavolin::test
