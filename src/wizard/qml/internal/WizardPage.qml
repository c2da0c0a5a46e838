// SPDX-License-Identifier: GPL-3.0-or-later
// API: required u; kicker (small line above the title), title, text, default content slot; showBack/showNext, backLabel/nextLabel, nextEnabled; signals backClicked(), nextClicked(); its buttons are named objectName + "Back"/"Next" ("backButton"/"nextButton" without one).
import QtQuick
import Quavolin.Shell

// One section of the wizard: a heading, a short explanation, the section's own controls and
// the back/next row right below them. The column keeps a readable width on wide screens,
// sits in the middle, and scrolls when a small screen cannot hold it.
Item {
    id: root

    required property real u
    property string kicker
    property string title
    property string text
    property bool showBack: true
    property bool showNext: true
    property string backLabel: qsTr("Back")
    property string nextLabel: qsTr("Next")
    property bool nextEnabled: true
    default property alias content: slot.data
    readonly property real columnWidth: Math.min(width - 16 * u, 240 * u)

    signal backClicked
    signal nextClicked

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, body.implicitHeight + 16 * root.u)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // A tap beside the controls ends the editing of a text field, as on a phone.
        MouseArea {
            objectName: "touchShield"
            width: scroller.contentWidth
            height: scroller.contentHeight
            onPressed: root.forceActiveFocus()
        }

        Column {
            id: body
            width: root.columnWidth
            x: (scroller.width - width) / 2
            y: Math.max(8 * root.u, (scroller.height - implicitHeight) / 2)
            spacing: 4 * root.u

            Text {
                textFormat: Text.PlainText
                objectName: "pageKicker"
                visible: root.kicker !== ""
                width: parent.width
                text: root.kicker
                color: Theme.accent
                font.pixelSize: 5.2 * root.u
                font.bold: true
                font.letterSpacing: 0.4 * root.u
                font.capitalization: Font.AllUppercase
            }
            Text {
                textFormat: Text.PlainText
                objectName: "pageTitle"
                width: parent.width
                text: root.title
                color: Theme.text
                font.pixelSize: 11 * root.u
                font.bold: true
                wrapMode: Text.WordWrap
            }
            Text {
                textFormat: Text.PlainText
                objectName: "pageText"
                visible: root.text !== ""
                width: parent.width
                text: root.text
                color: Theme.textSecondary
                font.pixelSize: 6.6 * root.u
                lineHeight: 1.25
                wrapMode: Text.WordWrap
            }
            Item {
                width: 1
                height: 2 * root.u
            }
            Column {
                id: slot
                width: parent.width
                spacing: 5 * root.u
            }
            Item {
                visible: footer.visible
                width: 1
                height: 4 * root.u
            }
            Item {
                id: footer
                visible: root.showBack || root.showNext
                width: parent.width
                height: 20 * root.u

                WizardButton {
                    objectName: root.objectName !== "" ? root.objectName + "Back" : "backButton"
                    visible: root.showBack
                    anchors.left: parent.left
                    u: root.u
                    quiet: true
                    glyph: "\u2039"
                    label: root.backLabel
                    onClicked: root.backClicked()
                }
                WizardButton {
                    objectName: root.objectName !== "" ? root.objectName + "Next" : "nextButton"
                    visible: root.showNext
                    anchors.right: parent.right
                    u: root.u
                    primary: true
                    available: root.nextEnabled
                    label: root.nextLabel
                    onClicked: root.nextClicked()
                }
            }
        }
    }
}
