pragma ComponentBehavior: Bound
import QtQuick
import Kds

// A row of chips: `square` is one framed strip of joined chips, `circle` separate rounded chips with a
// 10-unit gap, the unselected ones outlined. The selected chip (the one last tapped, the first until
// then) is filled blue; grey badges carry the counts.
Row {
    id: view
    enum Look { Square, Circle }
    property var titles: []
    property var badges: []
    property int look: SwitchTabView.Look.Square
    property int selectedIndex: 0
    signal tapped(int index)

    spacing: look === SwitchTabView.Look.Circle ? Theme.w(10) : 0
    Accessible.role: Accessible.PageTabList

    Repeater {
        model: view.titles
        delegate: Item {
            id: chip
            required property int index
            required property string modelData
            readonly property bool selected: index === view.selectedIndex
            width: chipText.implicitWidth + Theme.w(28)
            height: Theme.w(34)
            Accessible.role: Accessible.PageTab
            Accessible.name: chipText.text
            Accessible.selected: chip.selected
            Accessible.focusable: true
            Accessible.onPressAction: chip.press()
            function press() {
                view.selectedIndex = index
                view.tapped(index)
            }
            Rectangle {
                anchors.fill: parent
                radius: view.look === SwitchTabView.Look.Circle ? height / 2 : 0
                color: chip.selected ? Theme.chipSelected : (view.look === SwitchTabView.Look.Circle ? "transparent" : Theme.chipIdle)
                border.width: view.look === SwitchTabView.Look.Circle && !chip.selected ? 1 : 0
                border.color: Theme.homeTabIdle
            }
            KdsText {
                id: chipText
                anchors.centerIn: parent
                text: qsTrId(chip.modelData)
                color: "white"
                fontSize: 14
            }
            CountBadge {
                text: view.badges.length > chip.index ? view.badges[chip.index] : ""
                fill: Theme.badgeGrey
                x: parent.width - width * 0.7
                y: -height * 0.35
                z: 1
            }
            MouseArea {
                anchors.fill: parent
                onClicked: chip.press()
            }
        }
    }
}
