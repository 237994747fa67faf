import QtQuick
import Kds

PlaceholderScreen {
    objectName: "SetUpMainView"
    screenName: "SetUpMainView"
}
