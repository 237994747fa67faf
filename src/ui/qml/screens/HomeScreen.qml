import QtQuick
import Kds

PlaceholderScreen {
    objectName: "HomeScreen"
    screenName: "HomeScreen"
}
