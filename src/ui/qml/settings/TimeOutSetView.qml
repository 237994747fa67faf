pragma ComponentBehavior: Bound
import QtQuick
import Kds

// The two timeout levels, each with its keys and the keypad behind its value.
Column {
    id: view
    width: parent ? parent.width : 0

    SetTimeoutDialog { id: keypad; objectName: "setTimeoutDialog" }

    Repeater {
        model: [
            { "label": "kds_set_time_out_one_tip_title", "description": "kds_set_time_out_one_tip_desc_title" },
            { "label": "kds_set_time_out_two_tip_title", "description": "kds_two_time_out_desc_title" }
        ]
        delegate: Item {
            id: level
            required property int index
            required property var modelData
            readonly property int levelNumber: index + 1
            readonly property int value: levelNumber === 1 ? SettingsState.firstLevelTimeout : SettingsState.secondLevelTimeout
            width: view.width
            height: Theme.h(60)
            function step(delta) {
                if (levelNumber === 1) SettingsState.stepFirstLevelTimeout(delta)
                else SettingsState.stepSecondLevelTimeout(delta)
            }
            Column {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.h(3)
                KdsText { text: qsTrId(level.modelData.label) }
                KdsText { text: qsTrId(level.modelData.description); color: Theme.textHint; fontSize: 11 }
            }
            TimeOptionView {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                objectName: "timeoutLevel" + level.levelNumber
                name: qsTrId(level.modelData.label)
                value: level.value
                onMinus: level.step(-1)
                onPlus: level.step(1)
                onValueTapped: keypad.openFor(level.levelNumber, level.value)
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
        }
    }
}
