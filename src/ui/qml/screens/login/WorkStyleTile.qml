import QtQuick
import Kds

// One work-mode tile of the work-style choice; a tap toggles it.
Rectangle {
    id: tile
    required property int index
    required property string modelData
    property var choice
    readonly property bool chosen: choice.selected[index]
    width: Theme.w(148)
    height: Theme.h(56)
    radius: Theme.r(6)
    border.color: chosen ? Theme.primary : Theme.divider
    Accessible.role: Accessible.CheckBox
    Accessible.name: qsTrId(tile.modelData)
    Accessible.checkable: true
    Accessible.checked: tile.chosen
    Accessible.onPressAction: tile.choice.toggle(tile.index)
    Row {
        anchors.centerIn: parent
        spacing: Theme.w(6)
        ImageLoader {
            name: tile.chosen ? "setup_work_style_selected.png" : "setup_work_style_normal.png"
            width: Theme.r(18)
            height: Theme.r(18)
            anchors.verticalCenter: parent.verticalCenter
        }
        KdsText { text: qsTrId(tile.modelData) }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: tile.choice.toggle(tile.index)
    }
}
