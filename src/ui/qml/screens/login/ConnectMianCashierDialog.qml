import QtQuick
import QtQuick.Controls
import Kds

// The connecting dialog: progress and percentage while the configuration loads; cancel drops the link.
Popup {
    id: dialog
    readonly property var state: LoginState.connectDialog
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    visible: state.shown
    width: Theme.w(276)
    padding: Theme.w(20)
    closePolicy: Popup.NoAutoClose
    Overlay.modal: Rectangle { color: "#A8000000" }
    background: Rectangle { color: "white"; radius: Theme.r(10) }
    contentItem: Column {
        spacing: Theme.h(12)
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTrId("kds_connecting_main_cashier_tips")
        KdsText { width: dialog.availableWidth; horizontalAlignment: Text.AlignHCenter; text: qsTrId("kds_connecting_main_cashier_tips"); fontSize: 15 }
        Rectangle {
            width: dialog.availableWidth; height: Theme.h(14); radius: height / 2
            color: Theme.primaryPale
            Rectangle { width: parent.width * dialog.state.progress; height: parent.height; radius: parent.radius; color: Theme.loginBlue }
        }
        KdsText {
            objectName: "connectPercent"
            anchors.horizontalCenter: parent.horizontalCenter
            text: dialog.state.percentText
        }
        LoginButton {
            objectName: "connectCancel"
            width: dialog.availableWidth; height: Theme.h(36)
            outlined: true
            label: qsTrId("kds_connecting_main_cashier_cancel_tips")
            onTapped: dialog.state.cancel()
        }
    }
}
