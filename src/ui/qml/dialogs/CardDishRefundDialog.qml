pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kds

// The refund notice: the title with the table text, one 50-unit row per refunded line, and "I know".
// 160 units plus 55 per row high, counting at most 8 rows; more rows scroll. It shows the notices the
// bridge queues, oldest first: "I know" (or closing it) acknowledges one and the next takes its place,
// with "n/m" in the corner while several wait.
Popup {
    id: dialog
    readonly property string tableText: CardDialogs.refundTableText
    readonly property var rows: CardDialogs.refundRows

    Connections {
        target: CardDialogs
        function onRefundNoticeChanged() {
            if (CardDialogs.refundShown) dialog.open()
            else dialog.close()
        }
    }
    // Escape or a press outside acknowledges the notice as "I know" does.
    onClosed: if (CardDialogs.refundShown) CardDialogs.acknowledgeRefund()

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: Theme.w(450)
    height: Theme.h(160 + 55 * Math.min(8, rows.length))
    padding: 0
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    focus: true
    Overlay.modal: Rectangle { color: Theme.dialogBarrier }
    background: Rectangle { color: "white"; radius: Theme.r(10) }

    Item {
        anchors.fill: parent
        Accessible.role: Accessible.Dialog
        Accessible.name: titleText.text
        KdsText {
            id: titleText
            objectName: "refundTitle"
            anchors.top: parent.top
            anchors.topMargin: Theme.h(20)
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - Theme.w(40)
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("kds_card_refund_dialog_title").arg(dialog.tableText)
            fontSize: 18
            font.bold: true
        }
        KdsText {
            objectName: "refundPosition"
            visible: CardDialogs.refundCount > 1
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.w(12)
            text: CardDialogs.refundPosition + "/" + CardDialogs.refundCount
            color: Theme.danger
            fontSize: 15
            font.bold: true
        }
        ListView {
            objectName: "refundRows"
            anchors.top: titleText.bottom
            anchors.topMargin: Theme.h(10)
            anchors.bottom: okButton.top
            anchors.bottomMargin: Theme.h(14)
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: Theme.w(20)
            anchors.rightMargin: Theme.w(20)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: dialog.rows
            delegate: Item {
                id: row
                required property string modelData
                width: ListView.view.width
                height: Theme.h(55)
                Accessible.role: Accessible.ListItem
                Accessible.name: row.modelData
                KdsText {
                    anchors.left: parent.left
                    anchors.right: status.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData
                    fontSize: 15
                }
                KdsText {
                    id: status
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("kds_card_refund_dialog_status_title")
                    color: Theme.danger
                    fontSize: 15
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
            }
        }
        OutlinedButton {
            id: okButton
            objectName: "refundOk"
            focus: true
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.h(20)
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.w(169)
            height: Theme.h(51)
            filled: true
            label: qsTrId("kds_i_know_title")
            onTapped: CardDialogs.acknowledgeRefund()
        }
    }
}
