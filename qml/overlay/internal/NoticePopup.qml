// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quavolin.Shell

// Says that something went wrong and what the user can do about it.
ModalCard {
    id: root

    property string title
    property string text
    // Empty when the notice offers nothing but OK.
    property string actionLabel
    // False for a notice that goes away by itself once what it says is mended.
    property bool offersOk: true

    signal okClicked
    signal actionClicked

    // The notice keeps the pointer from what lies below, so it keeps the keyboard too: on OK,
    // with its ring, while it is up, and back where it was once it goes.
    isDialog: true
    dialogName: title
    takesFocus: offersOk
    initialFocus: okButton
    onCloseRequested: {
        if (offersOk)
            okClicked();
    }

    Badge {
        px: root.px
        glyph: "!"
        tint: Theme.attention
    }
    Text {
        textFormat: Text.PlainText
        objectName: "noticeTitle"
        width: parent.width
        text: root.title
        color: Theme.text
        font.pixelSize: 26 * root.px
        font.bold: true
        wrapMode: Text.WordWrap
    }
    Text {
        textFormat: Text.PlainText
        objectName: "noticeText"
        width: parent.width
        text: root.text
        color: Theme.textSecondary
        font.pixelSize: 18 * root.px
        lineHeight: 1.2
        // Never cut: it may name where a file was kept, so a path longer than a line breaks
        // anywhere, and a long text scrolls with the card.
        wrapMode: Text.Wrap
    }
    Item {
        width: 1
        height: 8 * root.px
        visible: root.offersOk || root.actionLabel.length > 0
    }
    // The next notice in the queue comes in place of this one: the keyboard is on its OK, even
    // if it was on an action button that the next one does not have.
    onTextChanged: {
        if (shown && offersOk)
            okButton.forceActiveFocus(Qt.TabFocusReason);
    }

    RowLayout {
        width: parent.width
        visible: root.offersOk || root.actionLabel.length > 0

        Item {
            Layout.fillWidth: true
        }
        PanelButton {
            id: actionButton
            objectName: "noticeActionButton"
            visible: root.actionLabel.length > 0
            Layout.minimumWidth: 120 * root.px
            px: root.px
            text: root.actionLabel
            // Tab goes round the notice's own buttons, never to the screen below.
            KeyNavigation.tab: okButton
            KeyNavigation.backtab: okButton
            onClicked: root.actionClicked()
        }
        PanelButton {
            id: okButton
            objectName: "noticeOkButton"
            visible: root.offersOk
            Layout.minimumWidth: 120 * root.px
            px: root.px
            primary: true
            KeyNavigation.tab: actionButton.visible ? actionButton : okButton
            KeyNavigation.backtab: actionButton.visible ? actionButton : okButton
            text: qsTr("OK")
            onClicked: root.okClicked()
        }
    }
}
