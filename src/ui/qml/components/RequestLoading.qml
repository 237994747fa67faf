import QtQuick
import QtQuick.Controls
import Kds

// The global request spinner: one at a time, over a transparent barrier that a tap closes only
// when the caller allowed it.
Item {
    id: host

    Popup {
        id: overlay
        objectName: "loadingOverlay"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        padding: 0
        visible: ScreenBridge.loadingShown
        closePolicy: ScreenBridge.loadingDismissible ? Popup.CloseOnPressOutside | Popup.CloseOnEscape : Popup.NoAutoClose
        Overlay.modal: Rectangle { color: "transparent" }
        background: Item {}
        contentItem: LoadingSpinner { objectName: "loadingSpinner" }
        onClosed: ScreenBridge.loadingClosed()
    }
}
