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
        HomeActions.registerScan(screen)
    }
    Component.onDestruction: {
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
            height: visible ? Theme.w(56) : 0
            onPersonalCentreRequested: drawer.open()
            onSearchRequested: searchView.open()
            onAllDayRequested: allDayPanel.open()
        }
        FilterBar {
            objectName: "filterBar"
            width: parent.width
        }
        // While the link is down the cards stay, under a strip that says they may be out of date.
        Rectangle {
            id: staleStrip
            objectName: "staleBanner"
            visible: !LinkState.linked
            width: parent.width
            height: visible ? Theme.w(30) : 0
            color: Theme.danger
            Accessible.role: Accessible.StaticText
            Accessible.name: staleText.text
            KdsText {
                id: staleText
                Accessible.ignored: true
                anchors.centerIn: parent
                text: qsTrId("kds_link_cards_may_be_stale")
                font.bold: true
                color: "white"
            }
        }
        StaleBoardNote {
            id: staleBoardNote
            objectName: "staleBoardNote"
            width: parent.width
        }
        CardGrid {
            id: grid
            objectName: "homeGrid"
            width: parent.width
            height: parent.height - topView.height - Theme.w(56) - staleStrip.height - staleBoardNote.height
            cards: HomeState.cards
            cardTemplate: HomeState.cardTemplate
            loading: HomeActions.waitingForCards
            // Dimmed, not hidden, while the link is down: the cook keeps working from the last known board.
            opacity: LinkState.linked ? 1 : 0.6

            // One dish of the all-day panel is shown: a tap here shows every card again. In the strip under
            // the cards, in its right half (the undo notice has the left half), left of the page buttons.
            Rectangle {
                objectName: "dishFilterBanner"
                visible: AllDayState.filterKey !== ""
                anchors.verticalCenter: parent.footerItem.verticalCenter
                anchors.right: parent.footerItem.right
                anchors.rightMargin: Theme.w(11 + 2 * 37 + 6 + 12)
                width: Math.min(filterText.implicitWidth + Theme.w(32), parent.width / 2 - Theme.w(11 + 2 * 37 + 6 + 12 + 6))
                height: Theme.w(36)
                radius: height / 2
                color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.9)
                z: 10
                Accessible.role: Accessible.Button
                Accessible.name: filterText.text
                Accessible.onPressAction: AllDayState.toggle(AllDayState.filterKey)
                KdsText {
                    id: filterText
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - Theme.w(16))
                    text: qsTrId("kds_all_day_filter_tips")
                    font.bold: true
                    color: "white"
                    Accessible.ignored: true
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: AllDayState.toggle(AllDayState.filterKey)
                }
            }
        }
    }

    AllDayPanel {
        id: allDayPanel
        objectName: "allDayPanel"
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
            radius: Theme.w(10)
            color: "#CC000000"
            Column {
                id: refreshColumn
                anchors.centerIn: parent
                spacing: Theme.w(5)
                LoadingSpinner { anchors.horizontalCenter: parent.horizontalCenter; running: parent.visible }
                KdsText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTrId("kds_data_refresh_tips")
                    color: "white"
                }
            }
        }
        LoadingSpinner {
            // The grid shows its own spinner until the first card list has come.
            visible: !HomeActions.refreshing && !HomeActions.waitingForCards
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
