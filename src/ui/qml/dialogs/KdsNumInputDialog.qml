import QtQuick
import QtQuick.Controls
import Kds

// The number dialog: title and close at the top, the grey entry field (which keeps the keyboard focus and
// takes physical keys), and the keypad. It answers the card dialogs' request with a number or nothing.
Popup {
    id: dialog
    property int requestId: -1
    property string titleText
    property int answer: -1
    // Opens for one request; the entry starts as the maximum, all selected.
    function ask(id: int, max: int, title: string) {
        requestId = id
        titleText = title
        answer = -1
        entry.max = max
        open()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: Theme.w(394)
    padding: Theme.w(8)
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    Overlay.modal: Rectangle { color: Theme.dialogBarrier }
    background: Rectangle { color: "white"; radius: Theme.r(10) }
    onOpened: field.forceActiveFocus()
    onClosed: if (requestId >= 0) {
        CardDialogs.answerNumber(requestId, answer)
        requestId = -1
    }

    KdsNumKeypadModel { id: entry }

    function confirm() {
        const n = entry.confirm()
        if (n === -2) return
        answer = n
        close()
    }

    Column {
        spacing: Theme.h(12)
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.titleText
        Item {
            width: keypad.width
            height: Theme.h(28)
            KdsText {
                objectName: "numTitle"
                anchors.left: parent.left
                anchors.right: closeButton.left
                anchors.verticalCenter: parent.verticalCenter
                text: dialog.titleText
                fontSize: 16
                font.bold: true
            }
            KdsText {
                id: closeButton
                objectName: "numClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: "✕"
                fontSize: 18
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("kds_close_title")
                Accessible.onPressAction: dialog.close()
                MouseArea { anchors.fill: parent; onClicked: dialog.close() }
            }
        }
        Rectangle {
            id: field
            objectName: "numField"
            width: keypad.width
            height: Theme.h(56)
            radius: Theme.r(6)
            color: "#F2F3F5"
            focus: true
            Accessible.role: Accessible.EditableText
            Accessible.name: dialog.titleText
            Accessible.description: entry.text
            onActiveFocusChanged: if (!activeFocus && dialog.opened) forceActiveFocus()
            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    dialog.confirm()
                    event.accepted = true
                    return
                }
                event.accepted = entry.keyPressed(event.key, event.text)
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                x: Theme.w(14) - 2
                width: valueText.contentWidth + 4
                height: valueText.contentHeight
                color: "#B3D4FF"
                visible: entry.allSelected
            }
            KdsText {
                id: valueText
                objectName: "numValue"
                anchors.left: parent.left
                anchors.leftMargin: Theme.w(14)
                anchors.verticalCenter: parent.verticalCenter
                text: entry.text
                fontSize: 26
                font.bold: true
            }
        }
        CustomNumericConfirmKeyboard {
            id: keypad
            entry: entry
            availableWidth: dialog.availableWidth
            onConfirmRequested: dialog.confirm()
        }
    }
}
