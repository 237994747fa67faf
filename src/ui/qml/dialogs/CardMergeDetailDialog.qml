pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kds

// The merge detail, full screen over black at alpha 204: the units still waiting with a close icon, one
// card per dish line (taps act on that line's units as on any card), and the finish-all button. It
// follows its card in the grids and closes by itself when the card is gone.
Popup {
    id: dialog
    property int requestId: -1
    readonly property CardMergeDetail detail: CardDialogs.mergeDetail
    readonly property bool large: detail !== null && detail.cardTemplate === Kitchen.KdsCardDisplayTemplateType.large

    function ask(id: int) {
        requestId = id
        DialogCards.mergeKeys.restart()
        grid.focus = true // the cards have the keys each time the dialog opens
        open()
    }

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    padding: 0
    closePolicy: Popup.NoAutoClose
    focus: true
    Overlay.modal: Rectangle { color: "transparent" }
    background: Rectangle { color: Qt.rgba(0, 0, 0, 204 / 255) }
    onClosed: if (requestId >= 0) {
        CardDialogs.cancel(requestId)
        requestId = -1
    }

    Connections {
        target: CardDialogs
        function onDialogClosed(id: int) {
            if (id !== dialog.requestId) return
            dialog.requestId = -1
            dialog.close()
        }
    }

    Item {
        anchors.fill: parent
        // Escape closes as the close icon does; Tab goes from the cards to the finish-all button and the
        // close icon.
        Keys.onEscapePressed: dialog.close()
        Accessible.role: Accessible.Dialog
        Accessible.name: totalText.text

        Item {
            id: top
            width: parent.width
            height: Theme.w(56)
            KdsText {
                id: totalText
                objectName: "mergeTotal"
                anchors.left: parent.left
                anchors.leftMargin: Theme.w(20)
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("kds_card_merge_goods_num_title").arg(dialog.detail ? dialog.detail.total : 0)
                color: "white"
                font.bold: true
                fontSize: 18
            }
            Item {
                id: mergeCloseButton
                objectName: "mergeClose"
                anchors.right: parent.right
                anchors.rightMargin: Theme.w(12)
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.w(40)
                height: Theme.w(40)
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("kds_close_title")
                Accessible.focusable: true
                Accessible.focused: activeFocus
                Accessible.onPressAction: dialog.close()
                activeFocusOnTab: true
                KeyNavigation.tab: finishAll
                Keys.onReturnPressed: dialog.close()
                Keys.onEnterPressed: dialog.close()
                Rectangle {
                    anchors.fill: parent
                    visible: parent.activeFocus
                    radius: Theme.w(6)
                    color: "transparent"
                    border.width: Theme.w(3)
                    border.color: Theme.selectionRing
                }
                KdsText {
                    anchors.centerIn: parent
                    text: "✕"
                    color: "white"
                    fontSize: 22
                    Accessible.ignored: true
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: dialog.close()
                }
            }
        }

        // The cards take the keys as the home grid does: the arrows move the ring, the card keys act on
        // the selected card. The ring shows only while the grid has the keys.
        CardGrid {
            id: grid
            objectName: "mergeGrid"
            readonly property CardKeys keys: DialogCards.mergeKeys
            anchors.top: top.bottom
            anchors.bottom: finishAll.top
            anchors.bottomMargin: Theme.w(12)
            anchors.left: parent.left
            anchors.right: parent.right
            cards: DialogCards.mergeCards
            cardTemplate: dialog.large ? Kitchen.KdsCardDisplayTemplateType.large : Kitchen.KdsCardDisplayTemplateType.middle
            pageButtons: false
            selectedRow: activeFocus ? keys.selectedRow : -1
            focus: true
            activeFocusOnTab: true
            KeyNavigation.tab: finishAll
            Keys.onPressed: (event) => { event.accepted = grid.keys.press(event.key, event.modifiers, event.isAutoRepeat) }
            Binding { target: grid.keys; property: "pageRows"; value: grid.pageRows }
            Connections {
                target: grid.keys
                function onPageRequested(direction: int) {
                    if (direction > 0) grid.pageDown()
                    else grid.pageUp()
                }
            }
        }

        Rectangle {
            id: finishAll
            objectName: "mergeFinishAll"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.w(20)
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.w(338)
            height: Theme.w(51)
            radius: Theme.w(6)
            color: Theme.loginBlue
            Accessible.role: Accessible.Button
            Accessible.name: finishText.text
            Accessible.focusable: true
            Accessible.focused: activeFocus
            Accessible.onPressAction: CardDialogs.pressMergeFinishAll(dialog.requestId)
            activeFocusOnTab: true
            KeyNavigation.tab: mergeCloseButton
            KeyNavigation.up: grid
            Keys.onReturnPressed: CardDialogs.pressMergeFinishAll(dialog.requestId)
            Keys.onEnterPressed: CardDialogs.pressMergeFinishAll(dialog.requestId)
            border.width: activeFocus ? Theme.w(4) : 0
            border.color: Theme.selectionRing
            KdsText {
                id: finishText
                anchors.centerIn: parent
                text: dialog.detail && dialog.detail.finishTitleKey.length > 0 ? qsTrId(dialog.detail.finishTitleKey) : ""
                color: "white"
                fontSize: 18
                Accessible.ignored: true
            }
            MouseArea {
                anchors.fill: parent
                onClicked: CardDialogs.pressMergeFinishAll(dialog.requestId)
            }
        }
    }
}
