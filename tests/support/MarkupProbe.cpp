// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MarkupProbe.h"

#include <QQuickItem>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

namespace quavolin::test {

namespace {

// Checks from two sides whether text is rendered as markup: a local server counts the connections
// an image tag would cause, and a walk over the item tree gathers texts holding a "<" with their
// format. The walk follows child items and not QObject children, which is how it reaches list
// delegates.
void collect(QQuickItem* item, QList<MarkupProbe::ShownText>& into)
{
    if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit")) {
        const QString text = item->property("text").toString();
        if (text.contains(QLatin1Char('<')))
            into.append({item->objectName(), text, item->property("textFormat").toInt()});
    }
    for (QQuickItem* child : item->childItems())
        collect(child, into);
}

} // namespace

MarkupProbe::MarkupProbe()
{
    EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost)) << m_server.errorString().toStdString();
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        // The connection itself is the proof, so it is closed without an answer.
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            ++m_connections;
            socket->close();
            socket->deleteLater();
        }
    });
}

QString MarkupProbe::image() const
{
    return QStringLiteral("<img src=\"http://127.0.0.1:%1/x.png\">").arg(m_server.serverPort());
}

QString MarkupProbe::imageWithoutSlashes() const
{
    return QStringLiteral("<img src=\"http:&#47;&#47;127.0.0.1:%1&#47;x.png\">").arg(m_server.serverPort());
}

int MarkupProbe::connections(int waitMs)
{
    // The server runs on this thread's event loop, so connections are counted only while events
    // are processed. The count runs from construction and is not reset between calls.
    QTest::qWait(waitMs);
    return m_connections;
}

QList<MarkupProbe::ShownText> MarkupProbe::textsWithMarkup(QQuickItem* root)
{
    QList<ShownText> found;
    if (root)
        collect(root, found);
    return found;
}

} // namespace quavolin::test
