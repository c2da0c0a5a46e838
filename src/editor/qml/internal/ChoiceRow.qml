// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell

// A popup's choice of one among a few, as radio buttons side by side: each choice is
// { name, value, glyph, label }, the chosen one in the selected look.
Flow {
    id: root

    required property real u
    property var choices: []
    property var chosenValue

    signal picked(var value)

    width: parent ? parent.width : 0
    spacing: 3 * u

    Repeater {
        model: root.choices
        delegate: EdButton {
            required property var modelData
            readonly property bool isChosen: modelData.value === root.chosenValue

            objectName: modelData.name
            u: root.u
            primary: isChosen
            checkable: true
            checked: isChosen
            glyph: isChosen ? "\u25C9" : "\u25CB"
            label: modelData.label
            Accessible.role: Accessible.RadioButton
            // The look follows the choice held, not the button's own toggling.
            onClicked: {
                checked = Qt.binding(() => isChosen);
                root.picked(modelData.value);
            }
        }
    }
}
