// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// One tag of a row: plain, or tinted in a colour tag's colour.
Rectangle {
    id: chip

    required property real u
    required property string text
    required property bool isTinted
    required property color tint

    implicitWidth: label.implicitWidth + (isTinted ? 7.5 * u : 5 * u)
    implicitHeight: 7.4 * u
    radius: height / 2
    color: isTinted ? Qt.rgba(tint.r, tint.g, tint.b, 0.2) : Theme.surfaceRaised
    border.color: isTinted ? tint : "transparent"
    border.width: Math.max(1, 0.4 * u)

    Rectangle {
        visible: chip.isTinted
        x: 2.2 * chip.u
        anchors.verticalCenter: parent.verticalCenter
        width: 2.2 * chip.u
        height: width
        radius: width / 2
        color: chip.tint
    }
    Text {
        textFormat: Text.PlainText
        id: label
        x: chip.isTinted ? 5.3 * chip.u : 2.5 * chip.u
        anchors.verticalCenter: parent.verticalCenter
        text: chip.text
        color: chip.isTinted ? Theme.text : Theme.textSecondary
        font.pixelSize: 4.6 * chip.u
        font.bold: chip.isTinted
    }
}
