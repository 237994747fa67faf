import QtQuick
import Kds

// The three merge switches of a work mode; each change goes to the tab's model at once (the rules
// switch the others off and refuse them while merging within an order is off).
SettingsPopup {
    id: dialog
    property WorkModeSettings settings
    objectName: "MergeGoodsSetupDialog"
    title: qsTrId("kds_set_merge_same_dish_title")
    width: Theme.w(560)

    SettingRow {
        objectName: "mergeInOrder"
        color: "#F5F6F8"
        title: qsTrId("kds_same_order_merge_same_dish")
        description: qsTrId("kds_same_order_merge_same_dish_desc")
        hasSwitch: true
        switchOn: dialog.settings ? dialog.settings.mergeSameInOrder : false
        onSwitchTapped: dialog.settings.setMergeSameInOrder(!switchOn)
    }
    SettingRow {
        objectName: "mergeAcrossOrders"
        color: "#F5F6F8"
        title: qsTrId("kds_different_order_merge_same_dish")
        description: qsTrId("kds_different_order_merge_same_dish_desc")
        hasSwitch: true
        switchOn: dialog.settings ? dialog.settings.mergeSameAcrossOrders : false
        onSwitchTapped: dialog.settings.setMergeSameAcrossOrders(!switchOn)
    }
    SettingRow {
        objectName: "mergeCombo"
        color: "#F5F6F8"
        title: qsTrId("kds_set_merge_package_dish")
        description: qsTrId("kds_set_merge_package_dish_desc")
        hasSwitch: true
        switchOn: dialog.settings ? dialog.settings.mergeComboItems : false
        onSwitchTapped: dialog.settings.setMergeComboItems(!switchOn)
    }
}
