// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick

// The shell's colours and measures: dark, calm, high contrast, readable from a music stand.
QtObject {
    readonly property color background: "#101114"
    readonly property color surface: "#1B1D22"
    readonly property color surfaceRaised: "#2A2E36"
    readonly property color surfaceRaisedPressed: "#363B45"
    readonly property color text: "#FFFFFF"
    readonly property color textSecondary: "#A6ABB5"
    readonly property color accent: "#4F8CFF"
    readonly property color accentPressed: "#3B73DD"
    readonly property color attention: "#F19000"
    readonly property color focusRing: "#FFFFFF"

    readonly property real touchTarget: 52
    readonly property real cardRadius: 20
    readonly property real controlRadius: 12
}
