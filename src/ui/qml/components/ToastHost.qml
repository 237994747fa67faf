import QtQuick
import QtQuick.Controls
import Kds

// Toasts: a rounded dark box with white text, at the bottom centre (20 units above the edge) or in
// the middle; it fades in and out, and a new toast replaces the one shown. The box lives in the
// window's overlay above every popup and its barrier (the undo panel included), so that a toast
// raised from inside a dialog is read at full strength; it takes no input.
Item {
    id: host
    property int showMs: 2000
    property bool center: false
    property string message

    function show(text, atCenter) {
        message = text
        center = atCenter
        box.opacity = 1
        hideTimer.restart()
    }

    Connections {
        target: ScreenBridge
        function onToastRequested(text, center) { host.show(text, center) }
    }

    Timer {
        id: hideTimer
        interval: host.showMs
        onTriggered: box.opacity = 0
    }

    Rectangle {
        id: box
        objectName: "toastBox"
        parent: host.Overlay.overlay
        z: 10000
        opacity: 0
        visible: opacity > 0
        radius: Theme.r(5)
        color: Theme.toastBackground
        width: Math.min(label.implicitWidth, host.width * 0.8) + Theme.w(34)
        height: label.implicitHeight + Theme.h(20)
        // The host covers the window, as the overlay does.
        x: (host.width - width) / 2
        y: (host.center ? (host.height - height) / 2 : host.height - height - Theme.h(20))
        Behavior on opacity { NumberAnimation { duration: 200 } }
        Accessible.role: Accessible.AlertMessage
        Accessible.name: host.message

        KdsText {
            id: label
            objectName: "toastText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, host.width * 0.8)
            text: host.message
            color: "white"
            fontSize: 16
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
