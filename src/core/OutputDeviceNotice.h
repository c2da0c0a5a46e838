// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace quavolin {

class NoticeController;

// Tells the performer which device the sound now comes out of once the output has moved (an
// interface unplugged, the system's default changed), or that time goes on without sound.
class OutputDeviceNotice : public QObject
{
    Q_OBJECT
public:
    explicit OutputDeviceNotice(NoticeController& notice, QObject* parent = nullptr);

    // `name` of the device now used; empty when none is left.
    void outputDeviceChanged(const QString& name);

private:
    NoticeController& m_notice;
};

} // namespace quavolin
