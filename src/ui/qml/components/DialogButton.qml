import QtQuick
import Kds

// A flat text button of a dialog's bottom row. It takes the keyboard focus (Tab, arrows by the dialog's
// KeyNavigation), shows it with a thick ring, and Enter or Space presses it.
Item {
    id: button
    property string label
    property color labelColor: Theme.primary
    signal tapped()
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: button.label
    Accessible.focusable: true
    Accessible.focused: button.activeFocus
    Accessible.onPressAction: button.tapped()
    Keys.onReturnPressed: button.tapped()
    Keys.onEnterPressed: button.tapped()
    Keys.onSpacePressed: button.tapped()
    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        anchors.margins: Theme.w(3)
        visible: button.activeFocus
        radius: Theme.r(6)
        color: "transparent"
        border.width: Theme.w(3)
        border.color: Theme.primary
    }
    // Wide enough for its label, in every language.
    implicitWidth: labelText.implicitWidth + Theme.w(12)
    KdsText {
        id: labelText
        anchors.centerIn: parent
        text: button.label
        color: button.labelColor
        fontSize: 16
    }
    MouseArea {
        anchors.fill: parent
        onClicked: button.tapped()
    }
}
