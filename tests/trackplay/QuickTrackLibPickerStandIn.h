// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace quavolin::test {

// Stands in for the quick library picker: open, and counting how often it is cancelled.
class QuickTrackLibPickerStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isCurrActive MEMBER isCurrActive)
public:
    bool isCurrActive = true;
    int cancels = 0;
    Q_INVOKABLE void CancelQuickTrackLib();
};

} // namespace quavolin::test
