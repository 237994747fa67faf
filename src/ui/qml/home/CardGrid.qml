pragma ComponentBehavior: Bound
import QtQuick
import Kds

// The 6-column card grid over a card model, 6 units between cells, cells of 172 : 112 (middle) or
// 172 : 145 (large), stopping at its ends; the empty view when there are no cards; the page buttons
// over its bottom-right corner.
Item {
    id: area
    property HomeCardModel cards
    property int cardTemplate: Kitchen.KdsCardDisplayTemplateType.middle
    signal cardTapping()

    readonly property real gap: Theme.w(6)
    readonly property real cardWidth: (Theme.windowWidth - Theme.w(52)) / 6
    readonly property real cardHeight: cardWidth * (cardTemplate === Kitchen.KdsCardDisplayTemplateType.large ? 145 : 112) / 172
    readonly property bool canScrollUp: grid.count > 0 && grid.contentY > grid.originY + 0.5
    readonly property bool canScrollDown: grid.count > 0 && grid.contentY < grid.originY + grid.contentHeight - grid.height - 0.5
    readonly property bool empty: !cards || cards.count === 0

    GridView {
        id: grid
        objectName: "cardGrid"
        anchors.fill: parent
        anchors.leftMargin: (parent.width - 6 * area.cardWidth - 5 * area.gap) / 2
        anchors.topMargin: area.gap
        visible: !area.empty
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        cellWidth: area.cardWidth + area.gap
        cellHeight: area.cardHeight + area.gap
        model: area.cards
        Accessible.role: Accessible.List
        delegate: CardView {
            width: area.cardWidth
            height: area.cardHeight
            cards: area.cards
            onTapping: area.cardTapping()
        }
        NumberAnimation {
            id: paging
            target: grid
            property: "contentY"
            duration: 300
            easing.type: Easing.InOutQuad
        }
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

    Column {
        objectName: "emptyView"
        visible: area.empty
        anchors.centerIn: parent
        spacing: Theme.h(8)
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

    Column {
        visible: !area.empty
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.w(10)
        spacing: Theme.h(2)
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
