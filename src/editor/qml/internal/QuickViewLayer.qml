// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.Editor

// A mark on the transport's strip for every lyric line, chord and timeline event at its time.
// The chords' lane runs along the middle of the waveform, so the waveform shows through it.
TrackPlayConfEdQuickView {
    objectName: "quickView"
    chordColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.5)
}
