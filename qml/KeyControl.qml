// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// Makes a drawn control usable without a pointer: laid over the control, it takes the focus
// by Tab (in a list, by the arrow keys), shows the focus ring, activates on Enter, Return and
// Space as on a screen reader's press, and tells assistive technology what the control is.
Item {
    id: root

    // What the control does, as a screen reader says it: "Play", "Add audio file".
    property string name
    property string description
    property int role: Accessible.Button
    // False for the rows of a list but its current one: a list is one stop of the Tab chain.
    property bool tabStop: true
    property bool checkable: false
    property bool checked: false
    property bool selected: false
    property real ringWeight: 3
    property real radius: parent && parent.radius !== undefined ? parent.radius : 0

    signal activated

    objectName: "keyControl"
    anchors.fill: parent
    // A row that stops being the current one while it has the keyboard keeps its place until
    // the keyboard leaves it.
    activeFocusOnTab: tabStop || activeFocus

    Accessible.role: role
    Accessible.name: name
    Accessible.description: description
    Accessible.focusable: true
    Accessible.focused: activeFocus
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.selectable: role === Accessible.ListItem
    Accessible.selected: selected
    Accessible.onPressAction: root.activated()
    Accessible.onToggleAction: root.activated()

    // A held key repeats; one press is one activation.
    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
            return;
        event.accepted = true;
        if (!event.isAutoRepeat)
            root.activated();
    }

    FocusRing {
        weight: root.ringWeight
        controlRadius: root.radius
    }
}
