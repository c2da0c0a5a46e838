// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QTcpServer>

class QQuickItem;

namespace quavolin::test {

// Proof that a screen shows what comes from files as plain text: texts to put into a fixture
// that would fetch an image from a local server or turn bold if they were read as markup, the
// server that counts who asks for the image, and a walk over every text item of a screen.
class MarkupProbe
{
public:
    // Listens on 127.0.0.1, on a port the system picks.
    MarkupProbe();

    // <img src="http://127.0.0.1:PORT/x.png">
    [[nodiscard]] QString image() const;
    // The same image with the address's slashes written as character references, for texts
    // that become file names (a setlist's name, an audio file's name).
    [[nodiscard]] QString imageWithoutSlashes() const;
    [[nodiscard]] static QString bold() { return QStringLiteral("<b>bold</b>"); }

    // The connections the server has taken, once `waitMs` of events have passed.
    [[nodiscard]] int connections(int waitMs);

    struct ShownText
    {
        QString objectName;
        QString text;
        // Qt::TextFormat: the item's textFormat.
        int textFormat;
    };
    // Every text item under `root` that can render markup (Text, TextEdit and what derives
    // from them, list delegates included, shown or not) whose text holds a "<".
    [[nodiscard]] static QList<ShownText> textsWithMarkup(QQuickItem* root);

private:
    QTcpServer m_server;
    int m_connections = 0;
};

} // namespace quavolin::test
