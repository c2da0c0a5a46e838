// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "trackplay/TrackPlayTimelineMarkerListModel.h"

#include <QFont>
#include <QIdentityProxyModel>
#include <QPointer>
#include <QRectF>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace quavolin {

// The timeline's markers, each with the place of its note's label (`labelPlace`) for the width
// the timeline has now, laid out again whenever it changes or an event becomes active, whose
// label then goes first. Only the markers whose label moves are told, so an event that turns
// active on a long track does not make every marker look again.
class TrackPlayTimelineLabelLayout : public QIdentityProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quavolin::TrackPlayTimelineMarkerListModel* markers READ markers WRITE setMarkers NOTIFY
                   markersChanged)
    Q_PROPERTY(double timelineWidth MEMBER m_timelineWidth WRITE setTimelineWidth NOTIFY inputsChanged)
    // The labels' font; a label is its text plus `padding` wide, at most `maxWidth`.
    Q_PROPERTY(QFont font MEMBER m_font WRITE setFont NOTIFY inputsChanged)
    Q_PROPERTY(double padding MEMBER m_padding WRITE setPadding NOTIFY inputsChanged)
    Q_PROPERTY(double maxWidth MEMBER m_maxWidth WRITE setMaxWidth NOTIFY inputsChanged)
    Q_PROPERTY(double gap MEMBER m_gap WRITE setGap NOTIFY inputsChanged)
    Q_PROPERTY(double minWidth MEMBER m_minWidth WRITE setMinWidth NOTIFY inputsChanged)

public:
    // After the markers' own roles: the label's x and width on the timeline; 0 wide if not shown.
    static constexpr int LabelPlaceRole = Qt::UserRole + 100;

    using QIdentityProxyModel::QIdentityProxyModel;

    [[nodiscard]] TrackPlayTimelineMarkerListModel* markers() const { return m_markers; }
    void setMarkers(TrackPlayTimelineMarkerListModel* markers);
    void setTimelineWidth(double width) { setInput(m_timelineWidth, width); }
    void setFont(const QFont& font);
    void setPadding(double padding) { setInput(m_padding, padding); }
    void setMaxWidth(double width) { setInput(m_maxWidth, width); }
    void setGap(double gap) { setInput(m_gap, gap); }
    void setMinWidth(double width) { setInput(m_minWidth, width); }

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void markersChanged();
    void inputsChanged();

private:
    void setInput(double& field, double value);
    void update();
    [[nodiscard]] QRectF labelPlace(int marker) const;

    QPointer<TrackPlayTimelineMarkerListModel> m_markers;
    double m_timelineWidth = 0.0;
    QFont m_font;
    double m_padding = 0.0;
    double m_maxWidth = 0.0;
    double m_gap = 0.0;
    double m_minWidth = 0.0;
    std::vector<QRectF> m_places;
    // Each marker's note text as the font sets it; empty until measured.
    std::vector<double> m_textWidths;
};

} // namespace quavolin
