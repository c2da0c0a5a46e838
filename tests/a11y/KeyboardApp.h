// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AppShell.h"
#include "LibraryFolder.h"

#include <QString>
#include <functional>
#include <memory>

class QQuickItem;

namespace quavolin::test {

// The whole app in a real window, in real time, over a library of its own, used by keyboard
// alone: Tab to a control, the arrow keys along a list, Enter, typing. The file chooser shows
// its own list, which starts in the library's music folder.
class KeyboardApp
{
public:
    // `settled`: past the first run, every tutorial and prompt, so the library opens first, with
    // `scaleOffset` added to the standard interface scale of the screens and of the stage.
    explicit KeyboardApp(bool settled, float scaleOffset = 0.f);

    // Shows the window and gives it the keyboard; a test failure when it does not come. Without
    // an assistive technology bus the test skips, or fails where QUAVOLIN_A11Y_REQUIRED is set.
    void start();
    [[nodiscard]] QQuickWindow* window() const { return shell->window(); }
    [[nodiscard]] const Tags& tags() const { return shell->tags(); }
    [[nodiscard]] LibraryFolder& library() { return folder; }
    // A track whose audio plays for `seconds`, in the music folder and, with `listed`, in the index.
    QString addTrack(const QString& fileName, double seconds, bool listed);

    // Runs the app until `done` holds; false once `timeoutMs` have passed.
    bool runUntil(const std::function<bool()>& done, int timeoutMs = 30000);
    // The first item of that name that is shown in full: visible, opaque, nothing fading.
    [[nodiscard]] QQuickItem* shown(const char* objectName) const;
    // Nothing fades, slides or loads over a few frames.
    [[nodiscard]] bool isSettled() const;
    // The item of that name is shown in full, and the app has come to rest where it does.
    bool waitFor(const char* objectName);

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString& text);
    // Tab until the keyboard is on the control of that name (or inside it): false when a round
    // of the Tab chain never gets there.
    bool tabTo(const char* objectName);
    // Tab to the control and press Enter on it.
    bool activate(const char* objectName);
    // The arrow key until the control with the keyboard is called `name` for a screen reader.
    bool arrowTo(const QString& name, Qt::Key key = Qt::Key_Down);
    // What a screen reader says of the control with the keyboard.
    [[nodiscard]] QString focusedName() const;
    [[nodiscard]] bool hasFocusIn(const QQuickItem* item) const;
    // The focus ring of the control with the keyboard, or null.
    [[nodiscard]] QQuickItem* focusRing() const;
    // With QUAVOLIN_SCREENSHOT_DIR set, what the window shows goes there as <name>.png.
    void screenshot(const QString& name) const;

private:
    LibraryFolder folder;
    std::unique_ptr<AppShell> shell;
};

} // namespace quavolin::test
