import QtQuick
import Kds

// A flat text button of a dialog's bottom row.
Item {
    id: button
    property string label
    property color labelColor: Theme.primary
    signal tapped()
    Accessible.role: Accessible.Button
    Accessible.name: button.label
    Accessible.focusable: true
    Accessible.onPressAction: button.tapped()
    KdsText {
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
