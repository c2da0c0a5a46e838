// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/OutputDeviceNotice.h"
#include "core/NoticeController.h"

#include <gtest/gtest.h>

using namespace quavolin;

// Checks the notices raised by outputDeviceChanged: a device name appears in the text with its
// angle brackets unaltered, an empty name means silent output, and a second change queues behind
// the first until that is dismissed.
TEST(OutputDeviceNoticeTest, NamesTheDeviceNowUsedOrSaysTimeGoesOnSilently)
{
    NoticeController notice;
    OutputDeviceNotice devices(notice);
    devices.outputDeviceChanged(QStringLiteral("USB Interface <2>"));
    EXPECT_TRUE(notice.isActive());
    EXPECT_EQ(notice.text(), QStringLiteral("The sound now plays through \"USB Interface <2>\"."));

    devices.outputDeviceChanged(QString());
    notice.dismiss();
    EXPECT_EQ(notice.title(), QStringLiteral("No audio output")) << "the next change waits its turn";
    EXPECT_EQ(notice.text(), QStringLiteral("No audio output: time goes on silently"));
}
