import QtQuick
import Kds

// The kitchen's working screen: the top bar (while shown), the filter bar, the card grid with its page
// buttons, the loading overlay of the cashier link, the card dialogs and the personal-centre drawer.
RoutePage {
    id: screen
    objectName: "HomeScreen"

    Component.onCompleted: {
        HomeState.resetScreenState()
        HomeActions.loadCards()
        HomeActions.takeProgress("home")
        HomeActions.registerScan(screen)
    }
    Component.onDestruction: {
        HomeActions.releaseProgress("home")
        HomeActions.unregisterScan(screen)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.homeBackground
    }

    Column {
        anchors.fill: parent
        HomeScreenTopView {
            id: topView
            objectName: "homeTopView"
            width: parent.width
            visible: HomeState.topBarShown
            height: visible ? Theme.h(56) : 0
            onPersonalCentreRequested: drawer.open()
            onSearchRequested: searchView.open()
        }
        FilterBar {
            objectName: "filterBar"
            width: parent.width
        }
        CardGrid {
            id: grid
            objectName: "homeGrid"
            width: parent.width
            height: parent.height - topView.height - Theme.h(56)
            cards: HomeState.cards
            cardTemplate: HomeState.cardTemplate
        }
    }

    // The loading overlay: the refresh box while the refresh button's pull runs, else the bare spinner.
    Item {
        objectName: "homeLoading"
        anchors.fill: parent
        visible: HomeActions.busy
        MouseArea { anchors.fill: parent } // holds the taps while a request runs
        Rectangle {
            objectName: "refreshBox"
            visible: HomeActions.refreshing
            anchors.centerIn: parent
            width: refreshColumn.width + Theme.w(40)
            height: refreshColumn.height + Theme.w(30)
            radius: Theme.r(10)
            color: "#CC000000"
            Column {
                id: refreshColumn
                anchors.centerIn: parent
                spacing: Theme.h(5)
                LoadingSpinner { anchors.horizontalCenter: parent.horizontalCenter; running: parent.visible }
                KdsText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTrId("kds_data_refresh_tips")
                    color: "white"
                }
            }
        }
        LoadingSpinner {
            visible: !HomeActions.refreshing
            anchors.centerIn: parent
        }
    }

    HomeKeyHandler {
        objectName: "homeKeys"
        grid: grid
        onSearchRequested: searchView.open()
    }

    HomeSearchMain {
        id: searchView
        objectName: "searchView"
    }

    CardDialogHost {
        objectName: "cardDialogHost"
        anchors.fill: parent
    }

    UserInfoDrawer {
        id: drawer
        objectName: "userInfoDrawer"
    }
}
