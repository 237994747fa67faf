#pragma once

#include "config/kds_special_config_list.h"
#include "kitchen/kds_enums.h"

#include <QMetaType>
#include <type_traits>

// The per-work-mode configuration models. operator== compares the exempt-dish lists by their records'
// identity (both absent, or same length and the very same records), so a rebuilt list is a change even
// with equal content; contentEquals compares element-wise.
// Every field but nonMergeSpuList holds the server's code text
// ("1"/"0" switches, template and batch codes). Values: change them with copyWith, which never clears.

using OptText = std::optional<QString>;
using OptSpuLists = std::optional<NonMergeSpuLists>;

// A field that a work mode's model does not have: it cannot be set and always compares equal.
struct NoField {
    bool operator==(const NoField &) const = default;
};

// The settings of one work mode. The modes differ only in which fields they have: cooking adds the slip
// print switch, food delivery also the two pick-up switches.
template <KdsWorkModeType M> struct SpecialSetUpModel {
    static_assert(M != KdsWorkModeType::done, "the done mode has no settings of its own");
    static constexpr KdsWorkModeType mode = M;
    static constexpr bool hasPrintOrderSlip = M != KdsWorkModeType::sideIngredients;
    static constexpr bool hasPickupFields = M == KdsWorkModeType::foodDelivery;
    template <bool has> using Field = std::conditional_t<has, OptText, NoField>;

    OptText dishDisplayTemplate{};
    [[no_unique_address]] Field<hasPrintOrderSlip> printOrderSlip{};
    [[no_unique_address]] Field<hasPickupFields> notifyPickupReady{};
    [[no_unique_address]] Field<hasPickupFields> autoConfirmDelivery{};
    OptText mergeSameInOrder{};
    OptText mergeSameAcrossOrders{};
    OptText mergeComboItems{};
    OptText batchCheckOff{};
    OptSpuLists nonMergeSpuList{};

    // The work-mode code a special row names this model by ("1", "2" or "3").
    static QString workModeCode() { return value(M); }

    SpecialSetUpModel copyWith(const SpecialSetUpModel &changes) const;
    QString toString() const;
    bool operator==(const SpecialSetUpModel &o) const;
    bool contentEquals(const SpecialSetUpModel &o) const;
};

using SideGoogsModel = SpecialSetUpModel<KdsWorkModeType::sideIngredients>;
using MakeSetUpModel = SpecialSetUpModel<KdsWorkModeType::cooking>;
using PassGoodsSetUpModel = SpecialSetUpModel<KdsWorkModeType::foodDelivery>;

extern template struct SpecialSetUpModel<KdsWorkModeType::sideIngredients>;
extern template struct SpecialSetUpModel<KdsWorkModeType::cooking>;
extern template struct SpecialSetUpModel<KdsWorkModeType::foodDelivery>;

Q_DECLARE_METATYPE(SideGoogsModel)
Q_DECLARE_METATYPE(MakeSetUpModel)
Q_DECLARE_METATYPE(PassGoodsSetUpModel)

// A special row copied into a model: every field the model has takes the row's value or, when the row
// has none, its default (template "1", batch "1", other switches "0"); nonMergeSpuList takes the row's
// list, or keeps the model's when the row has none. The row's work mode is checked by the caller.
template <KdsWorkModeType M>
SpecialSetUpModel<M> applySpecialRow(const SpecialSetUpModel<M> &model, const KdsSpecialConfigList &row);
