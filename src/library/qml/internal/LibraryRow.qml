// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.Library

// One entry of the library list, 25 layout units tall. The wide variant keeps the tempo and
// key (or the setlist's count) in a column at the right; the narrow one puts them under the
// name, beside the tags.
FocusScope {
    id: row

    required property real u
    required property bool narrow
    required property int index
    required property bool isSample
    required property bool isPlaylist
    required property bool isShown
    required property string name
    required property bool isTempoKeyGroupShown
    required property string tempoText
    required property bool isTempoTextShown
    required property bool isTempoDecorationShown
    required property string keyText
    required property bool isKeyTextShown
    required property bool isKindLabelShown
    required property string kindLabelText
    required property bool isTrackMarkerShown
    required property bool isPlaylistMarkerShown
    required property bool isCountShown
    required property string countText
    required property var tags
    required property bool isTagStripShown
    required property int hiddenTagCount
    required property bool isMoreTagsMarkerShown
    required property bool isEvenBackShown
    required property bool isOddBackShown
    required property bool isBackThumbHolderShown
    required property var backThumb
    required property bool isMainThumbFrameShown
    required property var mainThumb
    required property real contentLeftInset

    // The tempo-and-key group, or the kind label, or the count: what the row says besides its name.
    readonly property string detailText: isCountShown ? countText
                                       : isKindLabelShown ? kindLabelText
                                       : !isTempoKeyGroupShown ? ""
                                       : [isTempoTextShown ? tempoText : "", isKeyTextShown ? keyText : ""]
                                             .filter(t => t !== "").join(isTempoDecorationShown ? "  ·  " : "")

    // What a screen reader says: "Sample Track, 82 BPM, C# Major".
    readonly property string spokenText: [name, isCountShown ? countText : "", isKindLabelShown ? kindLabelText : "",
                                          isTempoKeyGroupShown && isTempoTextShown ? tempoText : "",
                                          isTempoKeyGroupShown && isKeyTextShown ? keyText : ""]
                                             .filter(t => t !== "").join(", ")

    signal clicked

    objectName: "libraryRow" + index
    height: isShown ? 25 * u : 0
    visible: isShown

    Rectangle {
        objectName: "evenBack"
        anchors.fill: parent
        visible: row.isEvenBackShown
        color: "#15171B"
    }
    Rectangle {
        objectName: "oddBack"
        anchors.fill: parent
        visible: row.isOddBackShown
        color: Theme.surface
    }
    Item {
        objectName: "backThumbHolder"
        anchors.fill: parent
        visible: row.isBackThumbHolderShown
        clip: true

        Rectangle {
            anchors.fill: parent
            color: Theme.surface
        }
        TrackLibraryThumbnail {
            anchors.fill: parent
            crop: true
            image: row.backThumb
            opacity: 0.75
        }
        // Keeps the texts readable over any picture.
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: Qt.rgba(0.06, 0.07, 0.08, 0.9) }
                GradientStop { position: 0.5; color: Qt.rgba(0.06, 0.07, 0.08, 0.45) }
                GradientStop { position: 0.8; color: Qt.rgba(0.06, 0.07, 0.08, 0.3) }
                GradientStop { position: 1.0; color: Qt.rgba(0.06, 0.07, 0.08, 0.75) }
            }
        }
    }
    Rectangle {
        visible: row.isSample
        width: 1 * row.u
        height: parent.height
        color: Theme.accent
    }

    Rectangle {
        objectName: "mainThumbFrame"
        visible: row.isMainThumbFrameShown
        x: 2.5 * row.u
        anchors.verticalCenter: parent.verticalCenter
        width: 16 * row.u
        height: 20 * row.u
        radius: 2.5 * row.u
        color: Theme.surfaceRaised
        clip: true

        TrackLibraryThumbnail {
            anchors.fill: parent
            anchors.margins: 0.5 * row.u
            crop: true
            image: row.mainThumb
        }
    }

    Item {
        id: content
        objectName: "rowContent"
        anchors.fill: parent
        anchors.leftMargin: (row.contentLeftInset + 4) * row.u
        anchors.rightMargin: 4 * row.u

        Rectangle {
            id: marker
            objectName: row.isPlaylist ? "playlistMarker" : "trackMarker"
            visible: row.isTrackMarkerShown || row.isPlaylistMarkerShown
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: row.narrow ? parent.right : undefined
            anchors.left: row.narrow ? undefined : parent.left
            width: 11 * row.u
            height: width
            radius: 3 * row.u
            color: row.isPlaylist ? "#2B2440" : "#1E2B45"

            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: row.isPlaylist ? "\u2261" : "\u266A"
                color: row.isPlaylist ? "#B9A4FF" : "#8FB3FF"
                font.pixelSize: 7 * row.u
                font.bold: true
            }
        }

        Column {
            id: texts
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: row.narrow ? parent.left : marker.right
            anchors.leftMargin: row.narrow ? 0 : 4 * row.u
            anchors.right: row.narrow ? marker.left : detail.left
            anchors.rightMargin: 3 * row.u
            spacing: 1.6 * row.u

            Text {
                textFormat: Text.PlainText
                objectName: "rowName"
                width: parent.width
                text: row.name
                color: Theme.text
                font.pixelSize: 7 * row.u
                font.bold: true
                elide: Text.ElideRight
            }
            Row {
                width: parent.width
                spacing: 2.5 * row.u
                visible: row.isTagStripShown || (row.narrow && row.detailText !== "")

                Text {
                    textFormat: Text.PlainText
                    visible: row.narrow && row.detailText !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.detailText
                    color: Theme.textSecondary
                    font.pixelSize: 5.2 * row.u
                }
                TagStrip {
                    objectName: "tagStrip"
                    visible: row.isTagStripShown
                    anchors.verticalCenter: parent.verticalCenter
                    u: row.u
                    tags: row.tags
                    hiddenTagCount: row.hiddenTagCount
                    isMoreTagsMarkerShown: row.isMoreTagsMarkerShown
                }
            }
        }

        Text {
            textFormat: Text.PlainText
            id: detail
            objectName: "rowDetail"
            visible: !row.narrow
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: row.narrow ? 0 : Math.min(implicitWidth, 60 * row.u)
            horizontalAlignment: Text.AlignRight
            text: row.detailText
            color: Theme.textSecondary
            font.pixelSize: 5.6 * row.u
            elide: Text.ElideLeft
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#0C0D10"
    }

    PressRipple {
        id: ripple
        anchors.fill: parent
    }
    MouseArea {
        objectName: "rowButton"
        anchors.fill: parent
        onPressed: mouse => ripple.start(mouse.x, mouse.y)
        onClicked: row.clicked()
    }
    KeyControl {
        focus: true
        role: Accessible.ListItem
        name: row.spokenText
        description: row.isPlaylist ? qsTr("Setlist") : qsTr("Track")
        tabStop: row.ListView.isCurrentItem
        selected: tabStop
        ringWeight: 0.8 * row.u
        onActivated: row.clicked()
    }
}
