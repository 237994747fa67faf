pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kds

// The all-day counts: every dish of the current unfinished view with its units waiting, largest first.
// A tap shows only that dish's cards; a second tap shows every card again.
Popup {
    id: panel
    parent: Overlay.overlay
    padding: Theme.w(12)
    modal: false
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    // A popup hears Escape only while it has the focus; the keys go back to the cards when it closes.
    focus: true
    width: Theme.w(360)
    height: Math.min(column.implicitHeight + 2 * padding, (parent ? parent.height : 800) - y - Theme.w(16))
    x: parent ? parent.width - width - Theme.w(8) : 0
    y: Theme.w(60)

    background: Rectangle {
        color: "white"
        radius: Theme.w(8)
        border.color: Theme.divider
    }

    Column {
        id: column
        width: panel.availableWidth
        spacing: Theme.w(6)
        KdsText {
            text: qsTrId("kds_all_day_title")
            fontSize: 16
            font.bold: true
        }
        KdsText {
            visible: AllDayState.model.count === 0
            text: qsTrId("kds_set_no_data_title")
            color: Theme.textSecondary
        }
        ListView {
            objectName: "allDayList"
            width: parent.width
            height: Math.min(contentHeight, Theme.w(560))
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: AllDayState.model
            Accessible.role: Accessible.List
            Accessible.name: qsTrId("kds_all_day_title")
            delegate: Rectangle {
                id: row
                required property string dishKey
                required property string dishName
                required property string properties
                required property string unitsText
                readonly property bool chosen: dishKey === AllDayState.filterKey
                width: ListView.view.width
                height: Theme.w(44)
                radius: Theme.w(6)
                color: chosen ? Theme.primaryPale : "transparent"
                Accessible.role: Accessible.Button
                Accessible.name: row.dishName
                                 + (row.properties ? "(" + row.properties + ")" : "")
                Accessible.description: row.unitsText
                Accessible.onPressAction: AllDayState.toggle(row.dishKey)
                KdsText {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.w(8)
                    anchors.right: units.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.dishName
                          + (row.properties ? "  " + row.properties : "")
                    fontSize: 15
                    Accessible.ignored: true
                }
                KdsText {
                    id: units
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.w(10)
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.unitsText
                    fontSize: 18
                    font.bold: true
                    Accessible.ignored: true
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: AllDayState.toggle(row.dishKey)
                }
            }
        }
    }
}
