pragma ComponentBehavior: Bound
import QtQuick
import Kds

// What the two timeout levels look like on a card.
SettingsDialog {
    objectName: "timeoutTipsDialog"
    title: qsTrId("kds_set_time_out_tip_title")
    Row {
        spacing: Theme.w(24)
        Repeater {
            model: [["setup_one_timeout_icon.png", "kds_set_time_out_one_tip_title"],
                    ["setup_two_timeout_icon.png", "kds_set_time_out_two_tip_title"]]
            delegate: Column {
                id: tip
                required property var modelData
                spacing: Theme.h(8)
                ImageLoader { name: tip.modelData[0]; width: Theme.w(220); height: Theme.h(150) }
                KdsText { anchors.horizontalCenter: parent.horizontalCenter; text: qsTrId(tip.modelData[1]) }
            }
        }
    }
}
