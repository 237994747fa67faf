import QtQuick
import Kds

// One work-mode tab of the top bar: larger, bold and white while current; an optional drop arrow that
// points up while its drop-down is open; a red badge at its top-right corner.
Item {
    id: tab
    property string label
    property bool current: false
    property bool hasDropDown: false
    property bool dropDownOpen: false
    property string badgeText
    signal tapped()

    implicitWidth: row.width + Theme.w(28)
    implicitHeight: Theme.w(56)
    Accessible.role: Accessible.PageTab
    Accessible.name: tab.label
    Accessible.description: tab.badgeText
    Accessible.selected: tab.current
    Accessible.focusable: true
    Accessible.onPressAction: tab.tapped()

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.w(4)
        KdsText {
            id: labelText
            anchors.verticalCenter: parent.verticalCenter
            text: tab.label
            fontSize: tab.current ? 20 : 16
            font.bold: tab.current
            color: tab.current ? "white" : Theme.homeTabIdle
        }
        KdsText {
            anchors.verticalCenter: parent.verticalCenter
            visible: tab.hasDropDown
            text: tab.dropDownOpen ? "▲" : "▼"
            fontSize: 10
            color: labelText.color
            Accessible.ignored: true
        }
    }
    CountBadge {
        objectName: "tabBadge"
        text: tab.badgeText
        x: row.x + row.width - width / 2
        y: Theme.w(6)
    }
    Rectangle {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 1
        height: Theme.w(20)
        color: Theme.chipIdle
    }
    MouseArea {
        anchors.fill: parent
        onClicked: tab.tapped()
    }
}
