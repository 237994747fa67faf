import QtQuick
import Kds

// The settings' on/off switch picture; a tap asks for the other state.
Item {
    id: control
    property bool checked
    property string name
    signal toggled()
    implicitWidth: Theme.w(44)
    implicitHeight: Theme.h(24)
    Accessible.role: Accessible.CheckBox
    Accessible.name: control.name
    Accessible.checkable: true
    Accessible.checked: control.checked
    Accessible.onPressAction: control.toggled()
    Accessible.onToggleAction: control.toggled()
    ImageLoader {
        anchors.fill: parent
        name: control.checked ? "sell_clear_switch_open_png.png" : "sell_clear_switch_close_png.png"
    }
    MouseArea {
        anchors.fill: parent
        onClicked: control.toggled()
    }
}
