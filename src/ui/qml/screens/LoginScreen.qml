import QtQuick
import Kds

PlaceholderScreen {
    objectName: "LoginScreen"
    screenName: "LoginScreen"
}
