import QtQuick
import Kds

// Over the cards of an earlier run, until the main cashier has answered: they show the board as it was at
// the time given, not as it is.
Rectangle {
    id: note
    visible: BoardState.stale
    height: visible ? Theme.w(30) : 0
    color: "#F5A524"
    Accessible.role: Accessible.StaticText
    Accessible.name: noteText.text

    KdsText {
        id: noteText
        Accessible.ignored: true
        anchors.centerIn: parent
        text: qsTrId("kds_board_stale_since").arg(BoardState.staleSince)
        font.bold: true
        color: "white"
    }
}
