pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kds

// A drop-down list of the settings anchored under its row, 225 units wide: rows with a label and a
// `selected` flag (blue with a check mark); "kds_set_no_data_title" when the list is empty.
Popup {
    id: dropDown
    property Item anchorItem
    property var model
    property int count: 0
    property bool closeOnPick: false
    signal picked(int index)

    parent: Overlay.overlay
    focus: true
    padding: Theme.w(4)
    modal: false
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    width: Theme.w(225)
    onAboutToShow: {
        if (!anchorItem) return
        const p = anchorItem.mapToItem(Overlay.overlay, anchorItem.width, anchorItem.height)
        x = p.x - width
        y = Math.min(p.y, Overlay.overlay.height - height - Theme.h(8))
    }
    background: Rectangle { color: "white"; radius: Theme.r(6); border.color: Theme.divider }
    contentItem: Item {
        KdsText {
            visible: dropDown.count === 0
            anchors.centerIn: parent
            text: qsTrId("kds_set_no_data_title")
            color: Theme.textHint
        }
        ListView {
            id: list
            anchors.fill: parent
            clip: true
            model: dropDown.model
            Accessible.role: Accessible.List
            onCountChanged: dropDown.count = count
            Component.onCompleted: dropDown.count = count
            delegate: Rectangle {
                id: row
                required property int index
                required property string label
                required property bool selected
                width: ListView.view.width
                height: Theme.h(36)
                radius: Theme.r(4)
                color: selected ? Theme.primaryPale : "transparent"
                Accessible.role: Accessible.CheckBox
                Accessible.name: row.label
                Accessible.checkable: true
                Accessible.checked: row.selected
                Accessible.onPressAction: row.pick()
                Accessible.onToggleAction: row.pick()
                function pick() {
                    dropDown.picked(row.index)
                    if (dropDown.closeOnPick) dropDown.close()
                }
                KdsText {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.w(10)
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.label
                    color: row.selected ? Theme.primary : Theme.textPrimary
                    Accessible.ignored: true
                }
                KdsText {
                    visible: row.selected
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.w(10)
                    anchors.verticalCenter: parent.verticalCenter
                    text: "✓"
                    color: Theme.primary
                    Accessible.ignored: true
                }
                MouseArea { anchors.fill: parent; onClicked: row.pick() }
            }
        }
    }
}
