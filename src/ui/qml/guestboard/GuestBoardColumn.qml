pragma ComponentBehavior: Bound
import QtQuick
import Kds

// One column of the guests' board: its title over the numbers, wrapped in rows.
Item {
    id: column
    required property string title
    required property GuestBoardNumberModel numbers
    // No numbers are made while the board is hidden (most of a service, and thousands on a large board).
    required property bool shown
    required property real numberPx
    required property color headColor
    required property color numberColor

    Accessible.role: Accessible.List
    Accessible.name: column.title
    clip: true

    Rectangle {
        id: head
        width: parent.width
        height: column.numberPx * 1.3
        color: column.headColor
        KdsText {
            anchors.centerIn: parent
            text: column.title
            unit: 1
            fontSize: column.numberPx * 0.7
            font.bold: true
            color: "white"
        }
    }
    Flow {
        anchors.top: head.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: column.numberPx * 0.3
        spacing: column.numberPx * 0.45
        Repeater {
            model: column.shown ? column.numbers : null
            KdsText {
                required property string label
                objectName: "guestBoardNumber"
                text: label
                unit: 1
                fontSize: column.numberPx
                font.bold: true
                color: column.numberColor
            }
        }
    }
}
