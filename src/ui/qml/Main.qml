import QtQuick
import Kds

// The one program window; the C++ window control shows, maximises and fixes it.
Window {
    id: window
    width: 1080
    height: 608
    visible: false
    color: Theme.background
    flags: Qt.Window | Qt.FramelessWindowHint
    title: qsTrId("kds_app_name_title")

    // The KDS ends only through its own exit.
    onClosing: (close) => { close.accepted = false }

    MyApp {
        anchors.fill: parent
    }

    GuestBoardHost {}
}
