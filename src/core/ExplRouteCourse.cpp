// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ExplRouteCourse.h"

namespace quavolin {

// Steps through the numbered parts of one route at a time. Starting and stepping both go through
// ChanExplRouteActScrNum, which checks the part's range, while the table's callbacks supply the
// counts and learn of the finish.
ExplRouteCourse::ExplRouteCourse(Table table, QObject* parent) : QObject(parent), m_table(std::move(table)) {}

void ExplRouteCourse::StartExplRoute(int route)
{
    ChanExplRouteActScrNum(route, 1, false, true);
    setGenIsActive(true);
}

void ExplRouteCourse::ChanExplRouteActScrNum(int route, int numchoiinp, bool markcompinp, bool shoudisinp)
{
    // Compared at the end, so hiding one part and showing another emits a single signal with the
    // final values.
    const int shownRoute = m_route;
    const int shownPart = m_part;
    if (shoudisinp) {
        m_route = 0;
        m_part = 0;
    }
    if (route != 0 && numchoiinp >= 1 && numchoiinp <= m_table.partCount(route)) {
        m_route = route;
        m_part = numchoiinp;
    }
    if (m_route != shownRoute || m_part != shownPart)
        emit changed();
    if (!markcompinp)
        return;
    setGenIsActive(false);
    m_table.markCompleted(route);
}

void ExplRouteCourse::NextExplRoutePart()
{
    if (!m_genIsActive || m_part < 1)
        return;
    const int route = m_route;
    if (m_part < m_table.partCount(route)) {
        ChanExplRouteActScrNum(route, m_part + 1, false, false);
        return;
    }
    // With 3 parts, the press on part 3 lands here: the container hides, markCompleted runs, then
    // finished, and the part number stays 3.
    ChanExplRouteActScrNum(route, m_part, true, false);
    m_table.finished(route);
}

void ExplRouteCourse::setGenIsActive(bool active)
{
    if (m_genIsActive == active)
        return;
    m_genIsActive = active;
    emit changed();
}

} // namespace quavolin
