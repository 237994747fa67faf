#pragma once

#include "kitchen/kds_enums.h"

#include <QList>
#include <QStringList>
#include <optional>

// What the current work mode shows and how a tap behaves, as plain functions over the view state and
// the per-mode configuration values. The state container binds its derived values to these.
namespace kds_work_mode {

using WorkModes = QList<KdsWorkModeType>;

// The configured modes at start: every mode.
WorkModes initialWorkModes();

// The new configured list for changeWorkMode, or none when nothing changes (an empty list, or a list
// equal to the current one once done is appended).
std::optional<WorkModes> workModesAfterChange(const WorkModes &current, WorkModes requested);

// The first of side ingredients, cooking, food delivery that is configured, else done.
KdsWorkModeType initialCurrentWorkMode(const WorkModes &modes);

bool existSideIngredientsFinish(const WorkModes &modes);
bool existCookingFinish(const WorkModes &modes);

// The view state that the tap rules and the finished flag read.
struct View {
    KdsWorkModeType mode = KdsWorkModeType::sideIngredients;
    KdsWorkModeSideIngredientsType sideIngredients = KdsWorkModeSideIngredientsType::unFinish;
    KdsWorkModeCookingType cooking = KdsWorkModeCookingType::unFinish;
    WorkModes modes;
};

bool isEveryWorkModeFinishStatus(const View &view);

// Per-mode configuration values of the three special models (codes as the configuration holds them).
template <typename T> struct PerMode {
    T sideGoods;
    T make;
    T passGoods;
};

// Template code "2" is large, every other code middle; done is always middle.
KdsCardDisplayTemplateType cardDisplayTemplate(KdsWorkModeType mode, const PerMode<QString> &codes);
// The batch setting of the mode's code; none for done or an unknown code.
std::optional<KdsBatchDishTransType> batchCheckOff(KdsWorkModeType mode, const PerMode<QString> &codes);
// A per-mode switch (merge set-menu items, merge across orders); false for done.
bool perModeSwitch(KdsWorkModeType mode, const PerMode<bool> &switches);

// The operation that a tap makes in the current view for a card whose first line has these stages
// (stage codes "1", "2", "3"); an empty list asks for the forward operation of unfinished views.
std::optional<KdsDishStatusTransType> dishStatusType(const View &view, const QStringList &stages);

} // namespace kds_work_mode
