#pragma once

#include "config/kds_special_config_list.h"

#include <QMetaType>

// The per-work-mode configuration models. operator== compares the exempt-dish lists by their records'
// identity (both absent, or same length and the very same records), so a rebuilt list is a change even
// with equal content; contentEquals compares element-wise.
// Every field but nonMergeSpuList holds the server's code text
// ("1"/"0" switches, template and batch codes). Values: change them with copyWith, which never clears.

using OptText = std::optional<QString>;
using OptSpuLists = std::optional<NonMergeSpuLists>;

// Side ingredients.
struct SideGoogsModel {
    OptText mergeSameInOrder{};
    OptText mergeSameAcrossOrders{};
    OptText mergeComboItems{};
    OptText batchCheckOff{};
    OptSpuLists nonMergeSpuList{};
    OptText dishDisplayTemplate{};

    SideGoogsModel copyWith(const SideGoogsModel &changes) const;
    QString toString() const;
    bool operator==(const SideGoogsModel &o) const;
    bool contentEquals(const SideGoogsModel &o) const;
};

// Cooking.
struct MakeSetUpModel {
    OptText dishDisplayTemplate{};
    OptText printOrderSlip{};
    OptText mergeSameInOrder{};
    OptText mergeSameAcrossOrders{};
    OptText mergeComboItems{};
    OptText batchCheckOff{};
    OptSpuLists nonMergeSpuList{};

    MakeSetUpModel copyWith(const MakeSetUpModel &changes) const;
    QString toString() const;
    bool operator==(const MakeSetUpModel &o) const;
    bool contentEquals(const MakeSetUpModel &o) const;
};

// Food delivery.
struct PassGoodsSetUpModel {
    OptText dishDisplayTemplate{};
    OptText printOrderSlip{};
    OptText notifyPickupReady{};
    OptText autoConfirmDelivery{};
    OptText mergeSameInOrder{};
    OptText mergeSameAcrossOrders{};
    OptText mergeComboItems{};
    OptText batchCheckOff{};
    OptSpuLists nonMergeSpuList{};

    PassGoodsSetUpModel copyWith(const PassGoodsSetUpModel &changes) const;
    QString toString() const;
    bool operator==(const PassGoodsSetUpModel &o) const;
    bool contentEquals(const PassGoodsSetUpModel &o) const;
};

Q_DECLARE_METATYPE(SideGoogsModel)
Q_DECLARE_METATYPE(MakeSetUpModel)
Q_DECLARE_METATYPE(PassGoodsSetUpModel)

// The work-mode code each model configures.
inline const QString kSideGoodsWorkMode = QStringLiteral("1");
inline const QString kMakeWorkMode = QStringLiteral("2");
inline const QString kPassGoodsWorkMode = QStringLiteral("3");

// A special row copied into a model: every field the model has takes the row's value or, when the row
// has none, its default (template "1", batch "1", other switches "0"); nonMergeSpuList takes the row's
// list, or keeps the model's when the row has none. The row's work mode is checked by the caller.
SideGoogsModel applySpecialRow(const SideGoogsModel &model, const KdsSpecialConfigList &row);
MakeSetUpModel applySpecialRow(const MakeSetUpModel &model, const KdsSpecialConfigList &row);
PassGoodsSetUpModel applySpecialRow(const PassGoodsSetUpModel &model, const KdsSpecialConfigList &row);
