pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kds

// The work-style choice: three tiles and the confirm button; a tap outside closes it without a choice.
// Opened with the current modes (the settings) it offers cancel too.
Popup {
    id: dialog
    property var state: LoginState.workStyleDialog
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    visible: state.shown
    width: Theme.w(520)
    padding: Theme.w(24)
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    onClosed: dialog.state.dismiss()
    Overlay.modal: Rectangle { color: Theme.barrier }
    background: Rectangle { color: "white"; radius: Theme.r(10) }
    contentItem: Column {
        spacing: Theme.h(12)
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTrId("kds_set_select_work_mode_title")
        KdsText { text: qsTrId("kds_set_select_work_mode_title"); fontSize: 18; font.bold: true }
        KdsText { text: qsTrId("kds_set_intelligent_kitchen_title"); font.bold: true }
        KdsText { width: parent.width; wrapMode: Text.Wrap; text: qsTrId("kds_set_intelligent_kitchen_tip_title"); color: Theme.textSecondary; fontSize: 12 }
        KdsText { text: qsTrId("kds_set_kitchen_kds_work_mode_title"); font.bold: true }
        Row {
            spacing: Theme.w(12)
            Repeater {
                model: dialog.state.titles
                delegate: WorkStyleTile {
                    choice: dialog.state
                }
            }
        }
        Row {
            width: parent.width
            spacing: Theme.w(12)
            LoginButton {
                objectName: "workStyleCancel"
                outlined: true
                visible: dialog.state.cancelShown
                width: (parent.width - parent.spacing) / 2; height: Theme.h(40)
                label: qsTrId("kds_set_cancel_title")
                onTapped: dialog.state.dismiss()
            }
            LoginButton {
                objectName: "workStyleConfirm"
                width: dialog.state.cancelShown ? (parent.width - parent.spacing) / 2 : parent.width
                height: Theme.h(40)
                label: qsTrId("kds_login_make_sure_title")
                onTapped: dialog.state.confirm()
            }
        }
    }
}
