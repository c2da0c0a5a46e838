// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quavolin.Shell
import Quavolin.Settings

// One interface-scale slider with its name, what it sizes and the resulting scale, and a mark
// at the standard size.
Column {
    id: root

    required property real u
    required property AppSettModScaleSlider setting
    property string label
    property string caption

    spacing: 1.5 * u

    Item {
        width: parent.width
        height: name.implicitHeight

        Text {
            textFormat: Text.PlainText
            id: name
            anchors.left: parent.left
            anchors.right: percentText.left
            anchors.rightMargin: 4 * root.u
            text: root.label
            color: Theme.text
            font.pixelSize: 6 * root.u
            font.bold: true
            elide: Text.ElideRight
        }
        Text {
            textFormat: Text.PlainText
            id: percentText
            objectName: root.objectName + "Percent"
            anchors.right: parent.right
            anchors.baseline: name.baseline
            text: qsTr("%1 %").arg(root.setting.percent)
            color: Theme.accent
            font.pixelSize: 6 * root.u
            font.bold: true
        }
    }
    Text {
        textFormat: Text.PlainText
        width: parent.width
        text: root.caption
        color: Theme.textSecondary
        font.pixelSize: 5 * root.u
        wrapMode: Text.WordWrap
    }
    Slider {
        id: slider
        objectName: root.objectName + "Slider"
        width: parent.width
        height: 14 * root.u
        padding: 0
        from: root.setting.from
        to: root.setting.to
        stepSize: root.setting.stepSize
        snapMode: Slider.SnapAlways
        value: root.setting.value
        onMoved: root.setting.value = value
        Accessible.name: root.label
        Accessible.description: qsTr("%1 %").arg(root.setting.percent)

        background: Item {
            readonly property real inset: slider.handle.width / 2
            readonly property real trackWidth: width - 2 * inset

            Rectangle {
                x: parent.inset
                width: parent.trackWidth
                anchors.verticalCenter: parent.verticalCenter
                height: 1.6 * root.u
                radius: height / 2
                color: Theme.surfaceRaised

                Rectangle {
                    width: slider.visualPosition * parent.width
                    height: parent.height
                    radius: parent.radius
                    color: Theme.accent
                }
            }
            // Where the standard size lies.
            Rectangle {
                objectName: root.objectName + "StandardMark"
                visible: slider.to > slider.from
                x: parent.inset + parent.trackWidth * (0 - slider.from) / (slider.to - slider.from) - width / 2
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(1, 0.6 * root.u)
                height: 5 * root.u
                color: Theme.textSecondary
            }
        }
        handle: Rectangle {
            x: slider.visualPosition * (slider.availableWidth - width)
            y: (slider.availableHeight - height) / 2
            width: 9 * root.u
            height: width
            radius: width / 2
            color: Theme.text
            border.color: Theme.accent
            border.width: slider.pressed ? 1.2 * root.u : 0.6 * root.u

            FocusRing {
                shown: slider.visualFocus
                weight: 0.8 * root.u
            }
        }
    }
}
