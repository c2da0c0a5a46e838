// SPDX-License-Identifier: GPL-3.0-or-later
#include "trackplay/TrackPlayTimelineLabelLayout.h"

#include "trackplay/TrackPlayTimelineLabelRules.h"

#include <QFontMetricsF>
#include <QRectF>
#include <cmath>
#include <utility>

namespace quavolin {

using Rules = TrackPlayTimelineLabelRules;

// Swaps the source model. Places and widths are indexed by marker row, so both are dropped before
// the new rows can be asked for.
void TrackPlayTimelineLabelLayout::setMarkers(TrackPlayTimelineMarkerListModel* markers)
{
    if (markers == m_markers)
        return;
    if (m_markers)
        disconnect(m_markers, nullptr, this, nullptr);
    m_markers = markers;
    m_places.clear();
    m_textWidths.clear();
    setSourceModel(markers);
    if (markers) {
        // The old places go with the old rows; the new rows are laid out once the reset this
        // model passes on is over.
        connect(markers, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
            m_places.clear();
            m_textWidths.clear();
        });
        // Connected after setSourceModel(), so it runs after the proxy's own handler of the same
        // signal: Qt calls slots in the order they were connected.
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
    // Empty widths make update() measure every text again.
    m_textWidths.clear();
    emit inputsChanged();
    update();
}

// Shared by the numeric inputs. Measured widths stay valid, since padding and the maximum are
// applied later, in update().
void TrackPlayTimelineLabelLayout::setInput(double& field, double value)
{
    if (field == value)
        return;
    field = value;
    emit inputsChanged();
    update();
}

// Works out every label's place afresh from the current inputs, then announces just the rows whose
// place differs from the last run.
void TrackPlayTimelineLabelLayout::update()
{
    using Kind = TrackPlayTimelineMarkerListModel::Kind;
    const int count = m_markers ? m_markers->rowCount() : 0;
    // Measuring the texts is most of the work, and only the font changes what they measure.
    if (m_textWidths.size() != size_t(count)) {
        const QFontMetricsF metrics(m_font);
        m_textWidths.clear();
        for (int i = 0; i < count; ++i)
            m_textWidths.push_back(std::ceil(metrics.horizontalAdvance(m_markers->marker(i).noteText)));
    }
    // Only an event with a note has a label; the others take no room.
    std::vector<Rules::Label> labels;
    // Maps a label's index back to its marker row, as skipped markers leave gaps: if row 1 of
    // three has no note, this holds 0 and 2, and placed[1] belongs to row 2.
    std::vector<int> markerOf;
    for (int i = 0; i < count; ++i) {
        const auto& m = m_markers->marker(i);
        if (m.noteText.isEmpty() || m.kind == Kind::OneShotLandmark || m.kind == Kind::RegionLandmark)
            continue;
        const double width = m_textWidths[size_t(i)] + m_padding;
        // On a timeline 800 wide, a start fraction of 0.25 puts the label at 200. A text 91 wide
        // with padding 12 asks for 103, cut to 100 if that is the maximum.
        labels.push_back({m_timelineWidth * m.startFraction, std::min(width, m_maxWidth), m.isActive});
        markerOf.push_back(i);
    }
    const auto placed = Rules::place(labels, m_timelineWidth, {m_gap, m_minWidth});
    // Rows left untouched keep an empty rectangle, whose zero width means not shown.
    std::vector<QRectF> places(static_cast<size_t>(count));
    for (size_t k = 0; k < placed.size(); ++k) {
        if (placed[k].isShown)
            places[size_t(markerOf[k])] = QRectF(placed[k].x, 0.0, placed[k].width, 0.0);
    }
    // The new places are stored before any signal goes out, because a listener may read them back
    // through data() at once.
    const std::vector<QRectF> before = std::exchange(m_places, std::move(places));
    static const QList<int> roles{LabelPlaceRole};
    // With a different row count the old places can't be compared row by row, so the whole range
    // is announced; with no rows there is no valid index to send.
    if (before.size() != m_places.size()) {
        if (count > 0)
            emit dataChanged(index(0, 0), index(count - 1, 0), roles);
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (before[size_t(i)] != m_places[size_t(i)])
            emit dataChanged(index(i, 0), index(i, 0), roles);
    }
}

// Rows can exist while the places are cleared, such as during a reset, so a row without a place
// gets an empty rectangle.
QRectF TrackPlayTimelineLabelLayout::labelPlace(int marker) const
{
    return marker >= 0 && size_t(marker) < m_places.size() ? m_places[size_t(marker)] : QRectF();
}

QVariant TrackPlayTimelineLabelLayout::data(const QModelIndex& index, int role) const
{
    if (role == LabelPlaceRole)
        return labelPlace(index.row());
    return QIdentityProxyModel::data(index, role);
}

QHash<int, QByteArray> TrackPlayTimelineLabelLayout::roleNames() const
{
    // Keeps the source's role names and adds this one, so QML delegates can read the place by
    // name.
    QHash<int, QByteArray> roles = QIdentityProxyModel::roleNames();
    roles.insert(LabelPlaceRole, "labelPlace");
    return roles;
}

} // namespace quavolin
