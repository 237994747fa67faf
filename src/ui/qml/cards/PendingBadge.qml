import QtQuick
import Kds

// The mark of a card whose dish operation waits for the main cashier: made while the link was down, it
// is sent when the cashier's board is current again. A tap undoes the kept operation.
Rectangle {
    id: badge
    signal undoRequested()
    // The card's unit, so the mark keeps its size against the card on every screen shape.
    property real unit: Theme.widthScale

    width: label.implicitWidth + 12 * unit
    height: 20 * unit
    radius: height / 2
    color: "#F5A524"
    border.width: 1
    border.color: "white"
    Accessible.role: Accessible.Button
    Accessible.name: qsTrId("kds_offline_bump_pending")
    Accessible.description: qsTrId("kds_offline_bump_undo")
    Accessible.onPressAction: badge.undoRequested()

    KdsText {
        id: label
        anchors.centerIn: parent
        // Plain text: the kitchen font has no symbol glyphs, and a box would read as a tick box.
        text: qsTrId("kds_offline_bump_pending")
        color: "white"
        font.bold: true
        fontSize: 11
        unit: badge.unit
        Accessible.ignored: true
    }
    MouseArea {
        anchors.fill: parent
        onClicked: badge.undoRequested()
    }
}
