import QtQuick
import Kds

// A page button (37 × 42 units): a white double arrow while the grid can move that way, otherwise the
// bar's dark colour, which is its disabled look.
Rectangle {
    id: button
    property bool up: true
    signal tapped()
    width: Theme.w(37)
    height: Theme.w(42)
    radius: Theme.w(4)
    color: "#3A4557"
    Accessible.role: Accessible.Button
    Accessible.name: qsTrId(button.up ? "kds_page_up_title" : "kds_page_down_title")
    Accessible.onPressAction: button.tapped()
    KdsText {
        anchors.centerIn: parent
        text: button.up ? "︽" : "︾"
        color: button.enabled ? "white" : Theme.homeBar
        fontSize: 20
        font.bold: true
        Accessible.ignored: true
    }
    MouseArea {
        anchors.fill: parent
        // A disabled button lets the tap go by without doing anything.
        onClicked: if (button.enabled) button.tapped()
    }
}
