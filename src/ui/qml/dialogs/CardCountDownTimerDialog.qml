import QtQuick
import Kds

// The undo panel after this device's own finish: table text, dish and count, the operation, and the
// close and undo buttons; the notice model counts down and closes itself. The keys come to its buttons
// only when asked for (takeKeys); the undo key works there too, Escape gives the keys back.
Rectangle {
    id: panel
    property CardCountDownTimerModel notice
    width: Theme.w(320)
    height: content.height + Theme.h(24)
    radius: Theme.r(6)
    color: Qt.rgba(0, 0, 0, 230 / 255)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: panel.notice ? qsTrId(panel.notice.titleKey) : ""
    Keys.onPressed: (event) => { event.accepted = HomeKeys.pressOnUndoPanel(event.key, event.modifiers, event.isAutoRepeat) }

    function takeKeys() { undoButton.forceActiveFocus() }

    Column {
        id: content
        anchors.centerIn: parent
        width: parent.width - Theme.w(24)
        spacing: Theme.h(10)
        FlexRow {
            width: parent.width
            height: Theme.h(24)
            flex: panel.notice && panel.notice.tableText.length > 0 ? [4, 6, 3] : [0, 6, 3]
            KdsText {
                visible: panel.notice !== null && panel.notice.tableText.length > 0
                text: panel.notice ? panel.notice.tableText : ""
                color: "white"
                fontSize: 14
            }
            KdsText {
                objectName: "undoDishText"
                text: panel.notice ? panel.notice.dishText : ""
                color: "white"
                fontSize: 14
            }
            KdsText {
                horizontalAlignment: Text.AlignRight
                text: panel.notice ? qsTrId(panel.notice.titleKey) : ""
                color: "white"
                fontSize: 14
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.w(12)
            OutlinedButton {
                id: closeButton
                objectName: "undoClose"
                KeyNavigation.right: undoButton
                KeyNavigation.tab: undoButton
                label: qsTrId("kds_card_timer_dialog_button_close_title")
                onTapped: if (panel.notice) panel.notice.close()
            }
            OutlinedButton {
                id: undoButton
                objectName: "undoButton"
                KeyNavigation.left: closeButton
                KeyNavigation.tab: closeButton
                label: qsTrId("kds_card_timer_dialog_button_cancel_title").arg(panel.notice ? panel.notice.counter : 0)
                onTapped: if (panel.notice) panel.notice.undo()
            }
        }
    }
}
