import QtQuick
import Kds

// The connected kitchens: every tap toggles a stall and reports the chosen list at once.
ChoiceDropDown {
    objectName: "selectNotchDialog"
    height: Theme.h(137)
    model: SettingsState.stalls
    onAboutToShow: SettingsState.openStallChoice()
    onPicked: (index) => SettingsState.stalls.tap(index)
}
