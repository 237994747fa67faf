import QtQuick
import Kds

// A bottom button of a settings dialog: filled blue (the main action) or outlined.
Rectangle {
    id: button
    property string label
    property bool primary: true
    signal tapped()
    width: Theme.w(120)
    height: Theme.h(40)
    radius: Theme.r(6)
    color: primary ? Theme.primary : "white"
    border.color: primary ? Theme.primary : Theme.divider
    Accessible.role: Accessible.Button
    Accessible.name: button.label
    Accessible.onPressAction: button.tapped()
    KdsText { anchors.centerIn: parent; text: button.label; color: button.primary ? "white" : Theme.textPrimary; fontSize: 15; Accessible.ignored: true }
    MouseArea { anchors.fill: parent; onClicked: button.tapped() }
}
