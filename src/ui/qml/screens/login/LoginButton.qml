import QtQuick
import Kds

// A filled or outlined button of the sign-in screens, with its label as its accessible name.
Rectangle {
    id: button
    property string label
    property bool active: true
    property bool outlined: false
    property color fill: Theme.loginBlue
    property color labelColor: outlined ? fill : "white"
    signal tapped()

    radius: Theme.r(4)
    color: outlined ? "white" : (active ? fill : Theme.loginGrey)
    border.color: outlined ? fill : "transparent"
    border.width: outlined ? 1 : 0
    Accessible.role: Accessible.Button
    Accessible.name: button.label
    Accessible.focusable: true
    Accessible.onPressAction: if (button.active) button.tapped()
    KdsText {
        anchors.centerIn: parent
        text: button.label
        color: button.labelColor
        fontSize: 15
    }
    MouseArea {
        anchors.fill: parent
        enabled: button.active
        onClicked: button.tapped()
    }
}
