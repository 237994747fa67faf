import QtQuick
import Kds

// A picture from "assets/images/"; a missing one shows nothing and is logged once.
Image {
    id: picture
    property string name
    source: name.length > 0 ? "qrc:/assets/images/" + name : ""
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
    asynchronous: false
    visible: status === Image.Ready
    onStatusChanged: if (status === Image.Error) ScreenBridge.pictureMissing(name)
}
