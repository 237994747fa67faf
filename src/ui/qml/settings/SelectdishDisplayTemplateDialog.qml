import QtQuick
import Kds

// The card template drop-down under its row: middle (1) and large (2) cards, the current one marked;
// a tap reports its number and closes.
AnchoredDropDown {
    id: dropDown
    property string template: "1"
    signal chosen(int template)
    objectName: "SelectdishDisplayTemplateDialog"
    width: Theme.w(225)
    model: [qsTrId("kds_set_middle_card_title"), qsTrId("kds_set_big_card_title")]
    currentIndex: template === "1" ? 0 : 1
    onPicked: (index) => dropDown.chosen(index + 1)
    // Tests and tools find the open list by its name.
    Component.onCompleted: contentItem.objectName = "templateChoices"
}
