#pragma once

#include "config/order_source_config.h"
#include "config/stall_info.h"
#include "kitchen/kds_enums.h"

#include <QMetaType>
#include <optional>

// The in-program base configuration. A value: every change makes a new model with copyWith. The lists
// are implicitly shared, so a kept list and a replaced one can be told apart (QList::isSharedWith),
// which the settings' change check relies on.
struct BaseSetUpModel {
    std::optional<QString> kdsName{};
    std::optional<bool> voiceReminders{};
    std::optional<bool> dishReturnNotify{};
    std::optional<int> firstLevelTimeout{};  // minutes
    std::optional<int> secondLevelTimeout{}; // minutes
    std::optional<StallInfoList> selectStallInfoList{};
    std::optional<QList<KdsWorkModeType>> workStyleList{};
    std::optional<SourceItemList> selectSourceItemList{};
    std::optional<bool> winReminders{};
    std::optional<bool> newOrderReminders{};
    std::optional<bool> timeoutReminders{};
    std::optional<int> orderDisplayRange{}; // hours
    std::optional<QString> kdsId{};
    std::optional<QStringList> stallIdList{};

    // Every present field of `changes` replaces its field; absent fields keep theirs (never clears).
    BaseSetUpModel copyWith(const BaseSetUpModel &changes) const;
    QString toString() const;
    // Identity of the lists: a list replaced by an edit differs even with equal content (the settings'
    // change check relies on it); a copied model shares its lists and compares equal.
    bool operator==(const BaseSetUpModel &other) const;
    // Element-wise comparison.
    bool contentEquals(const BaseSetUpModel &other) const;

    // The start model of the edited configuration: timeouts 15 and 30, all else absent.
    static BaseSetUpModel initial() {
        return BaseSetUpModel{.firstLevelTimeout = 15, .secondLevelTimeout = 30};
    }
};

Q_DECLARE_METATYPE(BaseSetUpModel)
