pragma ComponentBehavior: Bound
import QtQuick
import Kds

// Batch check-off, one choice of three; title and picture follow the tab's work mode and the choice.
// "2" and "3" need merging within an order (a toast otherwise). Confirm hands the choice to the tab.
SettingsPopup {
    id: dialog
    property WorkModeSettings settings
    objectName: "BatchCheckOffDialog"
    title: qsTrId(choice.title) + qsTrId("(单选)")
    closable: false
    width: Theme.w(620)

    function openWith(code, mergeSameInOrder) {
        choice.start(code, mergeSameInOrder)
        open()
    }

    BatchCheckOffChoice {
        id: choice
        workMode: dialog.settings ? dialog.settings.workMode : 0
    }

    Row {
        width: parent.width
        spacing: Theme.w(16)
        Column {
            width: parent.width - picture.width - Theme.w(16)
            spacing: Theme.h(8)
            Repeater {
                model: choice.options
                delegate: Rectangle {
                    id: option
                    required property var modelData
                    readonly property bool chosen: choice.choice === modelData.code
                    objectName: "batchOption" + modelData.code
                    width: parent.width
                    height: Math.max(Theme.h(56), optionTexts.implicitHeight + Theme.h(16))
                    radius: Theme.r(6)
                    color: chosen ? Theme.primaryPale : "#F5F6F8"
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: qsTrId(option.modelData.title)
                    Accessible.checkable: true
                    Accessible.checked: option.chosen
                    Accessible.onPressAction: choice.choose(option.modelData.code)
                    ImageLoader {
                        id: mark
                        x: Theme.w(12)
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.r(18)
                        height: Theme.r(18)
                        name: option.chosen ? "select_bag_icon.png" : "select_nromal_bag_icon.png"
                    }
                    Column {
                        id: optionTexts
                        anchors.left: mark.right
                        anchors.leftMargin: Theme.w(10)
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.w(10)
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.h(2)
                        KdsText { text: qsTrId(option.modelData.title); color: option.chosen ? Theme.primary : Theme.textPrimary }
                        KdsText { width: parent.width; wrapMode: Text.Wrap; elide: Text.ElideNone; fontSize: 12; color: Theme.textHint; text: qsTrId(option.modelData.description) }
                    }
                    MouseArea { anchors.fill: parent; onClicked: choice.choose(option.modelData.code) }
                }
            }
        }
        ImageLoader {
            id: picture
            objectName: "batchPicture"
            width: Theme.w(220)
            height: Theme.h(122)
            name: choice.picture
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTrId(choice.title)
        }
    }
    Row {
        anchors.right: parent.right
        spacing: Theme.w(12)
        DialogButton {
            objectName: "batchCancel"
            width: Theme.w(100); height: Theme.h(40)
            label: qsTrId("kds_set_cancel_title")
            labelColor: Theme.textSecondary
            onTapped: dialog.close()
        }
        DialogButton {
            objectName: "batchConfirm"
            width: Theme.w(100); height: Theme.h(40)
            label: qsTrId("kds_login_make_sure_title")
            onTapped: {
                dialog.settings.setBatchCheckOff(choice.choice)
                dialog.close()
            }
        }
    }
}
