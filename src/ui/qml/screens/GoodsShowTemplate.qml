import QtQuick
import Kds

PlaceholderScreen {
    objectName: "GoodsShowTemplate"
    screenName: "GoodsShowTemplate"
}
