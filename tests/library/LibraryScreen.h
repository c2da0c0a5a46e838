// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LibraryServices.h"
#include "support/LogCatcher.h"
#include "support/ScreenSize.h"
#include "support/ScreenWindow.h"

#include "core/NoticeController.h"
#include "pickers/QuickTrackLibController.h"

#include <memory>

namespace quavolin::test {

// The library screen's QML in a shown window over the services' library, with the app's
// overlay above it (the file chooser, the quick library picker and the notice), all on the
// services' canvas; any QML warning fails the test. Screenshots go to
// $QUAVOLIN_SCREENSHOT_DIR as <prefix><name>-<size>.png.
class LibraryScreen
{
public:
    LibraryScreen(const ScreenSize& size, const QString& shotPrefix);
    ~LibraryScreen();
    LibraryScreen(const LibraryScreen&) = delete;
    LibraryScreen& operator=(const LibraryScreen&) = delete;

    // The screen as the navigation opens it, its list and thumbnails built.
    void show();
    // Types `term` into the search field and submits it, as the user does; the list rebuilt.
    void search(const QString& term);
    void settle(int ms = 400) { screen.settle(ms); }
    [[nodiscard]] QQuickItem* item(const char* name) const { return screen.item(name); }
    [[nodiscard]] bool isShown(const char* name) const { return screen.isShown(name); }
    void click(const char* name) { screen.click(name); }
    void screenshot(const QString& name) { screen.screenshot(name); }

    LogCatcher log;
    LibraryServices s;
    QuickTrackLibController picker{{&s.clock, &s.tags, s.libRunView}};
    ScreenWindow screen;
    std::unique_ptr<TrackLibrarySysController> controller;
};

} // namespace quavolin::test
