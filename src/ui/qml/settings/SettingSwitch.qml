import QtQuick
import Kds

// The picture switch of the settings: on and off pictures; a tap asks for the other state.
Item {
    id: sw
    property bool checked
    property string name
    signal toggled()
    implicitWidth: Theme.w(44)
    implicitHeight: Theme.h(24)
    Accessible.role: Accessible.CheckBox
    Accessible.name: sw.name
    Accessible.checkable: true
    Accessible.checked: sw.checked
    Accessible.focusable: true
    Accessible.onPressAction: sw.toggled()
    Accessible.onToggleAction: sw.toggled()
    ImageLoader {
        anchors.fill: parent
        name: sw.checked ? "sell_clear_switch_open_png.png" : "sell_clear_switch_close_png.png"
    }
    MouseArea { anchors.fill: parent; onClicked: sw.toggled() }
}
