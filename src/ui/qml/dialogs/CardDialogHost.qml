import QtQuick
import QtQuick.Controls
import Kds

// Shows what the card dialogs ask for: the detail and merge detail dialogs, the number dialog, the
// recover confirmation, the refund notice, and the undo panel.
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
        function onDetailRequested(requestId: int, face: var) {
            detailDialog.ask(requestId, face)
        }
        function onMergeDetailRequested(requestId: int) {
            mergeDialog.ask(requestId)
        }
    }

    Connections {
        target: HomeKeys
        function onUndoPanelRequested() { undoPanel.takeKeys() }
    }

    CardMergeDetailDialog { id: mergeDialog; objectName: "mergeDialog" }
    CardDetailDialog { id: detailDialog; objectName: "detailDialog" }

    KdsNumInputDialog { id: numberDialog; objectName: "numberDialog" }
    CardDishStatusRecoverDialog { id: recoverDialog; objectName: "recoverDialog" }
    CardDishRefundDialog { id: refundDialog; objectName: "refundDialog" }

    // Above every other layer, the search view included: a finish made from the search results must
    // show its undo too. It takes no focus and holds no taps outside itself.
    Popup {
        id: undoPopup
        objectName: "undoPopup"
        parent: Overlay.overlay
        visible: CardDialogs.countDownNotice !== null
        modal: false
        focus: false
        closePolicy: Popup.NoAutoClose
        padding: 0
        z: 100
        // Where it hides no control: in the strip under the card grid, at its left (the page buttons are at
        // its right); over the merge detail, in the middle of its top row, between the total and the
        // close icon.
        readonly property bool overMerge: mergeDialog.visible
        x: !parent ? 0 : overMerge ? (parent.width - width) / 2 : Theme.w(11)
        y: !parent ? 0 : overMerge ? (Theme.w(56) - height) / 2 : parent.height - (Theme.gridFooterHeight + height) / 2
        background: null
        width: undoPanel.width
        height: undoPanel.height
        CardCountDownTimerDialog {
            id: undoPanel
            objectName: "undoPanel"
            notice: CardDialogs.countDownNotice
            maxWidth: undoPopup.parent ? undoPopup.parent.width / 2 - Theme.w(17) : Theme.w(500)
        }
    }
}
