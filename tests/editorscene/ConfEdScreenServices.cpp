// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfEdScreenServices.h"

#include "core/GlobalStatics.h"
#include "editor/ConfEdServices.h"
#include "editor/TrackPlayConfEdScene.h"
#include "storage/TrackPlayJSONConfConverter.h"

#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace quavolin::test {

// Drives the track editor as a user would: it opens the editor from a library row, finds items in
// the QML tree, sends mouse and key events to the window and steps the clock so that the results
// show. Both ways of opening end in trackEditor(), which hands out the controller only while the
// editor's scene is shown. Saved configs are read back from their files, so a test sees what was
// really stored.
ConfEdScreenServices::ConfEdScreenServices(QSize size) : PlaylistEdServices(size)
{
    shotPrefix = QStringLiteral("editor");
    useAudioLoader();
    shown.screens.define(SceneNames::trackPlayConfEd(), TrackPlayConfEdScene::definition(clock, tags));
}

void ConfEdScreenServices::holdClip(double seconds, float at)
{
    // The base is named because the unqualified call would find this method again and never
    // return.
    ConfEdAudio::holdClip(seconds, at);
    step();
}

void ConfEdScreenServices::setPlayTime(float at)
{
    players.GetTrackPlayConfEdAudSrc().setTime(at);
    step();
}

TrackPlayConfEdSysController* ConfEdScreenServices::openTrack(const QString& name)
{
    return editLibraryRow(name, false) ? trackEditor() : nullptr;
}

TrackPlayConfEdSysController* ConfEdScreenServices::openSample()
{
    TrackLibrarySysController* lib = library();
    // A missing library becomes an empty list, so the search finds no sample and the method
    // returns before `lib` is used below.
    const QList<TrackLibraryRow> rows = lib ? lib->rows()->rows() : QList<TrackLibraryRow>();
    const auto sample =
        std::find_if(rows.begin(), rows.end(), [](const TrackLibraryRow& r) { return r.isSample; });
    if (sample == rows.end()) {
        ADD_FAILURE() << "the library shows no sample track";
        return nullptr;
    }
    lib->TrigContexTrackSelPopupForRow(int(sample - rows.begin()));
    lib->EntryPopupEdit();
    settle();
    frames();
    return trackEditor();
}

TrackPlayConfEdSysController* ConfEdScreenServices::trackEditor() const
{
    return shownScene() == SceneNames::trackPlayConfEd()
               ? shown.controller<TrackPlayConfEdSysController>(SceneNames::trackPlayConfEd())
               : nullptr;
}

bool ConfEdScreenServices::isAnyPopupUp() const
{
    TrackPlayConfEdSysController* ed = trackEditor();
    // Both are asked because a popup type can raise the overlay without setting a flag of its own.
    return ed && (ed->popups()->genIsActive() || ed->popups()->isAnyFlagActive());
}

std::optional<TrackPlayConfig> ConfEdScreenServices::storedConfig(const QString& audioPath) const
{
    const std::optional<QString> text = files::readWholeText(StoredDataPaths::trackConfigFile(audioPath));
    return text ? TrackPlayJSONConfConverter::ReadTrackPlayConfig(*text) : std::nullopt;
}

void ConfEdScreenServices::frames(int count)
{
    // The default 30 rounds take at least 150 ms of real time.
    for (int i = 0; i < count; ++i) {
        QTest::qWait(5);
        step();
    }
}

QQuickItem* ConfEdScreenServices::find(const char* name, QQuickItem* in) const
{
    if (!in)
        return shown.item(name);
    if (in->objectName() == QLatin1String(name))
        return in;
    // Depth first, and the first match wins. Rows repeat their item names, so a caller that means
    // a certain row must pass it as `in`.
    for (QQuickItem* child : in->childItems()) {
        if (QQuickItem* found = find(name, child))
            return found;
    }
    return nullptr;
}

void ConfEdScreenServices::click(const char* name, QQuickItem* in)
{
    QQuickItem* target = find(name, in);
    // A failed assertion leaves this helper only; the calling test runs on.
    ASSERT_NE(target, nullptr) << name;
    ASSERT_TRUE(target->isVisible()) << name;
    ASSERT_TRUE(target->isEnabled()) << name;
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(&shown.window, Qt::LeftButton, {}, centre.toPoint());
    step();
}

void ConfEdScreenServices::type(const char* field, const QString& text)
{
    QQuickItem* target = find(field);
    ASSERT_NE(target, nullptr) << field;
    target->forceActiveFocus(Qt::TabFocusReason);
    QMetaObject::invokeMethod(target, "selectAll");
    // The old text goes before any key is typed, so an empty `text` leaves the field empty.
    QTest::keyClick(&shown.window, Qt::Key_Delete);
    for (const QChar c : text)
        QTest::keyClick(&shown.window, c.toLatin1());
    step();
}

} // namespace quavolin::test
