import QtQuick
import Kds

PlaceholderScreen {
    objectName: "HomeScreen"
    screenName: "HomeScreen"

    // The typed state the real screen will bind to.
    KdsText {
        objectName: "homeCardCount"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        text: HomeState.cards.count + (HomeState.currentWorkMode === Kitchen.KdsWorkModeType.done ? " done" : " waiting")
        fontSize: 14
        color: Theme.textHint
    }
}
