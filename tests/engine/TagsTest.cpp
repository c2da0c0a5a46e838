// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Tags.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace quavolin;

namespace {

// Collects the warnings logged while it lives.
class WarningCapture
{
public:
    // The handler is a plain function pointer with no room for an instance, so the messages go to
    // a static list. Clearing it here gives a fresh count, but also means captures can't be
    // nested: an inner one would wipe what the outer had gathered.
    WarningCapture()
    {
        s_warnings.clear();
        m_previous = qInstallMessageHandler(&record);
    }
    // Hands messages back to the handler found at construction, so captures have to end in the
    // reverse order of their start.
    ~WarningCapture() { qInstallMessageHandler(m_previous); }
    [[nodiscard]] const QStringList& warnings() const { return s_warnings; }

private:
    static void record(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // Messages of other severities are dropped, not passed on to the previous handler.
        if (type == QtWarningMsg)
            s_warnings << message;
    }
    static inline QStringList s_warnings;
    QtMessageHandler m_previous;
};

class TagsTest : public ::testing::Test
{
protected:
    Tags tags;
    // Declared after the registry and so destroyed before it: objects still registered at the end
    // of a test die while the registry is alive.
    QObject a, b;
    QTimer timer;
};

TEST_F(TagsTest, KeepsRegistrationOrderPerTag)
{
    tags.add("CurrActX", &b);
    tags.add("CurrActX", &a);
    // Adding b, a, b must give {b, a}, neither a second entry for b nor a move to the end.
    tags.add("CurrActX", &b); // already there: keeps its place
    tags.add("CurrActY", &a);

    EXPECT_EQ(tags.all("CurrActX"), QList<QObject*>({&b, &a}));
    EXPECT_EQ(tags.first("CurrActX"), &b);
    EXPECT_EQ(tags.first("CurrActY"), &a);

    tags.remove("CurrActX", &b);
    EXPECT_EQ(tags.first("CurrActX"), &a);
    tags.remove("CurrActX", &a);
    EXPECT_EQ(tags.first("CurrActY"), &a); // still under its other tag
    EXPECT_TRUE(tags.all("CurrActX").isEmpty());
}

TEST_F(TagsTest, FindCastsTheFirstObjectToTheAskedType)
{
    tags.add("CurrActTimer", &timer);
    tags.add("CurrActPlain", &a);
    tags.add("CurrActPlain", &timer);

    EXPECT_EQ(tags.find<QTimer>("CurrActTimer"), &timer);
    EXPECT_EQ(tags.find<QObject>("CurrActTimer"), &timer);
    WarningCapture capture;
    // Only the first object counts. It is a plain QObject, so the cast fails with null and a
    // warning, although a QTimer stands second under the same tag.
    EXPECT_EQ(tags.find<QTimer>("CurrActPlain"), nullptr);
    ASSERT_EQ(capture.warnings().size(), 1);
    EXPECT_TRUE(capture.warnings().front().contains("CurrActPlain"));
}

TEST_F(TagsTest, AnObjectLeavesEveryTagWhenDestroyed)
{
    auto doomed = std::make_unique<QObject>();
    tags.add("CurrActX", doomed.get());
    tags.add("CurrActX", &a);
    tags.add("CurrActOnlyDoomed", doomed.get());
    doomed.reset();

    EXPECT_EQ(tags.all("CurrActX"), QList<QObject*>({&a}));
    WarningCapture capture;
    // A tag emptied by a destruction answers like one that was never registered: null and one
    // warning.
    EXPECT_EQ(tags.first("CurrActOnlyDoomed"), nullptr);
    EXPECT_EQ(capture.warnings().size(), 1);
}

TEST_F(TagsTest, LookingUpANameNobodyRegisteredIsTolerated)
{
    WarningCapture capture;
    EXPECT_EQ(tags.first("CurrActNotBuiltYet"), nullptr);
    EXPECT_EQ(tags.find<QTimer>("CurrActNotBuiltYet"), nullptr);
    EXPECT_TRUE(tags.all("CurrActNotBuiltYet").isEmpty());
    tags.remove("CurrActNotBuiltYet", &a);
    tags.add("CurrActNull", nullptr);
    EXPECT_EQ(tags.first("CurrActNull"), nullptr);
    // The six calls above give four warnings in total, so one that turns silent or starts to warn
    // shows up here.
    ASSERT_EQ(capture.warnings().size(), 4);
    EXPECT_TRUE(capture.warnings().front().contains("CurrActNotBuiltYet"));
}

TEST(TagsLifetimeTest, ObjectsMayOutliveTheRegistry)
{
    QObject survivor;
    auto removed = std::make_unique<QObject>();
    {
        Tags tags;
        tags.add("CurrActX", &survivor);
        tags.add("CurrActX", removed.get());
        // Covers both ways out: this object is unregistered before the registry dies, while the
        // survivor is still registered at that moment.
        tags.remove("CurrActX", removed.get());
    }
    removed.reset(); // neither destruction may reach the registry any more
}

} // namespace
