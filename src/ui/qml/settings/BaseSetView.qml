import QtQuick
import Kds

// A row of the basic settings: the label (a red "*" when required) over its description, and at the
// right the value with a chevron, or a switch.
Item {
    id: row
    property string label
    property string description
    property string value
    property bool mandatory: false
    property bool isSwitch: false
    property bool checked: false
    signal tapped()
    width: parent ? parent.width : 0
    height: Theme.h(row.description.length > 0 ? 60 : 48)
    Accessible.role: row.isSwitch ? Accessible.CheckBox : Accessible.Button
    Accessible.name: row.label
    Accessible.description: row.value
    Accessible.checkable: row.isSwitch
    Accessible.checked: row.checked
    Accessible.onPressAction: row.tapped()

    Column {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.55
        spacing: Theme.h(3)
        Row {
            spacing: Theme.w(2)
            KdsText { visible: row.mandatory; text: "*"; color: Theme.danger; fontSize: 14; Accessible.ignored: true }
            KdsText { text: row.label; fontSize: 14; Accessible.ignored: true }
        }
        KdsText {
            visible: row.description.length > 0
            width: parent.width
            text: row.description
            color: Theme.textHint
            fontSize: 11
            Accessible.ignored: true
        }
    }
    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.w(6)
        KdsText {
            objectName: "rowValue"
            visible: !row.isSwitch
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, row.width * 0.4)
            horizontalAlignment: Text.AlignRight
            text: row.value
            color: Theme.textSecondary
            fontSize: 13
            Accessible.ignored: true
        }
        ImageLoader {
            visible: !row.isSwitch
            anchors.verticalCenter: parent.verticalCenter
            name: "choice_icon.png"
            width: Theme.w(14)
            height: Theme.w(14)
        }
        ImageLoader {
            visible: row.isSwitch
            anchors.verticalCenter: parent.verticalCenter
            name: row.checked ? "sell_clear_switch_open_png.png" : "sell_clear_switch_close_png.png"
            width: Theme.w(44)
            height: Theme.h(24)
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    MouseArea {
        anchors.fill: parent
        onClicked: row.tapped()
    }
}
