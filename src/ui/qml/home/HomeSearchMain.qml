import QtQuick
import QtQuick.Controls
import Kds

// The search view, full screen over black at alpha 204, closed only by its cancel: the search bar and
// the matching cards in the home screen's grid. While a request to the main cashier runs it shows the
// bare spinner.
Popup {
    id: search
    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    padding: 0
    closePolicy: Popup.NoAutoClose
    Overlay.modal: Rectangle { color: "transparent" }
    background: Rectangle { color: Qt.rgba(0, 0, 0, 204 / 255) }

    onAboutToShow: HomeSearch.open()
    onOpened: focusLater.start()
    onClosed: HomeSearch.close()

    // The field takes the focus once the first frame is drawn.
    Timer {
        id: focusLater
        interval: 0
        onTriggered: top.focusField()
    }
    Timer {
        id: unfocusLater
        interval: 0
        onTriggered: grid.forceActiveFocus()
    }

    Item {
        anchors.fill: parent
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTrId("kds_search_title")
        HomeSearchTop {
            id: top
            objectName: "searchTop"
            width: parent.width
            onSearchChanged: text => HomeSearch.text = text
            onCancelled: search.close()
        }
        CardGrid {
            id: grid
            objectName: "searchGrid"
            anchors.top: top.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            focus: true
            cards: HomeSearch.cards
            cardTemplate: HomeState.cardTemplate
            // A tap on a card first takes the keyboard away from the field.
            onCardTapping: unfocusLater.start()
        }
        Item {
            objectName: "searchLoading"
            anchors.fill: parent
            visible: HomeActions.busy
            MouseArea { anchors.fill: parent }
            LoadingSpinner { anchors.centerIn: parent }
        }
    }
}
