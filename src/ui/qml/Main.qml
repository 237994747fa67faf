import QtQuick

Window {
    width: 1080
    height: 608
    visible: true
    color: "#1F6BFF"
    Text {
        anchors.centerIn: parent
        text: "KDS"
        color: "#EEEEEE"
        font.pixelSize: 48
    }
}
