import QtQuick
import Kds

// The display range, 2 to 8 hours; a tap chooses one and closes.
ChoiceDropDown {
    objectName: "selectTimeDialog"
    height: Theme.h(260)
    closeOnPick: true
    model: SettingsState.displayRanges
    onAboutToShow: SettingsState.openDisplayRangeChoice()
    onPicked: (index) => SettingsState.pickDisplayRangeRow(index)
}
