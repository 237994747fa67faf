#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Bounds on what one dish line may carry, applied where a line is read from the cashier, so that no
// absurd value reaches the rules or the screen.
namespace LineFieldLimits {

// Latest time a line may name (9999-12-31, in ms): differences of two such times cannot overflow.
inline constexpr qint64 maxTimeMs = 253402300799999;
inline constexpr qsizetype maxNameLength = 200;
inline constexpr qsizetype maxNoteLength = 1000; // remark, property, method, add-on

// Throws json_fields::JsonKindError for a present time outside 0 to maxTimeMs, so that the record is
// refused like one with a field of the wrong kind.
void checkTime(const char *key, const std::optional<qint64> &time);

// Cuts a text (not an identifier) longer than its field's limit, ending it with "…"; true when it cut.
bool capText(const char *key, std::optional<QString> &text);
template <typename T> bool capText(const char *, std::optional<T> &) {
    return false;
}

// Logs once per record which of its fields were cut (the text itself is not logged).
void logCut(const QString &record, const std::optional<QString> &itemId, const QStringList &fields);

template <typename Data> void checkLineTimes(const Data &d) {
    checkTime("createTime", d.createTime);
    checkTime("openTime", d.openTime);
    checkTime("preparedTime", d.preparedTime);
    checkTime("cookedTime", d.cookedTime);
    checkTime("deliveredTime", d.deliveredTime);
    checkTime("refundedTime", d.refundedTime);
}

} // namespace LineFieldLimits
