// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

namespace quavolin {

// What every screen's explanation routes share: one tutorial container ("genIsActive") and the
// part of one route in view, stepped by the next buttons. Routes are numbered by the screen,
// 0 being none; the screen says how many parts each has, records a finished route and says
// what follows it.
class ExplRouteCourse : public QObject
{
    Q_OBJECT
    // The tutorial container ("genIsActive").
    Q_PROPERTY(bool genIsActive READ genIsActive NOTIFY changed)
    Q_PROPERTY(int route READ routeId NOTIFY changed)
    // The part in view, from 1; 0 while every part is hidden.
    Q_PROPERTY(int part READ part NOTIFY changed)
    Q_PROPERTY(int partCount READ partCount NOTIFY changed)

public:
    struct Table
    {
        std::function<int(int route)> partCount;
        std::function<void(int route)> markCompleted;
        // Runs once a route is finished by its last next button.
        std::function<void(int route)> finished;
    };

    explicit ExplRouteCourse(Table table, QObject* parent = nullptr);

    // Hides every part, shows the route's first and the container.
    void StartExplRoute(int route);
    // Hides every part first with `shoudisinp`, shows part `numchoiinp` of `route` (a number the
    // route lacks changes nothing) and finishes the route with `markcompinp`: the container
    // hides and the route is recorded.
    void ChanExplRouteActScrNum(int route, int numchoiinp, bool markcompinp, bool shoudisinp);
    // The next button of the part in view: shows the next part, or finishes the route on the last.
    Q_INVOKABLE void NextExplRoutePart();

    [[nodiscard]] bool genIsActive() const { return m_genIsActive; }
    [[nodiscard]] int routeId() const { return m_route; }
    [[nodiscard]] int part() const { return m_part; }
    [[nodiscard]] int partCount() const { return m_route == 0 ? 0 : m_table.partCount(m_route); }

signals:
    void changed();

private:
    void setGenIsActive(bool active);

    Table m_table;
    bool m_genIsActive = false;
    int m_route = 0;
    int m_part = 0;
};

} // namespace quavolin
