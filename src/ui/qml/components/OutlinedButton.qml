import QtQuick
import Kds

// A button with a white outline (the undo panel's) or a filled one (`filled`), its text as its name. It
// is a focus stop (Tab), shows the focus with a thick ring, and Enter or Space presses it.
Rectangle {
    id: button
    property string label
    property bool filled: false
    // The undo panel's one-row size.
    property bool compact: false
    property color fillColor: Theme.chipSelected
    property color labelColor: "white"
    signal tapped()
    implicitWidth: Math.max(Theme.w(compact ? 60 : 100), labelText.implicitWidth + Theme.w(20))
    implicitHeight: compact ? Theme.w(30) : Theme.h(32)
    radius: Theme.r(4)
    color: filled ? fillColor : "transparent"
    border.width: filled ? 0 : 1
    border.color: "white"
    Accessible.role: Accessible.Button
    Accessible.name: button.label
    Accessible.focusable: true
    Accessible.focused: button.activeFocus
    Accessible.onPressAction: button.tapped()
    activeFocusOnTab: true
    Keys.onReturnPressed: button.tapped()
    Keys.onEnterPressed: button.tapped()
    Keys.onSpacePressed: button.tapped()
    // Outside the button, bright on the dark panel and on white.
    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        anchors.margins: -Theme.w(4)
        visible: button.activeFocus
        radius: button.radius + Theme.r(3)
        color: "transparent"
        border.width: Theme.w(3)
        border.color: Theme.selectionRing
    }
    KdsText {
        id: labelText
        anchors.centerIn: parent
        text: button.label
        color: button.labelColor
        fontSize: 14
        Accessible.ignored: true
    }
    MouseArea {
        anchors.fill: parent
        onClicked: button.tapped()
    }
}
