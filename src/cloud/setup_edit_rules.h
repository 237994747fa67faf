#pragma once

#include <QString>

class BaseSetupSync;
class SpecialSetupSync;

// The rules the settings screens apply before an edit. Each operation either makes the edit (and its
// knock-on edits) and gives "", or refuses with a toast and gives the toast's key.
class SetupEditRules {
public:
    static constexpr int kMinTimeout = 1;
    static constexpr int kMaxTimeout = 180;

    // The "+" (step 1) and "-" (step -1) keys of the two timeout levels.
    static QString stepFirstLevelTimeout(BaseSetupSync &sync, int step);
    static QString stepSecondLevelTimeout(BaseSetupSync &sync, int step);
    // A typed value (the dialog already refused anything that is not a whole number from 1 to 180).
    static QString typeFirstLevelTimeout(BaseSetupSync &sync, int minutes);
    static QString typeSecondLevelTimeout(BaseSetupSync &sync, int minutes);

    static QString setVoiceReminders(BaseSetupSync &sync, bool on);
    static QString setNewOrderReminders(BaseSetupSync &sync, bool on);
    static QString setTimeoutReminders(BaseSetupSync &sync, bool on);

    static QString setMergeSameInOrder(SpecialSetupSync &sync, bool on);
    static QString setMergeSameAcrossOrders(SpecialSetupSync &sync, bool on);
    static QString setMergeComboItems(SpecialSetupSync &sync, bool on);
    static QString setBatchCheckOff(SpecialSetupSync &sync, const QString &code);
};
