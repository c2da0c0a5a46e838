// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Editor

// A mark on the transport's strip for every lyric line, chord and timeline event at its time.
TrackPlayConfEdQuickView {
    objectName: "quickView"
}
