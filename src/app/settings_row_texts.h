#pragma once

#include "config/base_set_up_model.h"

#include <QString>

// The values the basic settings tab shows in its rows, in the chosen language.
class SettingsRowTexts {
public:
    // The chosen work modes' titles joined with "+".
    static QString workModes(const BaseSetUpModel &m);
    // name + "(" + number + ")".
    static QString kdsName(const BaseSetUpModel &m);
    // The chosen stalls' names joined with ","; the "select" prompt when none.
    static QString stalls(const BaseSetUpModel &m);
    // "all" when the "0" source is chosen, else the chosen names joined with ","; "select" when none.
    static QString sources(const BaseSetUpModel &m);
    // The display range's hours in words; a value outside 2..8 shows as 2 hours.
    static QString displayRange(const BaseSetUpModel &m);
    static QString displayRange(int hours);
    // The hours the display range row stands for (2 for anything outside 2..8).
    static int displayRangeHours(const std::optional<int> &hours);
};
