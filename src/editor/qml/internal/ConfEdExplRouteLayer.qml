// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell
import Quavolin.Editor

// The track editor's explanation routes. Cards about a list or a popup sit low, out of the way
// of what they talk about; the general route's in the middle.
ExplRouteOverlay {
    id: root

    required property TrackPlayConfEdExplRoutes editorRoutes

    routes: editorRoutes
    low: editorRoutes.route !== TrackPlayConfEdExplRoutes.EdGen
    routeParts: ({
        [TrackPlayConfEdExplRoutes.EdGen]: [
            { title: qsTr("Edit your track"),
              body: qsTr("Here you set what the stage screen shows for this track: its details, lyrics, chords and timeline.") },
            { title: qsTr("Four sections"),
              body: qsTr("Details, Lyrics, Chords and Timeline each have a tab at the top. Tap one to open it.") },
            { title: qsTr("Time it to the music"),
              body: qsTr("The bar at the bottom plays the track. Use it to set each entry\u2019s time, then tap Save.") }
        ],
        [TrackPlayConfEdExplRoutes.EdLyr]: [
            { title: qsTr("Lyrics"),
              body: qsTr("Each line shows on stage at its time, in the order of this list.") }
        ],
        [TrackPlayConfEdExplRoutes.EdLyrIfNoLyr]: [
            { title: qsTr("Add your first line"),
              body: qsTr("Tap Add lyric to type a line, or read every line of a text or LRC document.") }
        ],
        [TrackPlayConfEdExplRoutes.EdLyrIfExLyr]: [
            { title: qsTr("Your lines"),
              body: qsTr("Each row is one line and the time it appears, in minutes and seconds.") },
            { title: qsTr("Change a line"),
              body: qsTr("Tap a row\u2019s \u270E to change its words or its time.") },
            { title: qsTr("Time it while it plays"),
              body: qsTr("Play the track and tap a row\u2019s \u25CF right as its line starts: the line takes the play time.") },
            { title: qsTr("Drag onto the timeline"),
              body: qsTr("Or drag Drag to the timeline onto the timeline at the bottom: a new line starts where you let go.") },
            { title: qsTr("From the keyboard"),
              body: qsTr("While it plays, select a row and press Enter as the line starts. Left and Right nudge it.") }
        ],
        [TrackPlayConfEdExplRoutes.EdChord]: [
            { title: qsTr("Chords"),
              body: qsTr("Each chord lights up on stage from its start to its end.") }
        ],
        [TrackPlayConfEdExplRoutes.EdChordIfNoChord]: [
            { title: qsTr("Add your first chord"),
              body: qsTr("Tap Add chord and give it a name, a start and an end.") }
        ],
        [TrackPlayConfEdExplRoutes.EdChordIfExChord]: [
            { title: qsTr("Your chords"),
              body: qsTr("Each row is a chord with the times it starts and ends.") },
            { title: qsTr("Change a chord"),
              body: qsTr("Tap Edit to change its name or its times.") },
            { title: qsTr("Time it while it plays"),
              body: qsTr("Play the track: press Drag the start as the chord starts, then Drag the end as it ends.") },
            { title: qsTr("Drag twice"),
              body: qsTr("Or drag Drag the start onto the timeline at the bottom, then Drag the end.") },
            { title: qsTr("One at a time"),
              body: qsTr("Two chords cannot sound at once: the editor tells you when times overlap.") }
        ],
        [TrackPlayConfEdExplRoutes.EdTimeline]: [
            { title: qsTr("Timeline"),
              body: qsTr("Markers and coloured regions along the stage screen\u2019s progress bar.") }
        ],
        [TrackPlayConfEdExplRoutes.EdTimelineIfNoTimeline]: [
            { title: qsTr("Add your first marker"),
              body: qsTr("Tap Add event to mark a moment or a stretch of the song.") }
        ],
        [TrackPlayConfEdExplRoutes.EdTimelineIfExTimeline]: [
            { title: qsTr("Your events"),
              body: qsTr("Each row is a marker at one moment, or a region from a start to an end.") },
            { title: qsTr("Change an event"),
              body: qsTr("Tap Edit to change its label, its colour or its times.") },
            { title: qsTr("Time it while it plays"),
              body: qsTr("Play the track and press Drag the start at the moment; a region takes Drag the end too.") },
            { title: qsTr("Drag twice"),
              body: qsTr("Or drag Drag the start onto the timeline at the bottom, and for a region Drag the end.") },
            { title: qsTr("Regions stay apart"),
              body: qsTr("Two regions cannot cover the same time; single markers can sit anywhere.") }
        ],
        [TrackPlayConfEdExplRoutes.EdLyrEdPop1]: [
            { title: qsTr("One line or a file"),
              body: qsTr("Choose One line to type a line, or From a document to read every line of a text or LRC file.") },
            { title: qsTr("Then Next"),
              body: qsTr("Next takes you to the next step. Cancel adds nothing.") }
        ],
        [TrackPlayConfEdExplRoutes.EdLyrEdPop2IfIndLine]: [
            { title: qsTr("Words and time"),
              body: qsTr("Type the words, and the time in seconds when they show. 0 is the very start.") }
        ],
        [TrackPlayConfEdExplRoutes.EdLyrEdPop2IfDoc]: [
            { title: qsTr("Lines from a document"),
              body: qsTr("Tap Choose document. Its lines start at First line at, Seconds between lines apart.") }
        ],
        [TrackPlayConfEdExplRoutes.EdChordEdPop]: [
            { title: qsTr("The chord"),
              body: qsTr("Type the chord\u2019s name and the seconds where it starts and ends.") }
        ],
        [TrackPlayConfEdExplRoutes.EdTimelineEdPop1]: [
            { title: qsTr("A new event"),
              body: qsTr("Choose a marker for one moment, or a region for a stretch of the song.") },
            { title: qsTr("Its times"),
              body: qsTr("Give the start, and for a region the end, in seconds.") }
        ],
        [TrackPlayConfEdExplRoutes.EdTimelineEdPop2]: [
            { title: qsTr("Label and colour"),
              body: qsTr("Give the event a label, a note if you like, and a colour.") },
            { title: qsTr("Tint the lyrics"),
              body: qsTr("A region can tint the lyrics on stage while it plays.") }
        ]
    })
}
