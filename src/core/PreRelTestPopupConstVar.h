// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace quavolin {

// The mark that stays on screen in a pre-release test build once the tester has confirmed
// the start-up popup: drawn at `scale`, 0 (not drawn) until start-up sets it to 1.
class PreRelTestPopupConstVar : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double scale READ scale NOTIFY scaleChanged)

public:
    using QObject::QObject;

    [[nodiscard]] static QString tag() { return QStringLiteral("CurrActPreRelTestPopupConstVar"); }

    [[nodiscard]] double scale() const { return m_scale; }
    void setScale(double scale);

signals:
    void scaleChanged();

private:
    double m_scale = 0.0;
};

} // namespace quavolin
