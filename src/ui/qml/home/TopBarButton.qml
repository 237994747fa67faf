import QtQuick
import Kds

// A button of the top bar's right part: a 24-unit icon over a small label.
Item {
    id: button
    property string icon
    property string label
    signal tapped()
    implicitWidth: Math.max(Theme.w(56), labelText.implicitWidth + Theme.w(12))
    implicitHeight: Theme.w(56)
    Accessible.role: Accessible.Button
    Accessible.name: button.label
    Accessible.focusable: true
    Accessible.onPressAction: button.tapped()

    Column {
        anchors.centerIn: parent
        spacing: Theme.w(2)
        ImageLoader {
            anchors.horizontalCenter: parent.horizontalCenter
            name: button.icon
            width: Theme.w(24)
            height: Theme.w(24)
        }
        KdsText {
            id: labelText
            anchors.horizontalCenter: parent.horizontalCenter
            text: button.label
            fontSize: 11
            color: "white"
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: button.tapped()
    }
}
