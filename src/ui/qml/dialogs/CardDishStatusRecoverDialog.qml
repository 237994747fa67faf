import QtQuick
import QtQuick.Controls
import Kds

// Asks before a recover: the message, cancel and recover.
Popup {
    id: dialog
    property int requestId: -1
    property string message
    property bool confirmed: false
    function ask(id: int, text: string) {
        requestId = id
        message = text
        confirmed = false
        recoverConfirm.focus = true // each time, whichever button had the focus when it last closed
        open()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: Theme.w(380)
    padding: 0
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    focus: true
    Overlay.modal: Rectangle { color: Theme.dialogBarrier }
    background: Rectangle { color: "white"; radius: Theme.r(10) }
    onClosed: if (requestId >= 0) {
        CardDialogs.answerConfirm(requestId, confirmed)
        requestId = -1
    }

    // The popup's own content (not a replaced contentItem), so the buttons can name each other by id.
    Column {
        width: parent.width
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.message
        Item { width: 1; height: Theme.h(28) }
        KdsText {
            objectName: "recoverMessage"
            width: parent.width - Theme.w(40)
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: dialog.message
            fontSize: 16
        }
        Item { width: 1; height: Theme.h(24) }
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Row {
            width: parent.width
            height: Theme.h(50)
            DialogButton {
                id: recoverCancel
                objectName: "recoverCancel"
                KeyNavigation.right: recoverConfirm
                KeyNavigation.tab: recoverConfirm
                width: parent.width / 2
                height: parent.height
                label: qsTrId("kds_set_cancel_title")
                labelColor: Theme.textSecondary
                onTapped: dialog.close()
            }
            DialogButton {
                id: recoverConfirm
                objectName: "recoverConfirm"
                focus: true
                KeyNavigation.left: recoverCancel
                KeyNavigation.tab: recoverCancel
                width: parent.width / 2
                height: parent.height
                label: qsTrId("kds_card_button_recover_title")
                onTapped: {
                    dialog.confirmed = true
                    dialog.close()
                }
            }
        }
    }
}
