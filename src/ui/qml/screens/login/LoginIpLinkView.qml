import QtQuick
import Kds

// The main-cashier link: the automatic search (started after the first frame) or the manual entry.
Item {
    id: view
    objectName: "loginIpLinkView"

    // The automatic link starts after the first frame.
    Timer { interval: 0; running: true; onTriggered: LoginState.startLink() }
    Component.onDestruction: LoginState.leaveLink()

    LoginLink {
        objectName: "backLink"
        anchors { top: parent.top; left: parent.left; topMargin: Theme.r(16); leftMargin: Theme.r(20) }
        icon: "next_left_icon.png"
        label: qsTrId("kds_login_back_title")
        onTapped: LoginState.showAccountView()
    }

    Column {
        visible: !LoginState.manualMode
        anchors.centerIn: parent
        width: parent.width - Theme.r(64)
        spacing: Theme.r(12)
        ImageLoader {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "link_main_cashier_icon.png"
            width: Theme.r(120); height: Theme.r(120)
            fillMode: Image.PreserveAspectFit
        }
        KdsText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("kds_login_connecting_title")
            fontSize: 18
            font.bold: true
        }
        KdsText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("kds_login_connecting_content_title")
            color: Theme.textSecondary
        }
    }

    Column {
        visible: !LoginState.manualMode
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: Theme.r(28) }
        spacing: Theme.r(8)
        KdsText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("kds_login_ip_unknow_title")
            color: Theme.textHint
            fontSize: 12
        }
        LoginButton {
            objectName: "manualEntryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.r(180); height: Theme.r(36)
            outlined: true
            label: qsTrId("kds_login_ip_input_title")
            onTapped: LoginState.switchToManual()
        }
    }

    Loader {
        active: LoginState.manualMode
        anchors { fill: parent; topMargin: Theme.r(44) }
        sourceComponent: InputIpView {}
    }
}
