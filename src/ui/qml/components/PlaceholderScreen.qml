import QtQuick
import Kds

// Stands in for a screen that is not built yet; it names its route so nobody mistakes it for one.
RoutePage {
    id: page
    property string screenName

    Rectangle {
        anchors.fill: parent
        color: "#F4F6FA"
        border.color: "#C8CED8"
        border.width: Theme.r(2)
    }
    Column {
        anchors.centerIn: parent
        spacing: Theme.h(8)
        KdsText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.screenName
            fontSize: 24
            color: Theme.textPrimary
            font.bold: true
        }
        KdsText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "PLACEHOLDER · " + page.routeName + " · not built yet"
            fontSize: 14
            color: Theme.textHint
        }
    }
}
