// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// A track's waveform behind a scrub bar. It only decorates: the bar above it is what a screen
// reader and the keyboard reach.
WaveformBars {
    id: root
    color: Theme.textSecondary
    opacity: 0.45
    Accessible.ignored: true
}
