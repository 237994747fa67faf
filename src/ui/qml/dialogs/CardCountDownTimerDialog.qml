import QtQuick
import Kds

// The undo panel after this device's own finish, one row: table text, dish and count, the operation, and
// the close and undo buttons; the notice model counts down and closes itself. Within `maxWidth` only the
// dish name gives way (its tail is cut): the table or pickup number, the count and the buttons stay
// whole. The keys come to its buttons only when asked for (takeKeys); the undo key works there too,
// Escape gives the keys back.
Rectangle {
    id: panel
    property CardCountDownTimerModel notice
    property real maxWidth: Theme.w(540)
    readonly property real pad: Theme.w(10)
    readonly property real gap: Theme.w(10)
    // Everything but the dish name, at its natural width.
    readonly property real fixedWidth: 2 * pad + (tableText.visible ? tableText.implicitWidth + gap : 0)
                                       + countText.implicitWidth + gap + titleText.implicitWidth + gap
                                       + closeButton.width + Theme.w(8) + undoButton.width
    width: Math.min(maxWidth, fixedWidth + dishName.implicitWidth)
    height: Theme.w(42)
    radius: Theme.w(6)
    color: Qt.rgba(0, 0, 0, 230 / 255)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: panel.notice ? qsTrId(panel.notice.titleKey) : ""
    Keys.onPressed: (event) => { event.accepted = HomeKeys.pressOnUndoPanel(event.key, event.modifiers, event.isAutoRepeat) }

    function takeKeys() { undoButton.forceActiveFocus() }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: panel.pad
        anchors.verticalCenter: parent.verticalCenter
        spacing: panel.gap
        KdsText {
            id: tableText
            objectName: "undoTableText"
            anchors.verticalCenter: parent.verticalCenter
            visible: panel.notice !== null && panel.notice.tableText.length > 0
            text: panel.notice ? panel.notice.tableText : ""
            elide: Text.ElideNone
            font.bold: true
            color: "white"
            fontSize: 14
        }
        Row {
            id: dishText
            objectName: "undoDishText"
            readonly property string text: panel.notice ? panel.notice.dishText : ""
            anchors.verticalCenter: parent.verticalCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            KdsText {
                id: dishName
                objectName: "undoDishName"
                width: Math.max(0, Math.min(implicitWidth, panel.width - panel.fixedWidth))
                text: panel.notice ? panel.notice.dishName : ""
                color: "white"
                fontSize: 14
                Accessible.ignored: true
            }
            KdsText {
                id: countText
                objectName: "undoCount"
                text: panel.notice ? panel.notice.countText : ""
                elide: Text.ElideNone
                color: "white"
                fontSize: 14
                Accessible.ignored: true
            }
        }
        KdsText {
            id: titleText
            objectName: "undoTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: panel.notice ? qsTrId(panel.notice.titleKey) : ""
            elide: Text.ElideNone
            color: "white"
            fontSize: 14
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: panel.pad
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.w(8)
        OutlinedButton {
            id: closeButton
            objectName: "undoClose"
            compact: true
            width: implicitWidth
            height: implicitHeight
            KeyNavigation.right: undoButton
            KeyNavigation.tab: undoButton
            label: qsTrId("kds_card_timer_dialog_button_close_title")
            onTapped: if (panel.notice) panel.notice.close()
        }
        OutlinedButton {
            id: undoButton
            objectName: "undoButton"
            compact: true
            width: implicitWidth
            height: implicitHeight
            KeyNavigation.left: closeButton
            KeyNavigation.tab: closeButton
            label: qsTrId("kds_card_timer_dialog_button_cancel_title").arg(panel.notice ? panel.notice.counter : 0)
            onTapped: if (panel.notice) panel.notice.undo()
        }
    }
}
