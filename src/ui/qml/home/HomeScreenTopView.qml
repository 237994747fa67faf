import QtQuick
import Kds

// The top bar: the work-mode tabs (side ingredients and cooking with their sub-view drop-downs, food
// delivery, done) at the left, refresh, search, settings and the personal centre at the right.
Rectangle {
    id: top
    signal searchRequested()
    signal personalCentreRequested()
    signal allDayRequested()

    height: Theme.w(56)
    color: Theme.homeBar

    function translatedAll(keys: var): var {
        const texts = []
        for (let i = 0; i < keys.length; ++i) texts.push(qsTrId(keys[i]))
        return texts
    }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: Theme.w(8)
        height: parent.height

        WorkModeTab {
            id: sideTab
            objectName: "tabSideIngredients"
            visible: HomeState.sideIngredientsShown
            label: qsTrId(HomeState.sideIngredientsViewTitles[HomeState.sideIngredientsView === Kitchen.KdsWorkModeSideIngredientsType.finished ? 1 : 0])
            current: HomeState.currentWorkMode === Kitchen.KdsWorkModeType.sideIngredients
            hasDropDown: HomeState.sideIngredientsHasFinished
            dropDownOpen: HomeState.sideIngredientsDropDownOpen
            badgeText: HomeState.sideIngredientsBadgeText
            onTapped: {
                if (hasDropDown && current) sideDropDown.open()
                else HomeState.currentWorkMode = Kitchen.KdsWorkModeType.sideIngredients
            }
        }
        WorkModeTab {
            id: cookingTab
            objectName: "tabCooking"
            visible: HomeState.cookingShown
            label: qsTrId(HomeState.cookingViewTitles[HomeState.cookingView === Kitchen.KdsWorkModeCookingType.finished ? 1 : 0])
            current: HomeState.currentWorkMode === Kitchen.KdsWorkModeType.cooking
            hasDropDown: HomeState.cookingHasFinished
            dropDownOpen: HomeState.cookingDropDownOpen
            badgeText: HomeState.cookingBadgeText
            onTapped: {
                if (hasDropDown && current) cookingDropDown.open()
                else HomeState.currentWorkMode = Kitchen.KdsWorkModeType.cooking
            }
        }
        WorkModeTab {
            objectName: "tabFoodDelivery"
            visible: HomeState.foodDeliveryShown
            label: qsTrId("kds_food_delivery_wait_title")
            current: HomeState.currentWorkMode === Kitchen.KdsWorkModeType.foodDelivery
            badgeText: HomeState.foodDeliveryBadgeText
            onTapped: HomeState.currentWorkMode = Kitchen.KdsWorkModeType.foodDelivery
        }
        WorkModeTab {
            objectName: "tabDone"
            label: qsTrId("kds_food_done_title")
            current: HomeState.currentWorkMode === Kitchen.KdsWorkModeType.done
            onTapped: HomeState.currentWorkMode = Kitchen.KdsWorkModeType.done
        }
    }

    AnchoredDropDown {
        id: sideDropDown
        objectName: "sideIngredientsDropDown"
        anchorItem: sideTab
        model: top.translatedAll(HomeState.sideIngredientsViewTitles)
        currentIndex: HomeState.sideIngredientsView === Kitchen.KdsWorkModeSideIngredientsType.finished ? 1 : 0
        onOpened: HomeState.sideIngredientsDropDownOpen = true
        onClosed: HomeState.sideIngredientsDropDownOpen = false
        onPicked: (index) => HomeState.sideIngredientsView = index === 1
                  ? Kitchen.KdsWorkModeSideIngredientsType.finished : Kitchen.KdsWorkModeSideIngredientsType.unFinish
    }
    AnchoredDropDown {
        id: cookingDropDown
        objectName: "cookingDropDown"
        anchorItem: cookingTab
        model: top.translatedAll(HomeState.cookingViewTitles)
        currentIndex: HomeState.cookingView === Kitchen.KdsWorkModeCookingType.finished ? 1 : 0
        onOpened: HomeState.cookingDropDownOpen = true
        onClosed: HomeState.cookingDropDownOpen = false
        onPicked: (index) => HomeState.cookingView = index === 1
                  ? Kitchen.KdsWorkModeCookingType.finished : Kitchen.KdsWorkModeCookingType.unFinish
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.w(8)
        height: parent.height
        LinkStatusPill {
            objectName: "linkStatus"
        }
        TopBarButton {
            objectName: "allDayButton"
            icon: "all_day_icon.png"
            label: qsTrId("kds_all_day_title")
            onTapped: top.allDayRequested()
        }
        TopBarButton {
            objectName: "refreshButton"
            icon: "refresh_top_icon.png"
            label: qsTrId("kds_data_refresh_title")
            onTapped: HomeActions.refresh()
        }
        TopBarButton {
            objectName: "searchButton"
            icon: "search_top_icon.png"
            label: qsTrId("kds_search_title")
            onTapped: top.searchRequested()
        }
        TopBarButton {
            objectName: "settingsButton"
            icon: "setup_top_icon.png"
            label: qsTrId("kds_setting_title")
            onTapped: Navigator.pushRoute("/setUpMainView")
        }
        TopBarButton {
            objectName: "personalCentreButton"
            icon: "img_avatar_new.png"
            label: qsTrId("kds_set_personal_center_title")
            onTapped: top.personalCentreRequested()
        }
    }
}
