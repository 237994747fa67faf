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
    readonly property int count: rows.count
    property bool closeOnPick: false
    // Rows of about 36 units, stretched a little so that the list's height holds whole rows: a row cut
    // in half reads as the list's end.
    readonly property real rowHeight: availableHeight > 0
                                      ? availableHeight / Math.max(1, Math.floor(availableHeight / Theme.h(32)))
                                      : Theme.h(36)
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
        // Kept inside the window, also when the row is still sliding in with its page.
        x = Math.max(0, Math.min(p.x - width, Overlay.overlay.width - width - Theme.w(8)))
        y = Math.max(0, Math.min(p.y, Overlay.overlay.height - height - Theme.h(8)))
    }
    background: Rectangle { color: "white"; radius: Theme.r(6); border.color: Theme.divider }

    KdsText {
        visible: dropDown.count === 0
        anchors.centerIn: parent
        text: qsTrId("kds_set_no_data_title")
        color: Theme.textHint
    }
    // Every row exists, not only those in sight: a screen reader reaches the rows scrolled away too
    // (the lists are short: the store's stalls, the order sources, seven ranges).
    Flickable {
        objectName: "choiceRows"
        anchors.fill: parent
        clip: true
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.List
        ScrollBar.vertical: EdgeScrollBar {}
        // Rows placed by their index: in place at once, not only after the next layout pass.
        Item {
            id: column
            width: parent.width
            height: rows.count * dropDown.rowHeight
            Repeater {
                id: rows
                model: dropDown.model
                delegate: Rectangle {
                    id: row
                    required property int index
                    required property string label
                    required property bool selected
                    y: row.index * dropDown.rowHeight
                    width: column.width
                    height: dropDown.rowHeight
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
}
