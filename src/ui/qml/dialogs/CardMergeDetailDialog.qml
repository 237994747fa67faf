pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kds

// The merge detail, full screen over black at alpha 204: the units still waiting with a close icon, one
// card per dish line (taps act on that line's units as on any card), and the finish-all button. It
// follows its card on every published card list and closes by itself when the card is gone.
Popup {
    id: dialog
    property int requestId: -1
    readonly property CardMergeDetail detail: CardDialogs.mergeDetail
    readonly property real gap: Theme.w(6)
    readonly property real cardWidth: (Theme.windowWidth - Theme.w(52)) / 6
    readonly property bool large: detail !== null && detail.cardTemplate === Kitchen.KdsCardDisplayTemplateType.large

    function ask(id: int) {
        requestId = id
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
        focus: true
        // Escape closes as the close icon does; Enter is the finish-all button (it has the focus).
        Keys.onEscapePressed: dialog.close()
        Accessible.role: Accessible.Dialog
        Accessible.name: totalText.text

        Item {
            id: top
            width: parent.width
            height: Theme.h(56)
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
                    radius: Theme.r(6)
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

        GridView {
            id: grid
            objectName: "mergeGrid"
            anchors.top: top.bottom
            anchors.bottom: finishAll.top
            anchors.bottomMargin: Theme.h(12)
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: (parent.width - 6 * dialog.cardWidth - 5 * dialog.gap) / 2
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            cellWidth: dialog.cardWidth + dialog.gap
            cellHeight: dialog.cardWidth * (dialog.large ? 145 : 112) / 172 + dialog.gap
            model: DialogCards.mergeCards
            Accessible.role: Accessible.List
            delegate: CardView {
                width: dialog.cardWidth
                height: dialog.cardWidth * (dialog.large ? 145 : 112) / 172
                cards: DialogCards.mergeCards
            }
        }

        Rectangle {
            id: finishAll
            objectName: "mergeFinishAll"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.h(20)
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.w(338)
            height: Theme.h(51)
            radius: Theme.r(6)
            color: Theme.loginBlue
            Accessible.role: Accessible.Button
            Accessible.name: finishText.text
            Accessible.focusable: true
            Accessible.focused: activeFocus
            Accessible.onPressAction: CardDialogs.pressMergeFinishAll(dialog.requestId)
            focus: true
            activeFocusOnTab: true
            KeyNavigation.tab: mergeCloseButton
            KeyNavigation.up: mergeCloseButton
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
