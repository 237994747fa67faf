pragma ComponentBehavior: Bound
import QtQuick
import Kds

// A circle of fading dots, blue, one turn every 1200 ms; 120 wide on windows wider than 1024 px, else 50.
Item {
    id: spinner
    property color dotColor: Theme.markBlue
    property int dots: 12
    property real phase
    property bool running: visible
    readonly property real size: Theme.windowWidth > 1024 ? 120 : 50
    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Animation

    NumberAnimation on phase {
        from: 0
        to: 1
        duration: 1200
        loops: Animation.Infinite
        running: spinner.running
    }

    Repeater {
        model: spinner.dots
        delegate: Item {
            required property int index
            width: spinner.width
            height: spinner.height
            rotation: 360 * index / spinner.dots
            Rectangle {
                readonly property real age: ((spinner.phase - parent.index / spinner.dots) % 1 + 1) % 1
                width: spinner.width * 0.15
                height: width
                radius: width / 2
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                color: spinner.dotColor
                opacity: Math.max(0.1, 1 - age)
                scale: 0.6 + 0.4 * (1 - age)
            }
        }
    }
}
