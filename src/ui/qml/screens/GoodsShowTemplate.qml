import QtQuick
import Kds

// The card template of one work mode ("type" of the route extra): a preview at the left, the size
// choice at the right; save puts the choice into the mode's edited settings (its tab still sends it).
RoutePage {
    id: page
    objectName: "GoodsShowTemplate"
    // The page keeps its own choice while open; "1" (middle) when the extra has none.
    property string template: routeExtra && routeExtra.dishDisplayTemplate ? String(routeExtra.dishDisplayTemplate) : "1"
    readonly property var texts: mode.templatePage(template)

    WorkModeSettings {
        id: mode
        templateType: page.routeExtra && page.routeExtra.type ? String(page.routeExtra.type) : ""
    }

    Rectangle { anchors.fill: parent; color: "#F5F6F8" }

    // Top bar: back (no save) at the left; the personal-centre picture and label do nothing here.
    Rectangle {
        id: bar
        width: parent.width
        height: Theme.h(56)
        color: "white"
        Item {
            objectName: "templateBack"
            height: parent.height
            width: backRow.implicitWidth + Theme.w(32)
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("kds_set_goods_show_mode_title")
            Accessible.focusable: true
            Accessible.onPressAction: Navigator.popRoute()
            Row {
                id: backRow
                x: Theme.w(16)
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.w(8)
                ImageLoader { anchors.verticalCenter: parent.verticalCenter; width: Theme.r(20); height: Theme.r(20); name: "return_icon.png" }
                KdsText { anchors.verticalCenter: parent.verticalCenter; text: qsTrId("kds_set_goods_show_mode_title"); fontSize: 18; font.bold: true; Accessible.ignored: true }
            }
            MouseArea { anchors.fill: parent; onClicked: Navigator.popRoute() }
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: Theme.w(16)
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.w(8)
            ImageLoader { anchors.verticalCenter: parent.verticalCenter; width: Theme.r(28); height: Theme.r(28); name: "img_avatar_new.png" }
            KdsText { anchors.verticalCenter: parent.verticalCenter; text: qsTrId("kds_set_personal_center_title") }
        }
    }

    Row {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.margins: Theme.h(16)
        x: Theme.w(16)
        width: parent.width - Theme.w(32)
        spacing: Theme.w(16)

        // Preview (weight 596).
        Rectangle {
            objectName: "templatePreview"
            width: (parent.width - parent.spacing) * 596 / 1080
            height: parent.height
            radius: Theme.r(8)
            color: "white"
            Column {
                anchors.fill: parent
                anchors.margins: Theme.w(20)
                spacing: Theme.h(10)
                KdsText { text: qsTrId("kds_set_view_preview_title"); fontSize: 16; font.bold: true }
                TemplatePreview {
                    objectName: "previewPicture"
                    width: parent.width
                    height: parent.height - Theme.h(110)
                    large: page.template !== "1"
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTrId(page.texts.previewName)
                }
                KdsText { objectName: "previewName"; text: qsTrId(page.texts.previewName); fontSize: 15; font.bold: true }
                KdsText { width: parent.width; wrapMode: Text.Wrap; elide: Text.ElideNone; color: Theme.textHint; fontSize: 12; text: qsTrId(page.texts.previewDescription) }
            }
        }

        // Settings (weight 484).
        Rectangle {
            width: (parent.width - parent.spacing) * 484 / 1080
            height: parent.height
            radius: Theme.r(8)
            color: "white"
            Column {
                anchors.fill: parent
                anchors.margins: Theme.w(20)
                spacing: Theme.h(10)
                KdsText { text: qsTrId("kds_view_set_title"); fontSize: 16; font.bold: true }
                KdsText { text: qsTrId("kds_view_show_mode_title"); font.bold: true }
                KdsText { width: parent.width; wrapMode: Text.Wrap; elide: Text.ElideNone; color: Theme.textHint; fontSize: 12; text: qsTrId("kds_view_show_mode_desc_title") }
                KdsText { text: qsTrId("kds_goods_show_title"); font.bold: true }
                Row {
                    width: parent.width
                    spacing: Theme.w(12)
                    Repeater {
                        model: [
                            { picture: "setup_goods_card_middle_icon.png", title: "kds_goods_card_size_middle_title", description: "kds_goods_card_size_middle_desc_title" },
                            { picture: "setup_goods_card_big_icon.png", title: "kds_goods_card_size_big_title", description: "kds_goods_card_size_big_desc_title" }
                        ]
                        delegate: Column {
                            id: size
                            required property var modelData
                            width: (parent.width - Theme.w(12)) / 2
                            spacing: Theme.h(4)
                            ImageLoader { width: parent.width; height: Theme.h(90); name: size.modelData.picture }
                            KdsText { text: qsTrId(size.modelData.title) }
                            KdsText { width: parent.width; wrapMode: Text.Wrap; elide: Text.ElideNone; color: Theme.textHint; fontSize: 11; text: qsTrId(size.modelData.description) }
                        }
                    }
                }
                SettingRow {
                    id: sizeRow
                    objectName: "cardSizeRow"
                    color: "#F5F6F8"
                    title: qsTrId("kds_goods_card_size_title")
                    description: qsTrId("kds_goods_card_size_desc_title")
                    value: qsTrId(page.texts.cardSize)
                    onTapped: templateDropDown.open()
                }
            }
        }
    }

    // Save.
    Rectangle {
        objectName: "templateSave"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.w(32)
        width: Theme.w(200)
        height: Theme.h(44)
        radius: Theme.r(6)
        color: Theme.primary
        Accessible.role: Accessible.Button
        Accessible.name: qsTrId("kds_set_save_title")
        Accessible.focusable: true
        Accessible.onPressAction: page.save()
        KdsText { anchors.centerIn: parent; text: qsTrId("kds_set_save_title"); color: "white"; fontSize: 16; Accessible.ignored: true }
        MouseArea { anchors.fill: parent; onClicked: page.save() }
    }

    SelectdishDisplayTemplateDialog {
        id: templateDropDown
        anchorItem: sizeRow
        template: page.template
        onChosen: (choice) => page.template = String(choice)
    }

    function save() {
        mode.setDishDisplayTemplate(template)
        Navigator.popRoute()
    }
}
