import QtQuick
import Kds

// The order sources, "全部" first: every tap changes the choice by its rule and reports it at once.
ChoiceDropDown {
    objectName: "selectOrderSourceDialog"
    height: Theme.h(137)
    model: SettingsState.sources
    onAboutToShow: SettingsState.openSourceChoice()
    onPicked: (index) => SettingsState.sources.tap(index)
}
