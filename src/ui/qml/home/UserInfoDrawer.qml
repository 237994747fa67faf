import QtQuick
import QtQuick.Controls
import Kds

// The personal-centre drawer (383 units, from the right): window buttons and logout, the account, the
// shop, the device and the log upload.
Drawer {
    id: drawer
    edge: Qt.RightEdge
    width: Theme.w(383)
    height: parent ? parent.height : 0
    interactive: opened
    property bool loaded: false
    onAboutToShow: {
        KitchenFigures.refresh()
        if (!loaded) {
            loaded = true
            HomeActions.loadAccount()
        }
    }
    background: Rectangle { color: "white" }

    function confirmLogout() {
        ScreenBridge.showAlert({ "title": "kds_login_tip_title", "content": "kds_logout_tips_title",
                                 "confirmText": "kds_set_confirm_title", "cancelText": "kds_set_cancel_title",
                                 "dismissible": true }, () => HomeActions.logout())
    }

    // Scrolls when the window is too short for every row.
    Flickable {
        objectName: "drawerScroll"
        anchors.fill: parent
        anchors.margins: Theme.w(16)
        contentHeight: drawerColumn.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: drawerColumn
            width: parent.width
            spacing: Theme.w(6)
            Item {
                width: parent.width
                height: Theme.w(40)
                KdsText {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("kds_set_personal_center_title")
                    fontSize: 18
                    font.bold: true
                }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.w(8)
                    DialogButton {
                        objectName: "drawerMinimize"
                        width: Math.max(Theme.w(52), implicitWidth); height: Theme.w(30)
                        label: qsTrId("minimize")
                        labelColor: Theme.textSecondary
                        onTapped: WindowControl.minimize()
                    }
                    DialogButton {
                        objectName: "drawerClose"
                        width: Math.max(Theme.w(40), implicitWidth); height: Theme.w(30)
                        label: qsTrId("close")
                        labelColor: Theme.textSecondary
                        onTapped: WindowControl.exitApp()
                    }
                    OutlinedButton {
                        objectName: "logoutButton"
                        filled: true
                        implicitWidth: Theme.w(70)
                        implicitHeight: Theme.w(30)
                        label: qsTrId("kds_set_logout_title")
                        onTapped: drawer.confirmLogout()
                    }
                }
            }
            Item {
                objectName: "accountBlock"
                width: parent.width
                height: Theme.w(70)
                Column {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.w(4)
                    KdsText { objectName: "accountName"; text: HomeActions.userName; fontSize: 18; font.bold: true }
                    KdsText { objectName: "accountPhone"; text: HomeActions.phoneText; color: Theme.textSecondary }
                }
                ImageLoader {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    name: "img_avatar_new.png"
                    width: Theme.w(48)
                    height: Theme.w(48)
                }
            }
            Column {
                objectName: "userInfoRows"
                width: parent.width
                spacing: Theme.w(6)
                ItemView { width: parent.width; icon: "store_no_icon.png"; label: qsTrId("kds_login_shop_code_title"); value: HomeActions.shopId }
                ItemView { width: parent.width; icon: "store_name_icon.png"; label: qsTrId("kds_set_shop_name_title"); value: HomeActions.shopName }
                ItemView {
                    width: parent.width
                    icon: "device_name_icon.png"
                    label: qsTrId("kds_set_device_name_title")
                    value: HomeState.deviceNameText(HomeState.deviceName, HomeState.deviceId)
                }
                ItemView {
                    objectName: "boardVerifiedRow"
                    width: parent.width
                    icon: "kds_info_icon.png"
                    label: qsTrId("kds_board_verified_title")
                    value: LinkState.verifiedAt !== "" ? LinkState.verifiedAt : qsTrId("kds_set_no_data_title")
                }
                ItemView { objectName: "ipRow"; width: parent.width; icon: "kds_info_icon.png"; label: qsTrId("kds_set_kds_info_title"); value: qsTrId("kds_login_connect_concent_title") + HomeActions.deviceIp }
                ItemView {
                    width: parent.width
                    icon: "version_update_icon.png"
                    label: qsTrId("kds_set_software_version_title")
                    value: HomeActions.softwareVersion
                    chevron: true
                }
                ItemView {
                    objectName: "logUploadRow"
                    width: parent.width
                    icon: "log_icon.png"
                    label: qsTrId("kds_log_report_title")
                    chevron: true
                    onTapped: HomeActions.uploadLog()
                }
            }
            // What the kitchen opens beside the cards: the guests' board and the service-speed page.
            Column {
                objectName: "featureRows"
                width: parent.width
                spacing: Theme.w(6)
                ItemView {
                    objectName: "guestBoardRow"
                    visible: GuestBoardState.enabled
                    width: parent.width
                    icon: "kds_info_icon.png"
                    label: qsTrId("kds_guest_board_row")
                    value: qsTrId("kds_guest_board_row_value").arg(GuestBoardState.toggleKey)
                    chevron: true
                    onTapped: {
                        drawer.close()
                        GuestBoardState.toggle()
                    }
                }
                ItemView {
                    objectName: "serviceSpeedRow"
                    visible: ServiceSpeedState.enabled
                    width: parent.width
                    icon: "kds_info_icon.png"
                    label: qsTrId("kds_speed_title")
                    chevron: true
                    onTapped: {
                        drawer.close()
                        speedPage.open()
                    }
                }
            }
            // How long dishes took from the order to the end of each stage, over the display range.
            KdsText {
                objectName: "makingTimesTitle"
                topPadding: Theme.w(10)
                text: qsTrId("kds_making_time_title")
                fontSize: 15
                font.bold: true
            }
            Repeater {
                model: KitchenFigures.makingTimes
                ItemView {
                    required property var modelData
                    width: parent.width
                    icon: "kds_info_icon.png"
                    label: qsTrId(modelData.stageKey)
                    value: modelData.counted > 0
                           ? qsTrId("kds_making_time_value").arg(modelData.medianMinutes).arg(modelData.p90Minutes)
                                                            .arg(modelData.counted)
                           : qsTrId("kds_set_no_data_title")
                }
            }
        }
    }

    ServiceSpeedPage {
        id: speedPage
        objectName: "serviceSpeedPopup"
    }
}
