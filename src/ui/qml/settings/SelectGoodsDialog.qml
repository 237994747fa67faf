pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kds

// The dishes never merged: source tabs, search (name or pinyin initials), categories, the dishes with
// their marks, select all, the summary and confirm, which hands the choice to the tab.
SettingsPopup {
    id: dialog
    property WorkModeSettings settings
    objectName: "SelectGoodsDialog"
    title: qsTrId("选择菜品(多选)")
    width: Theme.w(760)
    height: Theme.h(540)

    function openFor(tab) {
        settings = tab
        search.text = ""
        GoodsChooser.open(tab)
        open()
    }

    // Source tabs.
    Row {
        objectName: "sourceTabs"
        spacing: Theme.w(8)
        Repeater {
            model: GoodsChooser.tabLabels
            delegate: Rectangle {
                id: tab
                required property int index
                required property string modelData
                readonly property bool current: index === GoodsChooser.tabIndex
                width: tabText.implicitWidth + Theme.w(28)
                height: Theme.h(34)
                radius: Theme.r(17)
                color: current ? Theme.primary : "#F2F4F7"
                Accessible.role: Accessible.PageTab
                Accessible.name: tab.modelData
                Accessible.selectable: true
                Accessible.selected: tab.current
                Accessible.onPressAction: GoodsChooser.switchTab(tab.index)
                KdsText { id: tabText; anchors.centerIn: parent; text: tab.modelData; color: tab.current ? "white" : Theme.textPrimary; Accessible.ignored: true }
                MouseArea { anchors.fill: parent; onClicked: GoodsChooser.switchTab(tab.index) }
            }
        }
    }

    // Search field with its clear icon.
    Rectangle {
        width: parent.width
        height: Theme.h(38)
        radius: Theme.r(19)
        color: "#F2F4F7"
        ImageLoader {
            id: searchIcon
            x: Theme.w(12)
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.r(18); height: Theme.r(18)
            name: "search_icon.png"
        }
        TextField {
            id: search
            objectName: "goodsSearch"
            anchors.left: searchIcon.right
            anchors.right: clear.left
            anchors.verticalCenter: parent.verticalCenter
            placeholderText: qsTrId("搜索菜品")
            font.family: Theme.fontFamily
            font.pixelSize: Theme.sp(14)
            background: Item { }
            Accessible.name: search.text
            Accessible.description: qsTrId("搜索菜品")
            onTextChanged: GoodsChooser.setSearchText(text)
        }
        Item {
            id: clear
            objectName: "goodsSearchClear"
            anchors.right: parent.right
            anchors.rightMargin: Theme.w(8)
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.r(28); height: Theme.r(28)
            visible: search.text.length > 0
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("kds_set_clear_title")
            Accessible.onPressAction: search.text = ""
            KdsText { anchors.centerIn: parent; text: "✕"; color: Theme.textHint; Accessible.ignored: true }
            MouseArea { anchors.fill: parent; onClicked: search.text = "" }
        }
    }

    // Categories and dishes.
    Item {
        id: lists
        width: parent.width
        height: dialog.availableHeight - Theme.h(32 + 12) - Theme.h(34 + 38 + 44) - 3 * Theme.h(10)

        KdsText {
            objectName: "goodsEmpty"
            anchors.centerIn: parent
            visible: !GoodsChooser.hasGoods
            text: qsTrId("暂无数据")
            color: Theme.textHint
        }
        ListView {
            id: categories
            objectName: "goodsCategories"
            visible: GoodsChooser.hasGoods && !GoodsChooser.searching
            width: Theme.w(140)
            height: parent.height
            clip: true
            model: GoodsChooser.categories
            Accessible.role: Accessible.List
            Accessible.name: qsTrId("全部")
            delegate: Rectangle {
                id: category
                required property int index
                required property string name
                readonly property bool current: index === GoodsChooser.categoryIndex
                width: ListView.view.width
                height: Theme.h(40)
                color: current ? Theme.primaryPale : "transparent"
                Accessible.role: Accessible.ListItem
                Accessible.name: category.name
                Accessible.selectable: true
                Accessible.selected: category.current
                Accessible.onPressAction: GoodsChooser.chooseCategory(category.index)
                KdsText { anchors.centerIn: parent; text: category.name; color: category.current ? Theme.primary : Theme.textPrimary; Accessible.ignored: true }
                MouseArea { anchors.fill: parent; onClicked: GoodsChooser.chooseCategory(category.index) }
            }
        }
        Column {
            visible: GoodsChooser.hasGoods
            anchors.left: categories.visible ? categories.right : parent.left
            anchors.leftMargin: categories.visible ? Theme.w(12) : 0
            anchors.right: parent.right
            height: parent.height
            spacing: Theme.h(6)
            Item {
                objectName: "selectAll"
                visible: !GoodsChooser.searching
                width: parent.width
                height: Theme.h(32)
                Accessible.role: Accessible.CheckBox
                Accessible.name: qsTrId("全选")
                Accessible.checkable: true
                Accessible.checked: GoodsChooser.allSelected
                Accessible.onPressAction: GoodsChooser.tapSelectAll()
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.w(6)
                    ImageLoader {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.r(18); height: Theme.r(18)
                        name: GoodsChooser.allSelected ? "select_selected_icon.png" : "select_normal_icon.png"
                    }
                    KdsText { anchors.verticalCenter: parent.verticalCenter; text: qsTrId("全选"); Accessible.ignored: true }
                }
                MouseArea { anchors.fill: parent; onClicked: GoodsChooser.tapSelectAll() }
            }
            GridView {
                id: dishes
                objectName: "goodsDishes"
                width: parent.width
                height: parent.height - (GoodsChooser.searching ? 0 : Theme.h(38))
                clip: true
                cellWidth: width / 3
                cellHeight: Theme.h(52)
                model: GoodsChooser.dishes
                Accessible.role: Accessible.List
                Accessible.name: qsTrId("选择菜品(多选)")
                ScrollBar.vertical: ScrollBar { }
                delegate: Item {
                    id: dish
                    required property int index
                    required property string name
                    required property bool chosen
                    width: dishes.cellWidth
                    height: dishes.cellHeight
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: dish.name
                    Accessible.checkable: true
                    Accessible.checked: dish.chosen
                    Accessible.onPressAction: GoodsChooser.tapDish(dish.index)
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: Theme.r(4)
                        radius: Theme.r(6)
                        color: dish.chosen ? Theme.primaryPale : "#F5F6F8"
                        border.color: dish.chosen ? Theme.primary : "transparent"
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            x: Theme.w(10)
                            spacing: Theme.w(6)
                            ImageLoader {
                                anchors.verticalCenter: parent.verticalCenter
                                width: Theme.r(16); height: Theme.r(16)
                                name: dish.chosen ? "select_selected_icon.png" : "select_normal_icon.png"
                            }
                            KdsText {
                                anchors.verticalCenter: parent.verticalCenter
                                width: dish.width - Theme.w(48)
                                text: dish.name
                                color: dish.chosen ? Theme.primary : Theme.textPrimary
                                Accessible.ignored: true
                            }
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: GoodsChooser.tapDish(dish.index) }
                }
            }
        }
    }

    // The summary and confirm.
    Item {
        width: parent.width
        height: Theme.h(44)
        KdsText {
            objectName: "goodsSummary"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - confirm.width - Theme.w(12)
            text: GoodsChooser.summary
            color: Theme.textSecondary
        }
        Rectangle {
            id: confirm
            objectName: "goodsConfirm"
            anchors.right: parent.right
            width: Theme.w(120)
            height: parent.height
            radius: Theme.r(6)
            color: Theme.primary
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("确认")
            Accessible.focusable: true
            Accessible.onPressAction: dialog.confirmChoice()
            KdsText { anchors.centerIn: parent; text: qsTrId("确认"); color: "white"; fontSize: 16; Accessible.ignored: true }
            MouseArea { anchors.fill: parent; onClicked: dialog.confirmChoice() }
        }
    }

    function confirmChoice() {
        GoodsChooser.confirm(settings)
        close()
    }
}
