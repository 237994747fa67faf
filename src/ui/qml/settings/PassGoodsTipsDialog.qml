import QtQuick
import Kds

// How the delivery slip works: the rule, the style and a picture of a slip.
SettingsPopup {
    id: dialog
    objectName: "PassGoodsTipsDialog"
    title: qsTrId("kds_set_passing_tips_title")
    width: Theme.w(620)

    Row {
        width: parent.width
        spacing: Theme.w(20)
        Column {
            width: parent.width - picture.width - Theme.w(20)
            spacing: Theme.h(8)
            KdsText { text: qsTrId("kds_set_passing_rule_title"); font.bold: true }
            KdsText { width: parent.width; wrapMode: Text.Wrap; elide: Text.ElideNone; fontSize: 13; color: Theme.textSecondary; text: qsTrId("kds_set_passing_rule_concent_title") }
            KdsText { width: parent.width; wrapMode: Text.Wrap; elide: Text.ElideNone; fontSize: 13; color: Theme.textSecondary; text: qsTrId("kds_set_passing_rule_concent_title1") }
            KdsText { text: qsTrId("kds_set_passing_style_title"); font.bold: true }
            KdsText { width: parent.width; wrapMode: Text.Wrap; elide: Text.ElideNone; fontSize: 13; color: Theme.textSecondary; text: qsTrId("kds_set_passing_style_picture_title") }
        }
        ImageLoader {
            id: picture
            name: "setup_pass_goods_doalog_icon.png"
            width: Theme.w(180)
            height: Theme.h(240)
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTrId("kds_set_passing_style_picture_title")
        }
    }
}
