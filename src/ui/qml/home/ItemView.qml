import QtQuick
import Kds

// A row of the personal-centre drawer: icon, label, the value at the right and an optional chevron.
Item {
    id: row
    property string icon
    property string label
    property string value
    property bool chevron: false
    signal tapped()
    height: Theme.w(50)
    Accessible.role: row.chevron ? Accessible.Button : Accessible.StaticText
    Accessible.name: row.label
    Accessible.description: row.value
    Accessible.onPressAction: row.tapped()

    ImageLoader {
        id: iconImage
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        name: row.icon
        width: Theme.w(20)
        height: Theme.w(20)
    }
    KdsText {
        anchors.left: iconImage.right
        anchors.leftMargin: Theme.w(10)
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        fontSize: 14
        Accessible.ignored: true
    }
    KdsText {
        anchors.right: chevronImage.visible ? chevronImage.left : parent.right
        anchors.rightMargin: Theme.w(6)
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, row.width * 0.55)
        horizontalAlignment: Text.AlignRight
        text: row.value
        color: Theme.textSecondary
        fontSize: 13
        Accessible.ignored: true
    }
    ImageLoader {
        id: chevronImage
        visible: row.chevron
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        name: "choice_icon.png"
        width: Theme.w(14)
        height: Theme.w(14)
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    MouseArea {
        anchors.fill: parent
        onClicked: row.tapped()
    }
}
