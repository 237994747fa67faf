import QtQuick
import Kds

// The guests' board: the numbers being made and those ready to collect, in type readable across the
// room. Full screen on the chosen monitor when there is one, else a window beside the kitchen's.
Window {
    id: board
    objectName: "guestBoardWindow"
    width: 960
    height: 540
    minimumWidth: 480
    minimumHeight: 270
    transientParent: null
    color: "#0F141C"
    title: qsTrId("kds_guest_board_title")
    visible: false
    onClosing: GuestBoardState.shown = false

    // C++ puts the board on its monitor each time it shows (a monitor may have come or gone meanwhile).
    function follow() {
        if (GuestBoardState.shown) GuestBoardState.showOn(board)
        else board.hide()
    }
    Connections {
        target: GuestBoardState
        function onShownChanged() { board.follow() }
    }
    Component.onCompleted: follow()

    // The numbers' size: a line of them is an eighth of the board's height, so the digits themselves stand
    // taller than a twelfth.
    readonly property real numberPx: Math.max(24, height / 8)

    Row {
        anchors.fill: parent
        GuestBoardColumn {
            objectName: "guestBoardMaking"
            width: parent.width / 2
            height: parent.height
            title: qsTrId("kds_guest_board_making")
            numbers: GuestBoardState.makingModel
            shown: board.visible
            numberPx: board.numberPx
            headColor: "#2F3847"
            numberColor: "#C9D1DC"
        }
        GuestBoardColumn {
            objectName: "guestBoardReady"
            width: parent.width / 2
            height: parent.height
            title: qsTrId("kds_guest_board_ready")
            numbers: GuestBoardState.readyModel
            shown: board.visible
            numberPx: board.numberPx
            headColor: "#17803D"
            numberColor: "#7CF0A0"
        }
    }
}
