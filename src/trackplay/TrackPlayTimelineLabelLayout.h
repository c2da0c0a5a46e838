// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "trackplay/TrackPlayTimelineMarkerListModel.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// Lays out the note labels of the timeline's markers for the width the timeline has now, and
// again whenever it changes or an event becomes active, whose label then goes first.
class TrackPlayTimelineLabelLayout : public QObject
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
    // One rectangle per marker: the label's x and width on the timeline; width 0 if not shown.
    Q_PROPERTY(QVariantList placements READ placements NOTIFY placementsChanged)

public:
    using QObject::QObject;

    [[nodiscard]] TrackPlayTimelineMarkerListModel* markers() const { return m_markers; }
    void setMarkers(TrackPlayTimelineMarkerListModel* markers);
    void setTimelineWidth(double width) { setInput(m_timelineWidth, width); }
    void setFont(const QFont& font);
    void setPadding(double padding) { setInput(m_padding, padding); }
    void setMaxWidth(double width) { setInput(m_maxWidth, width); }
    void setGap(double gap) { setInput(m_gap, gap); }
    void setMinWidth(double width) { setInput(m_minWidth, width); }

    [[nodiscard]] QVariantList placements() const { return m_placements; }

signals:
    void markersChanged();
    void inputsChanged();
    void placementsChanged();

private:
    void setInput(double& field, double value);
    void update();

    QPointer<TrackPlayTimelineMarkerListModel> m_markers;
    double m_timelineWidth = 0.0;
    QFont m_font;
    double m_padding = 0.0;
    double m_maxWidth = 0.0;
    double m_gap = 0.0;
    double m_minWidth = 0.0;
    QVariantList m_placements;
};

} // namespace quavolin
