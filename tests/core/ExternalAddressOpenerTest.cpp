// SPDX-License-Identifier: GPL-3.0-or-later
// Addresses the app opens in the operating system: opened where the platform can, else shown
// in a notice whose "Copy address" puts the address on the clipboard and leaves the notice up.
#include "core/ExternalAddressOpener.h"
#include "core/GlobalStatics.h"
#include "core/NoticeController.h"
#include "support/ConfigurablePlatform.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

struct AddressCase
{
    const char* name;
    const char* address;
    const char* title;
    // What is shown and copied: the e-mail address without its "mailto:".
    const char* shown;
};

class ExternalAddress : public ::testing::TestWithParam<AddressCase>
{
protected:
    ExternalAddress() { GlobalStatics::targNoticeController = &notice; }
    ~ExternalAddress() override { GlobalStatics::targNoticeController = nullptr; }

    ConfigurablePlatform platform;
    NoticeController notice;
};

TEST_P(ExternalAddress, OpensWhereItCanAndIsShownWithACopyButtonWhereItCannot)
{
    const AddressCase& c = GetParam();
    const QString address = QString::fromLatin1(c.address);
    EXPECT_TRUE(ExternalAddressOpener::Open(&platform, address));
    EXPECT_EQ(platform.openedUrls, QStringList{address});
    EXPECT_FALSE(notice.isActive()) << "nothing to tell when it opened";

    platform.openUrlSucceeds = false;
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    EXPECT_FALSE(ExternalAddressOpener::Open(&platform, address));
    ASSERT_TRUE(notice.isActive());
    EXPECT_EQ(notice.title(), QString::fromLatin1(c.title));
    EXPECT_TRUE(notice.text().contains(QString::fromLatin1(c.shown))) << notice.text().toStdString();
    EXPECT_EQ(notice.actionLabel(), "Copy address");
    notice.runAction();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(c.shown));
    EXPECT_TRUE(notice.isActive()) << "the user may still want to read it";
    notice.dismiss();
    EXPECT_FALSE(notice.isActive());

    // Without a platform at all, as before start-up has made one.
    EXPECT_FALSE(ExternalAddressOpener::Open(nullptr, address));
    EXPECT_TRUE(notice.isActive());
}

INSTANTIATE_TEST_SUITE_P(Core, ExternalAddress,
                         ::testing::Values(AddressCase{"WebPage", "https://example.org/terms",
                                                       "This page could not be opened",
                                                       "https://example.org/terms"},
                                           AddressCase{"EMail", "mailto:help@example.org",
                                                       "No e-mail app could be opened", "help@example.org"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
