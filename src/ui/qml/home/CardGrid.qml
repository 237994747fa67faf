pragma ComponentBehavior: Bound
import QtQuick
import Kds

// The 6-column card grid over a card model, 6 units between cells, cells of 172 : 112 (middle) or
// 172 : 145 (large), stopping at its ends; a spinner until the first card list has come, then the empty
// view when there are no cards. Under the cards a strip holds the page buttons at its right (where the
// grid has them) and leaves its left to the undo notice: neither ever lies over a card's tap area.
Item {
    id: area
    property HomeCardModel cards
    property int cardTemplate: Kitchen.KdsCardDisplayTemplateType.middle
    signal cardTapping()
    // The keyboard's selected card (-1: none) and the card rows one page shows.
    property int selectedRow: -1
    readonly property int pageRows: Math.max(1, Math.floor(grid.height / grid.cellHeight))
    readonly property int count: grid.count
    property bool pageButtons: true
    // The strip under the cards; the search results keep it free for the undo notice.
    property bool footer: pageButtons
    // No card list has come yet: a spinner instead of the empty view.
    property bool loading: false
    readonly property Item footerItem: footerBar

    readonly property real gap: Theme.w(6)
    readonly property real cardWidth: (Theme.windowWidth - Theme.w(52)) / Theme.cardColumns
    readonly property real cardHeight: cardWidth * (cardTemplate === Kitchen.KdsCardDisplayTemplateType.large ? 145 : 112) / 172
    readonly property bool canScrollUp: grid.count > 0 && grid.contentY > grid.originY + 0.5
    readonly property bool canScrollDown: grid.count > 0 && grid.contentY < grid.originY + grid.contentHeight - grid.height - 0.5
    readonly property bool empty: !cards || cards.count === 0

    GridView {
        id: grid
        objectName: "cardGrid"
        anchors.fill: parent
        anchors.leftMargin: (parent.width - Theme.cardColumns * area.cardWidth - (Theme.cardColumns - 1) * area.gap) / 2
        anchors.topMargin: area.gap
        anchors.bottomMargin: footerBar.visible ? footerBar.height : 0
        visible: !area.empty
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        cellWidth: area.cardWidth + area.gap
        cellHeight: area.cardHeight + area.gap
        model: area.cards
        Accessible.role: Accessible.List
        // Where the grid itself takes the keys (a dialog's cards), it says so.
        Accessible.focusable: area.activeFocusOnTab
        Accessible.focused: area.activeFocus
        delegate: CardView {
            width: area.cardWidth
            height: area.cardHeight
            cards: area.cards
            Accessible.selected: index === area.selectedRow
            onTapping: area.cardTapping()
        }
        NumberAnimation {
            id: paging
            onStopped: area.showSelected()
            target: grid
            property: "contentY"
            duration: 300
            easing.type: Easing.InOutQuad
        }
    }

    onSelectedRowChanged: if (!paging.running) showSelected()
    function showSelected() {
        if (selectedRow >= 0 && selectedRow < grid.count) grid.positionViewAtIndex(selectedRow, GridView.Contain)
    }

    // The selected card's ring, outside the grid's clip so that it stays whole at the grid's edges; thick
    // and bright against the dark screen, to be seen from across the kitchen.
    Rectangle {
        objectName: "selectionRing"
        readonly property real out: Theme.w(5)
        visible: !area.empty && area.selectedRow >= 0 && area.selectedRow < grid.count
        x: grid.x + (area.selectedRow % Theme.cardColumns) * grid.cellWidth - grid.contentX + grid.originX - out
        y: grid.y + Math.floor(area.selectedRow / Theme.cardColumns) * grid.cellHeight - grid.contentY + grid.originY - out
        width: area.cardWidth + 2 * out
        height: area.cardHeight + 2 * out
        z: 5
        radius: Theme.w(8)
        color: "transparent"
        border.width: Theme.w(8)
        border.color: Theme.selectionRing
        Accessible.ignored: true
    }

    function pageTo(target: real) {
        paging.stop()
        paging.from = grid.contentY
        paging.to = target
        paging.start()
    }
    function pageUp() {
        if (!canScrollUp || grid.moving || paging.running) return
        pageTo(Math.max(grid.originY, grid.contentY - grid.height))
    }
    function pageDown() {
        if (!canScrollDown || grid.moving || paging.running) return
        pageTo(Math.min(grid.originY + grid.contentHeight - grid.height, grid.contentY + grid.height))
    }

    LoadingSpinner {
        objectName: "firstLoadSpinner"
        visible: area.empty && area.loading
        anchors.centerIn: parent
        Accessible.name: qsTrId("kds_cards_loading")
    }

    Column {
        objectName: "emptyView"
        visible: area.empty && !area.loading
        anchors.centerIn: parent
        spacing: Theme.w(8)
        ImageLoader {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "no_goods_icon.png"
            width: Theme.w(113)
            height: Theme.w(113)
        }
        KdsText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("kds_none_dish")
            color: Theme.homeTabIdle
            fontSize: 16
        }
    }

    Item {
        id: footerBar
        objectName: "gridFooter"
        visible: area.footer && !area.empty
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.gridFooterHeight
    }

    Row {
        objectName: "pageButtons"
        visible: area.pageButtons && !area.empty
        anchors.right: footerBar.right
        anchors.rightMargin: grid.anchors.leftMargin
        anchors.verticalCenter: footerBar.verticalCenter
        spacing: Theme.w(6)
        PageButton {
            objectName: "pageUp"
            up: true
            enabled: area.canScrollUp
            onTapped: area.pageUp()
        }
        PageButton {
            objectName: "pageDown"
            up: false
            enabled: area.canScrollDown
            onTapped: area.pageDown()
        }
    }
}
