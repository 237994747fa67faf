pragma ComponentBehavior: Bound
import QtQuick
import Kds

// The device's configuration: the top bar (back, personal centre), the tab column (basic, then one tab
// per configured work mode) and the open tab's view.
RoutePage {
    id: screen
    objectName: "SetUpMainView"
    readonly property var tabs: SettingsState.tabs
    readonly property bool fromLogin: !!(routeExtra && routeExtra.fromLogin === true)

    // After the first frame, like the sign-in flow expects of a new screen.
    Timer {
        interval: 0
        running: true
        onTriggered: screen.tabs.open(screen.fromLogin)
    }

    Rectangle { anchors.fill: parent; color: "#F4F6FA" }

    Rectangle {
        id: topBar
        width: parent.width
        height: Theme.h(56)
        color: "white"
        Item {
            objectName: "settingsBack"
            anchors.left: parent.left
            anchors.leftMargin: Theme.w(16)
            height: parent.height
            width: backRow.width
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("kds_setting_title")
            Accessible.onPressAction: screen.tabs.backFromScreen()
            Row {
                id: backRow
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.w(8)
                ImageLoader { name: "return_icon.png"; width: Theme.w(20); height: Theme.w(20); anchors.verticalCenter: parent.verticalCenter }
                KdsText { text: qsTrId("kds_setting_title"); fontSize: 18; font.bold: true; Accessible.ignored: true }
            }
            MouseArea { anchors.fill: parent; onClicked: screen.tabs.backFromScreen() }
        }
        // PersonCenterButton
        Item {
            objectName: "personCenterButton"
            anchors.right: parent.right
            anchors.rightMargin: Theme.w(16)
            height: parent.height
            width: personRow.width
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("kds_set_personal_center_title")
            Accessible.onPressAction: drawer.open()
            Row {
                id: personRow
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.w(6)
                ImageLoader { name: "img_avatar_new.png"; width: Theme.w(28); height: Theme.w(28); anchors.verticalCenter: parent.verticalCenter }
                KdsText { text: qsTrId("kds_set_personal_center_title"); anchors.verticalCenter: parent.verticalCenter; Accessible.ignored: true }
            }
            MouseArea { anchors.fill: parent; onClicked: drawer.open() }
        }
    }

    Row {
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        Rectangle {
            id: tabColumn
            width: parent.width * 225 / 1080
            height: parent.height
            color: "white"
            Column {
                width: parent.width
                topPadding: Theme.h(8)
                Repeater {
                    model: screen.tabs.tabTitles
                    delegate: Rectangle {
                        id: tab
                        required property int index
                        required property string modelData
                        readonly property bool current: screen.tabs.currentTab === index
                        width: tabColumn.width
                        height: Theme.h(52)
                        color: current ? Theme.primaryPale : "transparent"
                        Accessible.role: Accessible.PageTab
                        Accessible.name: qsTrId(tab.modelData)
                        Accessible.selectable: true
                        Accessible.selected: tab.current
                        Accessible.onPressAction: screen.tabs.tapTabFromScreen(tab.index)
                        KdsText {
                            anchors.centerIn: parent
                            text: qsTrId(tab.modelData)
                            fontSize: 15
                            color: tab.current ? Theme.primary : Theme.textPrimary
                            Accessible.ignored: true
                        }
                        MouseArea { anchors.fill: parent; onClicked: screen.tabs.tapTabFromScreen(tab.index) }
                    }
                }
            }
        }
        Item {
            id: tabView
            width: parent.width - tabColumn.width
            height: parent.height
            BaseSetUpView {
                anchors.fill: parent
                anchors.margins: Theme.w(12)
                visible: screen.tabs.currentTab === 0
            }
            Loader {
                id: workModeView
                objectName: "workModeTabLoader"
                anchors.fill: parent
                anchors.margins: Theme.w(12)
                readonly property int workMode: screen.tabs.currentTab > 0 ? screen.tabs.tabWorkModes[screen.tabs.currentTab] ?? -1 : -1
                active: workMode >= 0
                source: active ? Qt.resolvedUrl("../settings/WorkModeSetUpView.qml") : ""
                onLoaded: item.workMode = workMode
                onWorkModeChanged: if (item) item.workMode = workMode
            }
        }
    }

    UserInfoDrawer {
        id: drawer
        objectName: "userInfoDrawer"
    }
}
