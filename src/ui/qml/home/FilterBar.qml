import QtQuick
import Kds

// The filter bar: the goods-source chips, 50 units further right the goods-status chips (hidden in
// finished views), and at the right edge the toggle of the top bar.
Rectangle {
    id: bar
    height: Theme.w(56)
    color: Theme.homeBar

    Row {
        anchors.left: parent.left
        anchors.leftMargin: Theme.w(11)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.w(50)
        SwitchTabView {
            objectName: "sourceChips"
            look: SwitchTabView.Look.Square
            titles: HomeState.goodsSourceTitles
            onTapped: (index) => HomeState.goodsSource = index
        }
        SwitchTabView {
            objectName: "statusChips"
            visible: !HomeState.finishedView
            look: SwitchTabView.Look.Circle
            titles: HomeState.goodsStatusTitles
            badges: HomeState.statusChipBadgeTexts
            onTapped: (index) => HomeState.goodsStatus = index
        }
    }

    Item {
        id: toggle
        objectName: "topBarToggle"
        anchors.right: parent.right
        anchors.rightMargin: Theme.w(11)
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.w(72)
        height: Theme.w(30)
        Accessible.role: Accessible.Button
        Accessible.name: toggleText.text
        Accessible.onPressAction: HomeState.topBarShown = !HomeState.topBarShown
        ImageLoader {
            anchors.fill: parent
            name: "home_expand_bg_icon.png"
            fillMode: Image.Stretch
        }
        Row {
            anchors.centerIn: parent
            spacing: Theme.w(3)
            KdsText {
                id: toggleText
                anchors.verticalCenter: parent.verticalCenter
                text: HomeState.topBarShown ? qsTrId("kds_top_up_title") : qsTrId("kds_top_down_title")
                color: "white"
                fontSize: 12
            }
            ImageLoader {
                anchors.verticalCenter: parent.verticalCenter
                name: HomeState.topBarShown ? "home_expand_up_icon.png" : "home_expand_down_icon.png"
                width: Theme.w(12)
                height: Theme.w(12)
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: HomeState.topBarShown = !HomeState.topBarShown
        }
    }
}
