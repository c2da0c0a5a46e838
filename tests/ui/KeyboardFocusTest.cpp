// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's keyboard pieces in a shown window: a control's keys, a dialog that holds the
// keyboard while it shows, and a list that is one stop of the Tab chain walked by arrow keys.
#include "QmlSceneTest.h"

#include "support/CasePrinter.h"

#include <QKeyEvent>
#include <QTest>
#include <string>

using namespace quavolin;

namespace {

// A button below, a dialog of two buttons over it, and a list of five rows (the second one
// hidden, as a search hides rows) between two buttons; a row's Enter rebuilds the list, as
// the pickers' models do on a choice.
const QByteArray kScene = R"(
import QtQuick
import Quavolin.Shell
Item {
    property string log: ""
    function rebuild(row) { rows.keepPlace(row); rows.model = 0; rows.model = 5 }
    property alias dialogShown: dialog.shown
    Rectangle {
        objectName: "below"; width: 40; height: 40
        KeyControl { name: "Below"; onActivated: log += "below " }
    }
    KeyList {
        id: rows
        objectName: "list"; y: 50; width: 200; height: 300
        model: 5
        delegate: FocusScope {
            id: row
            required property int index
            objectName: "row" + index
            width: 200; height: visible ? 40 : 0
            visible: index !== 1
            KeyControl {
                focus: true
                role: Accessible.ListItem
                name: "Row " + row.index
                tabStop: row.ListView.isCurrentItem
                onActivated: { log += "row" + row.index + " "; Qt.callLater(rebuild, row.index) }
            }
        }
    }
    Rectangle {
        objectName: "after"; x: 300; width: 40; height: 40
        KeyControl { name: "After" }
    }
    FadingLayer {
        id: dialog
        objectName: "dialog"
        anchors.fill: parent
        isDialog: true
        dialogName: "Choose"
        fadeInMs: 0
        fadeOutMs: 0
        onCloseRequested: { log += "close "; shown = false }
        Rectangle { objectName: "first"; x: 400; width: 40; height: 40; KeyControl { name: "First" } }
        Rectangle { objectName: "second"; x: 460; width: 40; height: 40; KeyControl { name: "Second" } }
    }
}
)";

// Loads the scene above into an active window and sends it key events. focused() tells by object
// name where the keyboard is, and log() tells which controls were activated, in order; the tests
// compare these two after each step.
class KeyboardFocus : public QmlSceneTest
{
protected:
    void SetUp() override
    {
        root = showInline(kScene);
        ASSERT_NE(root, nullptr);
        window.requestActivate();
        // Items get active focus only in an active window, so keys sent before this could go
        // nowhere. If it fails here, the test body is not run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // The named control that has the keyboard: a KeyControl stands for the control it lies in.
    [[nodiscard]] std::string focused() const
    {
        const QQuickItem* item = window.activeFocusItem();
        // Climbs past unnamed items and the KeyControl itself to the first ancestor with a name of
        // its own: focus on the control inside the "below" rectangle gives "below". The result is
        // empty if nothing has focus.
        while (item && (item->objectName().isEmpty() || item->objectName() == QLatin1String("keyControl")))
            item = item->parentItem();
        return item ? item->objectName().toStdString() : std::string();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&window, key, modifiers);
        // Lets the event loop run, so work put off with Qt.callLater, such as the rebuilding of
        // the list, gets its turn before the next check.
        QTest::qWait(20);
    }
    // Tab from the button below to `name`, or a failure after a round.
    void tabTo(const char* name)
    {
        // Bounded, so a control that Tab cannot reach ends in a failure and not in an endless
        // loop. The ASSERT below leaves just this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        for (int i = 0; i < 12 && focused() != name; ++i)
            press(Qt::Key_Tab);
        ASSERT_EQ(focused(), name);
    }
    [[nodiscard]] std::string log() const { return root->property("log").toString().toStdString(); }

    QQuickItem* root = nullptr;
};

