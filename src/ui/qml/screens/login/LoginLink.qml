import QtQuick
import Kds

// A tappable text (with an optional picture before it).
Row {
    id: link
    property string label
    property string icon
    property color labelColor: Theme.loginBlue
    property real fontSize: 13
    // A drop arrow after the label; it is drawn, not read out.
    property bool dropArrow: false
    property bool bold: false
    signal tapped()
    spacing: Theme.r(4)
    Accessible.role: Accessible.Link
    Accessible.name: link.label
    Accessible.focusable: true
    Accessible.onPressAction: link.tapped()
    ImageLoader {
        visible: link.icon.length > 0
        name: link.icon
        width: Theme.r(14)
        height: Theme.r(14)
        anchors.verticalCenter: parent.verticalCenter
    }
    KdsText {
        text: link.dropArrow ? link.label + " ▾" : link.label
        Accessible.ignored: true
        color: link.labelColor
        fontSize: link.fontSize
        font.bold: link.bold
        MouseArea {
            anchors.fill: parent
            anchors.margins: -Theme.r(6)
            onClicked: link.tapped()
        }
    }
}
