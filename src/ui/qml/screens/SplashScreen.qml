import QtQuick
import Kds

// "/": the start screen; the navigator replaces it by "/login" after three seconds if still shown.
RoutePage {
    id: splash
    objectName: "splashScreen"

    Rectangle {
        anchors.fill: parent
        color: Theme.splashBackground
    }
    KdsText {
        objectName: "splashTitle"
        anchors.centerIn: parent
        text: qsTrId("kds_start_page_title")
        color: Theme.splashText
        fontSize: 16
    }

    Component.onCompleted: Navigator.splashShown()
}
