// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <functional>

namespace quavolin {

// In a namespace of its own so that QML can name the kinds (TrackPlayConfEdDragKind.Chords).
namespace TrackPlayConfEdDragKind {
Q_NAMESPACE
QML_NAMED_ELEMENT(TrackPlayConfEdDragKind)

// Which list's drag button a gesture started from.
enum class DragNewEntToTransDropZoneContTrigButAltTargType
{
    Lyrics = 0,
    Chords = 1,
    TimEvs = 2
};
Q_ENUM_NS(DragNewEntToTransDropZoneContTrigButAltTargType)

} // namespace TrackPlayConfEdDragKind

using DragNewEntToTransDropZoneContTrigButAltTargType =
    TrackPlayConfEdDragKind::DragNewEntToTransDropZoneContTrigButAltTargType;

// Timing a new entry by dragging from its list's drag button onto the transport's strip: one
// drop makes a lyric line at the dropped time; a chord or a timeline event takes two, its start
// and then, after the button is pressed again (its end look, "set-end mode"), its end. A drop
// counts only where the pointer is when it is released, and only one gesture runs at a time.
// The view shows the image following the pointer while it is off the strip and a bar on the
// strip while it is over it.
class TrackPlayConfEdTransDrag : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the editor")
    Q_PROPERTY(bool lyricActive READ lyricActive NOTIFY gestureChanged)
    Q_PROPERTY(bool chordActive READ chordActive NOTIFY gestureChanged)
    Q_PROPERTY(bool timEvActive READ timEvActive NOTIFY gestureChanged)
    Q_PROPERTY(bool chordInSetEndMode READ chordInSetEndMode NOTIFY gestureChanged)
    Q_PROPERTY(bool timEvInSetEndMode READ timEvInSetEndMode NOTIFY gestureChanged)
    // The pointer of a gesture under way is over the strip now.
    Q_PROPERTY(bool isOverStrip READ isOverStrip NOTIFY pointerChanged)
    // Where the following image is, in scene coordinates.
    Q_PROPERTY(double pointerX READ pointerX NOTIFY pointerChanged)
    Q_PROPERTY(double pointerY READ pointerY NOTIFY pointerChanged)
    // The strip's bars, as fractions of its width; -1 is hidden.
    Q_PROPERTY(double startFraction READ startFraction NOTIFY pointerChanged)
    Q_PROPERTY(double currFraction READ currFraction NOTIFY pointerChanged)

public:
    using Kind = DragNewEntToTransDropZoneContTrigButAltTargType;

    // What the editor lends a gesture: the track length (0 while there is no clip, or while the
    // editor takes no entries, which leaves every gesture inert), and the add operation each
    // kind ends in.
    struct Hooks
    {
        std::function<double()> trackLength;
        std::function<void()> addLyric;
        std::function<void()> addChord;
        std::function<void()> addTimEv;
    };

    // The dropped times as text, "" where none was dropped.
    struct Drop
    {
        QString start;
        QString end;

        bool operator==(const Drop&) const = default;
    };

    explicit TrackPlayConfEdTransDrag(Hooks hooks, QObject* parent = nullptr);

    // The drag button pressed: the first step, or in set-end mode the second.
    Q_INVOKABLE void Press(int kind);
    // The pointer of the gesture moved; `stripX` is in strip coordinates.
    Q_INVOKABLE void Move(double sceneX, double sceneY, bool overStrip, double stripX, double stripWidth);
    Q_INVOKABLE void Release(bool overStrip, double stripX, double stripWidth);
    Q_INVOKABLE void Cancel(int kind);

    void TrigDragLyrEntToTrans();
    void TrigDragChordEntToTransStep1();
    void TrigDragChordEntToTransStep2();
    void TrigDragTimEvEntToTransStep1();
    void TrigDragTimEvEntToTransStep2();
    void CancelDragLyrEntToTrans();
    void CancelDragChordEntToTrans();
    void CancelDragTimEvEntToTrans();
    // A section change, a layout change or an add operation ends any gesture.
    void CancelAll();

    // For the add operation a gesture of `kind` ends in: what it dropped, nothing unless a
    // whole gesture of that kind was just dropped. Every gesture ends, and its dropped texts go
    // with it, so the next add does not start from stale times.
    [[nodiscard]] Drop TakeDrop(Kind kind);

    [[nodiscard]] bool lyricActive() const { return at(Kind::Lyrics).isActive; }
    [[nodiscard]] bool chordActive() const { return at(Kind::Chords).isActive; }
    [[nodiscard]] bool timEvActive() const { return at(Kind::TimEvs).isActive; }
    [[nodiscard]] bool chordInSetEndMode() const { return at(Kind::Chords).isInSetEndMode; }
    [[nodiscard]] bool timEvInSetEndMode() const { return at(Kind::TimEvs).isInSetEndMode; }
    [[nodiscard]] bool isOverStrip() const { return m_isOverStrip; }
    [[nodiscard]] double pointerX() const { return m_pointerX; }
    [[nodiscard]] double pointerY() const { return m_pointerY; }
    [[nodiscard]] double startFraction() const { return m_startFraction; }
    [[nodiscard]] double currFraction() const { return m_currFraction; }

signals:
    void gestureChanged();
    void pointerChanged();

private:
    struct Gesture
    {
        bool isActive = false;
        bool isInSetEndMode = false;
        bool isWaitingForEndPoint = false;
        Drop drop;
    };

    [[nodiscard]] Gesture& at(Kind kind) { return m_gestures[size_t(kind)]; }
    [[nodiscard]] const Gesture& at(Kind kind) const { return m_gestures[size_t(kind)]; }
    // The gesture whose pointer is followed now, if any.
    [[nodiscard]] Gesture* following(Kind* kind = nullptr);
    [[nodiscard]] bool canStart(Kind kind) const;
    void startStep1(Kind kind);
    void startStep2(Kind kind);
    void cancel(Kind kind);
    void finish(Kind kind);
    void setPointer(bool overStrip, double currFraction);

    Hooks m_hooks;
    std::array<Gesture, 3> m_gestures;
    bool m_isOverStrip = false;
    double m_pointerX = 0;
    double m_pointerY = 0;
    double m_startFraction = -1;
    double m_currFraction = -1;
};

} // namespace quavolin
