import QtQuick
import Kds

// Shows what the card dialogs ask for: the detail and merge detail dialogs, the number dialog, the
// recover confirmation, the refund notice, and the undo panel 20 units from the top and right edges.
Item {
    id: host

    function translated(key: string, args: var): string {
        let text = qsTrId(key)
        for (const arg of args) text = text.arg(arg)
        return text
    }

    Connections {
        target: CardDialogs
        function onNumberRequested(requestId: int, max: int, titleKey: string, titleArgs: var) {
            numberDialog.ask(requestId, max, titleKey.length > 0 ? host.translated(titleKey, titleArgs) : "")
        }
        function onRecoverRequested(requestId: int, messageKey: string, messageArgs: var) {
            recoverDialog.ask(requestId, host.translated(messageKey, messageArgs))
        }
        function onRefundRequested(tableText: string, rows: var) {
            refundDialog.show(tableText, rows)
        }
        function onDetailRequested(requestId: int, face: var) {
            detailDialog.ask(requestId, face)
        }
        function onMergeDetailRequested(requestId: int) {
            mergeDialog.ask(requestId)
        }
    }

    CardMergeDetailDialog { id: mergeDialog; objectName: "mergeDialog" }
    CardDetailDialog { id: detailDialog; objectName: "detailDialog" }

    KdsNumInputDialog { id: numberDialog; objectName: "numberDialog" }
    CardDishStatusRecoverDialog { id: recoverDialog; objectName: "recoverDialog" }
    CardDishRefundDialog { id: refundDialog; objectName: "refundDialog" }

    CardCountDownTimerDialog {
        objectName: "undoPanel"
        visible: CardDialogs.countDownNotice !== null
        notice: CardDialogs.countDownNotice
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.w(20)
        z: 10
    }
}
