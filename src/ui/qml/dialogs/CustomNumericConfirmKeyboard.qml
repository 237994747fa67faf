pragma ComponentBehavior: Bound
import QtQuick
import Kds

// The number keypad: 1-9, a blank key, 0 and 00 at the left; backspace, clear and the two-key-high blue
// confirm at the right. Keys 98 × 68 units with 6-unit lower corners.
Item {
    id: keypad
    required property KdsNumKeypadModel entry
    signal confirmRequested()

    // The dialog's width decides the keys' width (98 units in a 394-unit dialog less its padding).
    property real availableWidth: Theme.w(394)
    readonly property real gap: Theme.w(4)
    readonly property real keyWidth: Math.min(Theme.w(98), (availableWidth - 3 * gap) / 4)
    readonly property real keyHeight: Theme.h(68)
    implicitWidth: 4 * keyWidth + 3 * gap
    implicitHeight: 4 * keyHeight + 3 * gap

    component Key: Rectangle {
        id: key
        property string label
        property bool blue: false
        signal pressed()
        width: keypad.keyWidth
        height: keypad.keyHeight
        radius: Theme.r(6)
        color: blue ? Theme.chipSelected : "#F2F3F5"
        Accessible.role: Accessible.Button
        Accessible.name: key.label
        Accessible.onPressAction: key.pressed()
        KdsText {
            anchors.centerIn: parent
            text: key.label
            fontSize: 22
            color: key.blue ? "white" : Theme.textPrimary
            Accessible.ignored: true
        }
        MouseArea {
            anchors.fill: parent
            onClicked: key.pressed()
        }
    }

    Grid {
        columns: 3
        spacing: keypad.gap
        Repeater {
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "", "0", "00"]
            delegate: Key {
                required property string modelData
                objectName: "key" + modelData
                label: modelData
                onPressed: if (modelData.length > 0) keypad.entry.insert(modelData)
            }
        }
    }
    Column {
        x: 3 * (keypad.keyWidth + keypad.gap)
        spacing: keypad.gap
        Key {
            objectName: "keyBackspace"
            label: "⌫"
            Accessible.name: qsTrId("kds_num_button_delete_title")
            onPressed: keypad.entry.backspace()
        }
        Key {
            objectName: "keyClear"
            label: qsTrId("kds_num_button_clear_title")
            onPressed: keypad.entry.clear()
        }
        Key {
            objectName: "keyConfirm"
            blue: true
            height: 2 * keypad.keyHeight + keypad.gap
            label: qsTrId("kds_num_button_confirm_title")
            onPressed: keypad.confirmRequested()
        }
    }
}
