// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quavolin.Shell
import Quavolin.Settings

// The open-source components the app ships, with their licences, over a dimmed screen.
FadingLayer {
    id: root

    required property real u
    required property AppSettModSysController controller

    // Name, what it does here, copyright holders, licence, where its source and licence live.
    readonly property var components: [
        ["Qt 6", qsTr("Windows, screens, controls, QML, dialogs and audio output (Qt Core, GUI, QML, Quick, Quick Controls, Quick Dialogs, Multimedia, Concurrent)."),
         "The Qt Company Ltd. and other contributors", qsTr("GNU Lesser General Public License v3 (LGPLv3)"), "https://www.qt.io"],
        ["libsndfile", qsTr("Reads WAV, MP3 and Ogg Vorbis audio files."),
         "Erik de Castro Lopo and contributors", qsTr("GNU Lesser General Public License v2.1 or later"), "https://libsndfile.github.io/libsndfile/"],
        ["RapidJSON", qsTr("Reads and writes the track, setlist and settings files."),
         "THL A29 Limited, a Tencent company, and Milo Yip", qsTr("MIT License"), "https://rapidjson.org"],
        ["mpg123", qsTr("Decodes MP3 audio for libsndfile."),
         "the mpg123 project", qsTr("GNU Lesser General Public License v2.1"), "https://www.mpg123.de"],
        ["LAME", qsTr("MP3 support for libsndfile."),
         "the LAME project", qsTr("GNU Lesser General Public License v2 or later"), "https://lame.sourceforge.io"],
        ["libogg, libvorbis", qsTr("Ogg Vorbis audio for libsndfile."),
         "Xiph.Org Foundation", qsTr("BSD 3-Clause License"), "https://xiph.org"],
        ["FLAC", qsTr("FLAC audio for libsndfile."),
         "Josh Coalson, Xiph.Org Foundation", qsTr("BSD 3-Clause License"), "https://xiph.org/flac/"],
        ["Opus", qsTr("Opus audio for libsndfile."),
         "Xiph.Org Foundation and the Opus contributors", qsTr("BSD 3-Clause License"), "https://opus-codec.org"],
        ["libjpeg-turbo", qsTr("Decodes the JPEG thumbnails for Qt. This software is based in part on the work of the Independent JPEG Group."),
         "the libjpeg-turbo project and the Independent JPEG Group", qsTr("IJG License, BSD 3-Clause License and zlib License"), "https://libjpeg-turbo.org"],
        ["PulseAudio", qsTr("Sound output on Linux desktops, for Qt Multimedia."),
         "the PulseAudio developers", qsTr("GNU Lesser General Public License v2.1 or later"), "https://www.freedesktop.org/wiki/Software/PulseAudio/"]
    ]

    objectName: "noticesPanel"
    shown: controller.isThirdPartyInfoPopupActive
    isDialog: true
    dialogName: qsTr("Open-source notices")
    onCloseRequested: controller.RemThirdPartyInfoPopup()
    fadeInMs: 180
    fadeOutMs: 220

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        opacity: 0.72
    }
    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(300 * root.u, parent.width - 16 * root.u)
        height: Math.min(title.implicitHeight + list.implicitHeight + ok.height + 33 * root.u,
                         parent.height - 16 * root.u)
        radius: 5 * root.u
        color: Theme.surface
        border.color: Theme.surfaceRaised
        border.width: 1
        scale: 0.96 + 0.04 * root.opacity

        Text {
            textFormat: Text.PlainText
            id: title
            x: 9 * root.u
            y: 9 * root.u
            width: parent.width - 18 * root.u
            text: qsTr("Open-source notices")
            color: Theme.text
            font.pixelSize: 8.5 * root.u
            font.bold: true
            wrapMode: Text.WordWrap
        }
        Flickable {
            id: scroller
            objectName: "noticesText"
            anchors.top: title.bottom
            anchors.topMargin: 5 * root.u
            anchors.bottom: ok.top
            anchors.bottomMargin: 5 * root.u
            x: 9 * root.u
            width: parent.width - 18 * root.u
            contentHeight: list.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // Always in view while there is more to read, so the list shows it goes on.
            ScrollBar.vertical: ScrollBar {
                visible: scroller.contentHeight > scroller.height
                policy: ScrollBar.AlwaysOn
                contentItem: Rectangle {
                    implicitWidth: 1.6 * root.u
                    radius: width / 2
                    color: Theme.textSecondary
                    opacity: 0.6
                }
                background: Rectangle {
                    implicitWidth: 1.6 * root.u
                    radius: width / 2
                    color: Theme.surfaceRaised
                }
            }

            Column {
                id: list
                width: parent.width - 5 * root.u
                spacing: 5 * root.u

                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: qsTr("Quavolin is free software under the GNU General Public License v3 or later. "
                               + "It is built with these open-source components; each licence's full text is "
                               + "published at the address given.")
                    color: Theme.textSecondary
                    font.pixelSize: 5.2 * root.u
                    lineHeight: 1.1
                    wrapMode: Text.WordWrap
                }
                Repeater {
                    model: root.components
                    delegate: Column {
                        id: entry
                        required property var modelData
                        objectName: "notice-" + modelData[0]
                        width: list.width
                        spacing: 1 * root.u

                        Text {
                            textFormat: Text.PlainText
                            width: parent.width
                            text: entry.modelData[0] + "  \u00B7  " + entry.modelData[3]
                            color: Theme.text
                            font.pixelSize: 6 * root.u
                            font.bold: true
                            wrapMode: Text.WordWrap
                        }
                        Text {
                            width: parent.width
                            text: entry.modelData[1] + "\n\u00A9 " + entry.modelData[2] + "  \u00B7  " + entry.modelData[4]
                            color: Theme.textSecondary
                            font.pixelSize: 5 * root.u
                            lineHeight: 1.1
                            wrapMode: Text.WordWrap
                            textFormat: Text.PlainText
                        }
                    }
                }
            }
        }
        SettButton {
            id: ok
            objectName: "noticesOkButton"
            u: root.u
            primary: true
            anchors.right: parent.right
            anchors.rightMargin: 9 * root.u
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8 * root.u
            label: qsTr("OK")
            implicitWidth: 40 * root.u
            onClicked: root.controller.RemThirdPartyInfoPopup()
        }
    }
}
