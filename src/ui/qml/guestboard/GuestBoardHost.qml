import QtQuick
import Kds

// The guests' board and the key that shows and hides it, wherever the focus is in the kitchen's window.
Item {
    Shortcut {
        sequence: GuestBoardState.toggleKey
        context: Qt.ApplicationShortcut
        enabled: GuestBoardState.enabled
        onActivated: GuestBoardState.toggle()
    }
    Loader {
        active: GuestBoardState.enabled
        sourceComponent: GuestBoardWindow {}
    }
}
