pragma ComponentBehavior: Bound
import QtQuick
import Kds

// The minutes keypad of a timeout level: the value shown until the first key, the digits, "00", a
// blank key, backspace, clear and confirm; the level's rule decides whether it closes.
SettingsDialog {
    id: dialog
    property int level: 1
    title: qsTrId(dialog.level === 1 ? "kds_one_time_out_minue_title" : "kds_two_time_out_minue_title")

    SetTimeoutKeypadModel { id: keypad }

    function openFor(levelNumber: int, current: int) {
        dialog.level = levelNumber
        keypad.start(String(current))
        dialog.open()
    }
    function confirm() {
        const minutes = keypad.confirm()
        if (minutes < 0) return
        const taken = dialog.level === 1 ? SettingsState.typeFirstLevelTimeout(minutes)
                                         : SettingsState.typeSecondLevelTimeout(minutes)
        if (taken) dialog.close()
    }

    Rectangle {
        width: Theme.w(320); height: Theme.h(44); radius: Theme.r(4)
        border.color: Theme.primary
        KdsText {
            objectName: "keypadText"
            anchors.centerIn: parent
            text: keypad.text
            fontSize: 20
            Accessible.role: Accessible.StaticText
            Accessible.name: keypad.text
        }
    }

    component Key: Rectangle {
        id: key
        property string label
        property string accessibleName: label
        property bool blank: false
        signal tapped()
        width: Theme.w(74); height: Theme.h(44); radius: Theme.r(4)
        color: blank ? "#F7F7F7" : "#F2F4F7"
        Accessible.role: key.blank ? Accessible.NoRole : Accessible.Button
        Accessible.name: key.accessibleName
        Accessible.onPressAction: key.tapped()
        KdsText { anchors.centerIn: parent; text: key.label; fontSize: 18; Accessible.ignored: true }
        MouseArea { anchors.fill: parent; enabled: !key.blank; onClicked: key.tapped() }
    }

    Row {
        spacing: Theme.w(8)
        Grid {
            columns: 3
            spacing: Theme.w(8)
            Repeater {
                model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "", "0", "00"]
                delegate: Key {
                    required property string modelData
                    label: modelData
                    blank: modelData.length === 0
                    onTapped: keypad.press(modelData)
                }
            }
        }
        Column {
            spacing: Theme.h(8)
            Key { label: "⌫"; accessibleName: qsTrId("kds_num_button_delete_title"); onTapped: keypad.backspace() }
            Key { label: qsTrId("kds_set_clear_title"); onTapped: keypad.clear() }
            Rectangle {
                width: Theme.w(74); height: Theme.h(96); radius: Theme.r(4)
                color: Theme.primary
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("kds_login_make_sure_title")
                Accessible.onPressAction: dialog.confirm()
                KdsText { anchors.centerIn: parent; text: qsTrId("kds_login_make_sure_title"); color: "white"; fontSize: 16; Accessible.ignored: true }
                MouseArea { anchors.fill: parent; onClicked: dialog.confirm() }
            }
        }
    }
}
