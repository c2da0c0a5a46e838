// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A card's buttons, on as many rows as the card's width needs.
Flow {
    required property real u

    width: parent ? parent.width : implicitWidth
    spacing: 3 * u
}
