pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kds

// The detail of a card of one dish: the header (table, tags, waiting time or pending call), the dish name
// with its quantity (a box that asks for a number of units while the card can be worked on), the rows of
// properties, and cancel / the view's action. Every text and colour comes from the card dialogs' face.
Popup {
    id: dialog
    property int requestId: -1
    property var face: ({})
    readonly property bool actionEnabled: face.actionEnabled === true
    readonly property string timeText: {
        if (!face.timeKey) return ""
        let text = qsTrId(face.timeKey)
        for (const arg of face.timeArgs) text = text.arg(arg)
        return text
    }

    function ask(id: int, detail: var) {
        requestId = id
        face = detail
        detailAction.focus = true // each time, whichever button had the focus when it last closed
        open()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: Theme.w(450)
    padding: 0
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    focus: true
    Overlay.modal: Rectangle { color: Theme.dialogBarrier }
    background: Rectangle { color: "white"; radius: Theme.r(10) }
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

    Column {
        width: parent.width
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.face.dishName ?? ""

        // Header: the first line's table, the tags, and the time or the pending call at the right.
        Item {
            width: parent.width
            height: Theme.h(48)
            Row {
                anchors.left: parent.left
                anchors.leftMargin: Theme.w(16)
                anchors.right: timeRow.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.w(6)
                clip: true
                KdsText {
                    objectName: "detailTableText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: dialog.face.tableText ?? ""
                    font.bold: true
                    fontSize: 16
                    color: Theme.textPrimary
                }
                Repeater {
                    model: dialog.face.tags ?? []
                    delegate: Rectangle {
                        id: tag
                        required property var modelData
                        anchors.verticalCenter: parent.verticalCenter
                        height: Theme.h(17)
                        width: tagText.implicitWidth + Theme.w(8)
                        radius: Theme.r(3)
                        color: tag.modelData.color
                        KdsText {
                            id: tagText
                            anchors.centerIn: parent
                            text: qsTrId(tag.modelData.key)
                            color: "white"
                            fontSize: 11
                        }
                    }
                }
            }
            Row {
                id: timeRow
                anchors.right: parent.right
                anchors.rightMargin: Theme.w(16)
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.w(4)
                // The alarm: a clock face with its two hands, in the time colour.
                Rectangle {
                    visible: dialog.face.pendingCall !== true
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.r(14)
                    height: width
                    radius: width / 2
                    color: "transparent"
                    border.width: Math.max(1, Theme.r(1.5))
                    border.color: dialog.face.timeColor ?? Theme.textHint
                    Rectangle {
                        x: parent.width / 2 - width / 2
                        y: parent.height * 0.22
                        width: Math.max(1, Theme.r(1.5))
                        height: parent.height * 0.3
                        color: parent.border.color
                    }
                    Rectangle {
                        x: parent.width / 2
                        y: parent.height / 2 - height / 2
                        width: parent.width * 0.25
                        height: Math.max(1, Theme.r(1.5))
                        color: parent.border.color
                    }
                }
                KdsText {
                    objectName: "detailTime"
                    text: dialog.face.pendingCall === true ? qsTrId("kds_wait_dish_waiting_tips") : dialog.timeText
                    color: dialog.face.timeColor ?? Theme.textHint
                    fontSize: 13
                }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
        }

        // The dish name and its quantity.
        Item {
            width: parent.width
            height: Theme.h(56)
            KdsText {
                objectName: "detailDishName"
                anchors.left: parent.left
                anchors.leftMargin: Theme.w(16)
                anchors.right: quantity.left
                anchors.rightMargin: Theme.w(8)
                anchors.verticalCenter: parent.verticalCenter
                text: dialog.face.dishName ?? ""
                font.bold: true
                fontSize: 18
                color: Theme.textPrimary
                maximumLineCount: 2
                wrapMode: Text.Wrap
            }
            Rectangle {
                id: quantity
                objectName: "detailQuantity"
                readonly property bool box: dialog.face.quantityBox === true
                anchors.right: parent.right
                anchors.rightMargin: Theme.w(16)
                anchors.verticalCenter: parent.verticalCenter
                width: box ? Math.max(Theme.w(68), quantityRow.width + Theme.w(12)) : quantityRow.width
                height: Theme.h(28)
                radius: Theme.r(3)
                color: box ? "white" : "transparent"
                border.width: box ? 1 : 0
                border.color: "#D9D9D9"
                opacity: box && !dialog.actionEnabled ? 0.5 : 1
                Accessible.role: box ? Accessible.Button : Accessible.StaticText
                Accessible.focusable: box
                Accessible.focused: activeFocus
                // The quantity box asks for a number of units: a stop of the Tab chain, Enter presses it.
                activeFocusOnTab: box
                KeyNavigation.tab: detailAction
                Keys.onReturnPressed: if (box) CardDialogs.pressDetailQuantity(dialog.requestId)
                Keys.onEnterPressed: if (box) CardDialogs.pressDetailQuantity(dialog.requestId)
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -Theme.w(4)
                    visible: parent.activeFocus
                    radius: Theme.r(5)
                    color: "transparent"
                    border.width: Theme.w(3)
                    border.color: Theme.primary
                }
                Accessible.name: quantityText.text
                Accessible.onPressAction: if (box) CardDialogs.pressDetailQuantity(dialog.requestId)
                Row {
                    id: quantityRow
                    anchors.centerIn: parent
                    spacing: Theme.w(2)
                    KdsText {
                        visible: text.length > 0
                        text: dialog.face.quantityPrefix ?? ""
                        color: Theme.quantityPrefix
                        fontSize: 15
                    }
                    KdsText {
                        id: quantityText
                        text: (dialog.face.quantityText ?? "") + (dialog.face.unit ?? "")
                        color: dialog.face.quantityColor ?? Theme.loginBlue
                        font.bold: quantity.box
                        fontSize: 15
                    }
                    KdsText {
                        visible: quantity.box
                        text: "▾"
                        color: dialog.face.quantityColor ?? Theme.loginBlue
                        fontSize: 13
                        Accessible.ignored: true
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: quantity.box
                    onClicked: CardDialogs.pressDetailQuantity(dialog.requestId)
                }
            }
        }

        // What changed since the cook last looked: the differences, then each field before and after.
        Column {
            id: changesBox
            objectName: "detailChanges"
            readonly property var changes: dialog.face.changes ?? []
            visible: changes.length > 0
            width: parent.width
            topPadding: Theme.h(8)
            bottomPadding: Theme.h(8)
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTrId("kds_change_a11y").arg(changes.map(d => Theme.keyText(d.key, d.args)).join(" "))
            Row {
                x: Theme.w(16)
                spacing: Theme.w(6)
                Rectangle {
                    width: markText.implicitWidth + Theme.w(10)
                    height: Theme.h(22)
                    radius: Theme.r(3)
                    color: Theme.changeMark
                    KdsText {
                        id: markText
                        anchors.centerIn: parent
                        text: qsTrId("kds_change_detail_title")
                        color: "white"
                        font.bold: true
                        fontSize: 13
                        Accessible.ignored: true
                    }
                }
                KdsText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.w(450) - Theme.w(40) - markText.implicitWidth - Theme.w(10)
                    text: changesBox.changes.map(d => Theme.keyText(d.key, d.args)).join("  ")
                    color: Theme.changeMark
                    font.bold: true
                    fontSize: 14
                    wrapMode: Text.Wrap
                    Accessible.ignored: true
                }
            }
            Repeater {
                model: dialog.face.changeRows ?? []
                delegate: Item {
                    id: changeRow
                    required property var modelData
                    width: parent.width
                    height: Math.max(Theme.h(28), afterText.implicitHeight + Theme.h(6))
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTrId(changeRow.modelData.key) + " " + changeRow.modelData.before + " → "
                                     + changeRow.modelData.after
                    KdsText {
                        id: changeLabel
                        x: Theme.w(16)
                        y: Theme.h(3)
                        width: Theme.w(70)
                        text: qsTrId(changeRow.modelData.key)
                        color: Theme.textHint
                        fontSize: 14
                        Accessible.ignored: true
                    }
                    KdsText {
                        id: beforeText
                        anchors.left: changeLabel.right
                        anchors.top: changeLabel.top
                        width: Math.min(implicitWidth, Theme.w(140))
                        text: changeRow.modelData.before
                        color: Theme.textHint
                        font.strikeout: true
                        fontSize: 14
                        elide: Text.ElideRight
                        Accessible.ignored: true
                    }
                    KdsText {
                        id: arrow
                        anchors.left: beforeText.right
                        anchors.leftMargin: Theme.w(6)
                        anchors.top: changeLabel.top
                        text: "→"
                        color: Theme.changeMark
                        fontSize: 14
                        Accessible.ignored: true
                    }
                    KdsText {
                        id: afterText
                        anchors.left: arrow.right
                        anchors.leftMargin: Theme.w(6)
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.w(16)
                        anchors.top: changeLabel.top
                        text: changeRow.modelData.after
                        color: Theme.changeMark
                        font.bold: true
                        fontSize: 14
                        wrapMode: Text.Wrap
                        Accessible.ignored: true
                    }
                }
            }
            Rectangle { width: parent.width; height: 1; color: Theme.divider }
        }

        // Property, method, add-ons, package and remark, each only with a value.
        Column {
            objectName: "detailRows"
            width: parent.width
            Repeater {
                model: dialog.face.rows ?? []
                delegate: Item {
                    id: detailRow
                    required property var modelData
                    width: parent.width
                    height: Math.max(Theme.h(32), valueText.implicitHeight + Theme.h(8))
                    Accessible.role: Accessible.StaticText
                    Accessible.name: labelText.text + " " + detailRow.modelData.value
                    KdsText {
                        id: labelText
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.w(16)
                        anchors.top: parent.top
                        anchors.topMargin: Theme.h(4)
                        width: Theme.w(70)
                        text: qsTrId(detailRow.modelData.key)
                        color: Theme.textHint
                        fontSize: 14
                        Accessible.ignored: true
                    }
                    KdsText {
                        id: valueText
                        anchors.left: labelText.right
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.w(16)
                        anchors.top: labelText.top
                        // The allergen words in bold red (rich text made and escaped in C++).
                        objectName: detailRow.modelData.allergen === true ? "detailAllergenValue" : ""
                        text: detailRow.modelData.valueHtml ?? detailRow.modelData.value
                        textFormat: Text.StyledText
                        color: Theme.textPrimary
                        fontSize: 14
                        wrapMode: Text.Wrap
                        Accessible.ignored: true
                    }
                }
            }
        }

        Item { width: 1; height: Theme.h(12) }
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Row {
            width: parent.width
            height: Theme.h(50)
            DialogButton {
                id: detailCancel
                objectName: "detailCancel"
                KeyNavigation.right: detailAction
                KeyNavigation.tab: quantity.box ? quantity : detailAction
                width: parent.width / 2
                height: parent.height
                label: qsTrId("kds_set_cancel_title")
                labelColor: Theme.textSecondary
                onTapped: dialog.close()
            }
            DialogButton {
                id: detailAction
                objectName: "detailAction"
                focus: true
                KeyNavigation.left: detailCancel
                KeyNavigation.tab: detailCancel
                width: parent.width / 2
                height: parent.height
                opacity: dialog.actionEnabled ? 1 : 0.5
                label: (dialog.face.actionKey ?? "").length > 0 ? qsTrId(dialog.face.actionKey) : ""
                onTapped: CardDialogs.pressDetailAction(dialog.requestId)
            }
        }
    }
}
