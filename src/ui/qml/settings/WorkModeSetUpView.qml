import QtQuick
import QtQuick.Controls
import Kds

// A work mode's settings tab (side ingredients, cooking or food delivery, by workMode): merging, the
// dishes never merged, batch check-off, the print slip, the card template and the save button.
Item {
    id: view
    property int workMode: Kitchen.KdsWorkModeType.sideIngredients
    readonly property alias settings: settings
    anchors.fill: parent
    objectName: "WorkModeSetUpView"

    WorkModeSettings {
        id: settings
        workMode: view.workMode
    }
    readonly property var texts: settings.texts

    Rectangle { anchors.fill: parent; color: "#F5F6F8" }

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.bottomMargin: saveBar.height
        contentHeight: rows.implicitHeight + Theme.h(32)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: EdgeScrollBar { }

        Column {
            id: rows
            x: Theme.w(24)
            y: Theme.h(16)
            width: flick.width - Theme.w(48)
            spacing: Theme.h(10)

            KdsText {
                objectName: "tabTitle"
                text: qsTrId(view.texts.tabTitle)
                fontSize: 18
                font.bold: true
            }
            SettingRow {
                objectName: "mergeRow"
                title: qsTrId(view.texts.mergeTitle)
                description: qsTrId(view.texts.mergeDescription)
                onTapped: mergeDialog.open()
            }
            SettingRow {
                objectName: "nonMergeRow"
                title: qsTrId(view.texts.nonMergeTitle)
                value: settings.nonMergeText
                onTapped: goodsDialog.openFor(settings)
            }
            SettingRow {
                objectName: "batchRow"
                title: qsTrId(view.texts.batchTitle)
                description: qsTrId(view.texts.batchDescription)
                value: settings.batchCheckOffText
                onTapped: batchDialog.openWith(settings.batchCheckOff, settings.mergeSameInOrder)
            }
            SettingRow {
                objectName: "printRow"
                visible: settings.hasPrintSlip
                title: visible ? qsTrId(view.texts.printTitle) : ""
                // A text that is no key (the food-delivery description) comes back as it is.
                description: visible ? qsTrId(view.texts.printDescription) : ""
                link: visible ? qsTrId(view.texts.printLink) : ""
                hasSwitch: true
                switchOn: settings.printOrderSlip
                onSwitchTapped: settings.togglePrintOrderSlip()
                onLinkTapped: passTips.open()
            }
            KdsText {
                objectName: "interfaceTitle"
                topPadding: Theme.h(8)
                text: qsTrId(view.texts.interfaceTitle)
                fontSize: 16
                font.bold: true
            }
            SettingRow {
                objectName: "templateRow"
                title: qsTrId(view.texts.templateTitle)
                description: qsTrId(view.texts.templateDescription)
                value: qsTrId(settings.templateValue)
                onTapped: settings.openTemplatePage()
            }
        }
    }

    Rectangle {
        id: saveBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.h(72)
        color: "#F5F6F8"
        Rectangle {
            objectName: "saveButton"
            anchors.centerIn: parent
            width: Theme.w(240)
            height: Theme.h(44)
            radius: Theme.r(6)
            color: settings.saving ? Theme.loginGrey : Theme.primary
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId(view.texts.save)
            Accessible.focusable: true
            Accessible.onPressAction: settings.save()
            KdsText { anchors.centerIn: parent; text: qsTrId(view.texts.save); color: "white"; fontSize: 16; Accessible.ignored: true }
            MouseArea { anchors.fill: parent; onClicked: settings.save() }
        }
    }

    MergeGoodsSetupDialog { id: mergeDialog; settings: settings }
    SelectGoodsDialog { id: goodsDialog }
    BatchCheckOffDialog { id: batchDialog; settings: settings }
    PassGoodsTipsDialog { id: passTips }
}
