import QtQuick
import Kds

// A count badge at a corner: red on the tabs, grey on the chips; 18 units wide, 30 for "99+". An empty
// text hides it.
Rectangle {
    id: badge
    property string text
    property color fill: Theme.badgeRed
    visible: text.length > 0
    width: Theme.w(text === "99+" ? 30 : 18)
    height: Theme.w(18)
    radius: height / 2
    color: badge.fill
    Accessible.ignored: true
    KdsText {
        anchors.centerIn: parent
        text: badge.text
        color: "white"
        fontSize: 11
    }
}