TEST_F(KeyboardFocus, AShownDialogKeepsTabAndShiftTabAmongItsControlsAndEscapeAsksToCloseIt)
{
    ASSERT_NO_FATAL_FAILURE(tabTo("below"));
    root->setProperty("dialogShown", true);
    ASSERT_TRUE(waitFor([&] { return focused() == "first"; }))
        << "the dialog takes the keyboard: " << focused();
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "second");
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "first") << "round to the first, never to the screen below";
    // Shift+Tab arrives as a key of its own, Key_Backtab, with Shift held.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "second");
    press(Qt::Key_Escape);
    EXPECT_EQ(log(), "close ");
    ASSERT_TRUE(waitFor([&] { return focused() == "below"; })) << "back where it was: " << focused();
    press(Qt::Key_Return);
    // The log is never emptied, so the earlier "close " still stands in front.
    EXPECT_EQ(log(), "close below ") << "Escape and Enter go to the screen again";
}

struct ActivationCase
{
    const char* what;
    Qt::Key key;
    // Set on the extra presses that a held key produces.
    bool autoRepeat;
    bool activates;
};
using test::PrintTo;

class KeyControlActivation : public KeyboardFocus, public ::testing::WithParamInterface<ActivationCase>
{
};

TEST_P(KeyControlActivation, OnePressOfEnterReturnOrSpaceActivatesItOnce)
{
    ASSERT_NO_FATAL_FAILURE(tabTo("below"));
    // Built by hand, because QTest::keyClick cannot mark a press as a repeat. No release follows,
    // so the control has to act on the press itself, and sendEvent returns after delivery, so the
    // log can be read at once.
    QKeyEvent event(QEvent::KeyPress, GetParam().key, Qt::NoModifier, QString(), GetParam().autoRepeat);
    QCoreApplication::sendEvent(&window, &event);
    EXPECT_EQ(log(), GetParam().activates ? "below " : "");
    EXPECT_EQ(focused(), "below");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyControlActivation,
    ::testing::Values(ActivationCase{"Return", Qt::Key_Return, false, true},
                      ActivationCase{"Enter", Qt::Key_Enter, false, true},
                      ActivationCase{"Space", Qt::Key_Space, false, true},
                      ActivationCase{"a held Return repeating", Qt::Key_Return, true, false},
                      ActivationCase{"a held Space repeating", Qt::Key_Space, true, false},
                      ActivationCase{"a letter", Qt::Key_A, false, false},
                      ActivationCase{"Escape", Qt::Key_Escape, false, false}));

TEST_F(KeyboardFocus, AListIsOneTabStopWhoseArrowKeysPassHiddenRowsAndStopAtTheEnds)
{
    ASSERT_NO_FATAL_FAILURE(tabTo("below"));
    // Just the current row has its tabStop set, and at first that is row 0.
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "row0");
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "after") << "the other rows are no stops of their own";
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "row0");
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), "row2") << "the hidden row is passed";
    // From row 2 the first two presses reach rows 3 and 4; the third has nowhere to go and must
    // not wrap round or leave the list.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), "row4") << "the last row keeps the keyboard";
    // Out to the button after the list and back: the list must still have row 4 as its current
    // one, not start again at row 0.
    press(Qt::Key_Tab);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "row4") << "Tab comes back to the row it left";
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), "row3");
}

TEST_F(KeyboardFocus, ARowWhoseChoiceRebuildsTheListGetsTheKeyboardBack)
{
    ASSERT_NO_FATAL_FAILURE(tabTo("row0"));
    // Row 1 is hidden, so two presses go from row 0 over row 2 to row 3.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_EQ(focused(), "row3");
    // Enter logs the row and puts off a rebuild that sets the model to 0 and back to 5. The old
    // row 3 is destroyed, so the keyboard has to find its way to the new one, hence the wait
    // below.
    press(Qt::Key_Return);
    EXPECT_EQ(log(), "row3 ");
    ASSERT_TRUE(waitFor([&] { return focused() == "row3"; })) << focused();
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), "row4") << "and the arrow keys go on from it";
}

} // namespace
