// SPDX-License-Identifier: GPL-3.0-or-later
#include "trackplay/TrackPlayTimelineLabelLayout.h"

#include "trackplay/TrackPlayTimelineLabelRules.h"

#include <QFontMetricsF>
#include <QRectF>
#include <cmath>

namespace quavolin {

using Rules = TrackPlayTimelineLabelRules;

void TrackPlayTimelineLabelLayout::setMarkers(TrackPlayTimelineMarkerListModel* markers)
{
    if (markers == m_markers)
        return;
    if (m_markers)
        disconnect(m_markers, nullptr, this, nullptr);
    m_markers = markers;
    if (markers) {
        connect(markers, &QAbstractItemModel::modelReset, this, &TrackPlayTimelineLabelLayout::update);
        connect(markers, &QAbstractItemModel::dataChanged, this, &TrackPlayTimelineLabelLayout::update);
    }
    emit markersChanged();
    update();
}

void TrackPlayTimelineLabelLayout::setFont(const QFont& font)
{
    if (font == m_font)
        return;
    m_font = font;
    emit inputsChanged();
    update();
}

void TrackPlayTimelineLabelLayout::setInput(double& field, double value)
{
    if (field == value)
        return;
    field = value;
    emit inputsChanged();
    update();
}

void TrackPlayTimelineLabelLayout::update()
{
    using Kind = TrackPlayTimelineMarkerListModel::Kind;
    const int count = m_markers ? m_markers->rowCount() : 0;
    const QFontMetricsF metrics(m_font);
    // Only an event with a note has a label; the others take no room.
    std::vector<Rules::Label> labels;
    std::vector<int> markerOf;
    for (int i = 0; i < count; ++i) {
        const auto& m = m_markers->marker(i);
        if (m.noteText.isEmpty() || m.kind == Kind::OneShotLandmark || m.kind == Kind::RegionLandmark)
            continue;
        const double width = std::ceil(metrics.horizontalAdvance(m.noteText)) + m_padding;
        labels.push_back({m_timelineWidth * m.startFraction, std::min(width, m_maxWidth), m.isActive});
        markerOf.push_back(i);
    }
    const auto placed = Rules::place(labels, m_timelineWidth, {m_gap, m_minWidth});
    QVariantList placements(count, QRectF());
    for (size_t k = 0; k < placed.size(); ++k) {
        if (placed[k].isShown)
            placements[markerOf[k]] = QRectF(placed[k].x, 0.0, placed[k].width, 0.0);
    }
    if (placements == m_placements)
        return;
    m_placements = placements;
    emit placementsChanged();
}

} // namespace quavolin
