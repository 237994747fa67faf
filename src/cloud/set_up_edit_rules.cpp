/*
 * Checks edits to settings that depend on one another: two timeout levels, reminders under the
 * voice switch, and merge options under same-order merging. A rule reads the editor's edited
 * values, then either calls its change methods and returns an empty string, or ends in refuse()
 * and returns the reason without making the change. Nothing is saved here.
 */
#include "cloud/set_up_edit_rules.h"

#include "cloud/base_set_up_sync.h"
#include "cloud/special_set_up_sync.h"

namespace {

const QString kLimit = QStringLiteral("kds_set_time_limit_title");
const QString kFirstTooHigh = QStringLiteral("kds_one_time_out_tip_title");
const QString kSecondTooLow = QStringLiteral("kds_two_time_out_tip_title");
const QString kVoiceOff = QStringLiteral("kds_set_voice_tip_title");
const QString kMergeOff = QStringLiteral("kds_merge_same_dish_tips");
const QString kBatchNeedsMerge = QStringLiteral("请先开启[同一订单，合并相同菜]");

template <typename Sync> QString refuse(Sync &sync, const QString &key) {
    return sync.refuseEdit(key);
}

struct Levels {
    int first;
    int second;
};

// An unset level counts as 0, below the allowed range. With both unset, stepping the first up
// gives 1, and 1 >= 0 is refused, so the second level has to be set first.
Levels levelsOf(const BaseSetUpSync &sync) {
    const BaseSetUpModel m = sync.edited();
    return {m.firstLevelTimeout.value_or(0), m.secondLevelTimeout.value_or(0)};
}

bool outOfRange(int v) {
    return v < SetUpEditRules::kMinTimeout || v > SetUpEditRules::kMaxTimeout;
}

const QString kOn = QStringLiteral("1");
const QString kOff = QStringLiteral("0");

} // namespace

QString SetUpEditRules::stepFirstLevelTimeout(BaseSetUpSync &sync, int step) {
    const Levels l = levelsOf(sync);
    const int next = l.first + step;
    if (outOfRange(next)) return refuse(sync, kLimit);
    // Equality is refused too: with levels 9 and 10, a step up gives 10 >= 10. A step down skips
    // this test because it moves away from the second level.
    if (step > 0 && next >= l.second) return refuse(sync, kFirstTooHigh);
    sync.changeFirstLevelTimeout(next);
    return {};
}

QString SetUpEditRules::stepSecondLevelTimeout(BaseSetUpSync &sync, int step) {
    const Levels l = levelsOf(sync);
    const int next = l.second + step;
    if (outOfRange(next)) return refuse(sync, kLimit);
    // With levels 5 and 6, a step down gives 5 <= 5 and is refused; a step up needs only the range
    // check.
    if (step < 0 && next <= l.first) return refuse(sync, kSecondTooLow);
    sync.changeSecondLevelTimeout(next);
    return {};
}

QString SetUpEditRules::typeFirstLevelTimeout(BaseSetUpSync &sync, int minutes) {
    if (outOfRange(minutes)) return refuse(sync, kLimit);
    // A typed value can jump either way, so the order is checked whatever the direction.
    if (minutes >= levelsOf(sync).second) return refuse(sync, kFirstTooHigh);
    sync.changeFirstLevelTimeout(minutes);
    return {};
}

QString SetUpEditRules::typeSecondLevelTimeout(BaseSetUpSync &sync, int minutes) {
    if (outOfRange(minutes)) return refuse(sync, kLimit);
    if (minutes <= levelsOf(sync).first) return refuse(sync, kSecondTooLow);
    sync.changeSecondLevelTimeout(minutes);
    return {};
}

QString SetUpEditRules::setVoiceReminders(BaseSetUpSync &sync, bool on) {
    sync.changevoiceReminders(on);
    // Turning voice back on doesn't restore the two reminders; each has to be switched on again.
    if (!on) {
        sync.changenewOrderReminders(false);
        sync.changetimeoutReminders(false);
    }
    return {};
}

QString SetUpEditRules::setNewOrderReminders(BaseSetUpSync &sync, bool on) {
    // Unset voice counts as off, and then even switching the reminder off is refused.
    if (!sync.edited().voiceReminders.value_or(false)) return refuse(sync, kVoiceOff);
    sync.changenewOrderReminders(on);
    return {};
}

QString SetUpEditRules::setTimeoutReminders(BaseSetUpSync &sync, bool on) {
    if (!sync.edited().voiceReminders.value_or(false)) return refuse(sync, kVoiceOff);
    sync.changetimeoutReminders(on);
    return {};
}

QString SetUpEditRules::setMergeSameInOrder(SpecialSetUpSync &sync, bool on) {
    sync.changMergeSameInOrder(on ? kOn : kOff);
    if (on) {
        sync.changBatchCheckOff(QStringLiteral("2"));
    } else {
        // Both options need same-order merging; left on, they would be in a state their own
        // setters refuse to enter.
        sync.changMergeSameAcrossOrders(kOff);
        sync.changMergeComboItems(kOff);
        sync.changBatchCheckOff(QStringLiteral("1"));
    }
    return {};
}

QString SetUpEditRules::setMergeSameAcrossOrders(SpecialSetUpSync &sync, bool on) {
    // Only switching on is guarded. An unset value reads as an empty string, which differs from
    // "1", so it is refused.
    if (on && sync.mergeSameInOrder() != kOn) return refuse(sync, kMergeOff);
    sync.changMergeSameAcrossOrders(on ? kOn : kOff);
    return {};
}

QString SetUpEditRules::setMergeComboItems(SpecialSetUpSync &sync, bool on) {
    if (on && sync.mergeSameInOrder() != kOn) return refuse(sync, kMergeOff);
    sync.changMergeComboItems(on ? kOn : kOff);
    return {};
}

QString SetUpEditRules::setBatchCheckOff(SpecialSetUpSync &sync, const QString &code) {
    // Another code, such as the "1" set when merging goes off, passes without this check.
    if ((code == QLatin1String("2") || code == QLatin1String("3")) && sync.mergeSameInOrder() != kOn)
        return refuse(sync, kBatchNeedsMerge);
    sync.changBatchCheckOff(code);
    return {};
}
