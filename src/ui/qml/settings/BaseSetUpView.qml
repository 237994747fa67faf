import QtQuick
import QtQuick.Controls
import Kds

// The basic settings tab: the rows of the base configuration, the two timeout levels and the save.
Item {
    id: view
    objectName: "baseSetUpView"

    SelectWorkStyleDialog { state: SettingsState.workStyleDialog }
    InputDialog {
        id: nameDialog
        objectName: "inputDialog"
        title: qsTrId("kds_kds_devide_name_title")
        hint: qsTrId("kds_input_kds_name_title")
        onSubmitted: (text) => { if (SettingsState.changeKdsName(text)) nameDialog.close() }
    }
    SelectNotchDialog { id: stallDropDown; anchorItem: stallRow }
    SelectOrderSourceDialog { id: sourceDropDown; anchorItem: sourceRow }
    SelectTimeDialog { id: rangeDropDown; anchorItem: rangeRow }
    VoiceSetupDialog { id: voiceDialog }
    TimeoutTipsDialog { id: tipsDialog }

    Flickable {
        id: flick
        objectName: "baseSetUpFlick"
        anchors.fill: parent
        anchors.bottomMargin: saveBar.height
        contentHeight: content.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: EdgeScrollBar { objectName: "baseSetUpScrollBar" }

        Column {
            id: content
            x: Theme.w(24)
            width: flick.width - Theme.w(48)
            topPadding: Theme.h(12)
            KdsText { text: qsTrId("kds_set_basic_title"); fontSize: 18; font.bold: true; height: Theme.h(36) }
            BaseSetView {
                objectName: "workModeRow"
                mandatory: true
                label: qsTrId("kds_local_work_mode_title")
                value: SettingsState.workModesText
                onTapped: SettingsState.openWorkStyleDialog()
            }
            BaseSetView {
                objectName: "kdsNameRow"
                label: qsTrId("kds_set_kds_name_title")
                description: qsTrId("kds_set_kds_name_desc_title")
                value: SettingsState.kdsNameText
                onTapped: nameDialog.openWith(SettingsState.kdsName)
            }
            BaseSetView {
                id: stallRow
                objectName: "stallRow"
                mandatory: true
                label: qsTrId("kds_connect_kitchen_title")
                description: qsTrId("kds_connect_kitchen_desc_title")
                value: SettingsState.stallsText
                onTapped: stallDropDown.open()
            }
            BaseSetView {
                id: sourceRow
                objectName: "sourceRow"
                mandatory: true
                label: qsTrId("kds_order_source")
                description: qsTrId("kds_set_kds_base_config_success")
                value: SettingsState.sourcesText
                onTapped: sourceDropDown.open()
            }
            BaseSetView {
                id: rangeRow
                objectName: "rangeRow"
                label: qsTrId("kds_set_order_show_range_title")
                description: qsTrId("kds_set_order_show_range_desc")
                value: SettingsState.displayRangeText
                onTapped: rangeDropDown.open()
            }
            BaseSetView {
                objectName: "voiceRow"
                label: qsTrId("kds_voice_remind_title")
                description: qsTrId("kds_voice_remind_desc_title")
                onTapped: voiceDialog.open()
            }
            BaseSetView {
                objectName: "refundRow"
                label: qsTrId("kds_refund_notice_title")
                description: qsTrId("kds_refund_notice_desc_title")
                isSwitch: true
                checked: SettingsState.dishReturnNotify
                onTapped: SettingsState.toggleDishReturnNotify()
            }
            Item {
                width: parent.width
                height: Theme.h(48)
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.w(10)
                    KdsText { text: qsTrId("kds_local_size_timeout_title"); fontSize: 16; font.bold: true }
                    KdsText {
                        objectName: "timeoutTipsLink"
                        text: qsTrId("kds_set_picture_tips_title")
                        color: Theme.primary
                        Accessible.role: Accessible.Link
                        Accessible.onPressAction: tipsDialog.open()
                        MouseArea { anchors.fill: parent; onClicked: tipsDialog.open() }
                    }
                }
            }
            TimeOutSetView {}
            CardHighlightRows {}
        }
    }
    Item {
        id: saveBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.h(64)
        DialogActionButton {
            objectName: "baseSaveButton"
            anchors.centerIn: parent
            width: Theme.w(240)
            label: qsTrId("kds_set_save_title")
            onTapped: SettingsState.save()
        }
    }
}
