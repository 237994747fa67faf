#pragma once

#include <QString>

class BaseSetUpSync;
class SpecialSetUpSync;

// The rules the settings screens apply before an edit. Each operation either makes the edit (and its
// knock-on edits) and gives "", or refuses (the editor tells editRefused) and gives the refusal's key.
class SetUpEditRules {
public:
    static constexpr int kMinTimeout = 1;
    static constexpr int kMaxTimeout = 180;

    // The "+" (step 1) and "-" (step -1) keys of the two timeout levels.
    static QString stepFirstLevelTimeout(BaseSetUpSync &sync, int step);
    static QString stepSecondLevelTimeout(BaseSetUpSync &sync, int step);
    // A typed value (the dialog already refused anything that is not a whole number from 1 to 180).
    static QString typeFirstLevelTimeout(BaseSetUpSync &sync, int minutes);
    static QString typeSecondLevelTimeout(BaseSetUpSync &sync, int minutes);

    static QString setVoiceReminders(BaseSetUpSync &sync, bool on);
    static QString setNewOrderReminders(BaseSetUpSync &sync, bool on);
    static QString setTimeoutReminders(BaseSetUpSync &sync, bool on);

    static QString setMergeSameInOrder(SpecialSetUpSync &sync, bool on);
    static QString setMergeSameAcrossOrders(SpecialSetUpSync &sync, bool on);
    static QString setMergeComboItems(SpecialSetUpSync &sync, bool on);
    static QString setBatchCheckOff(SpecialSetUpSync &sync, const QString &code);
};
