/*
 * Refuses a record by exception for a time out of range, but shortens an over-long text in place
 * and lets the record go on. The key alone picks a text's limit.
 */
#include "kitchen/line_field_limits.h"

#include "device/json_fields.h"
#include "device/log_work.h"

#include <cstring>

namespace LineFieldLimits {

namespace {

// 0: no limit. Identifiers stay whole, as the cashier must recognise them when they are sent back.
qsizetype limitOf(const char *key) {
    const std::size_t n = std::strlen(key);
    if (n > 2 && std::strcmp(key + n - 2, "Id") == 0) return 0;
    for (const char *note : {"remark", "propertyValue", "method", "attach", "lifeCycle"}) {
        if (std::strcmp(key, note) == 0) return maxNoteLength;
    }
    return maxNameLength;
}

} // namespace

void checkTime(const char *key, const std::optional<qint64> &time) {
    if (!time || (*time >= 0 && *time <= maxTimeMs)) return;
    throw json_fields::JsonKindError(std::string(key) + ": time out of range (" + std::to_string(*time) +
                                     ")");
}

bool capText(const char *key, std::optional<QString> &text) {
    const qsizetype limit = limitOf(key);
    if (limit == 0 || !text || text->size() <= limit) return false;
    // One place is kept for the ellipsis, so the result fits the limit: 201 units under a limit of
    // 200 become 199 plus "…". A pair that the cut would split is dropped whole, leaving 199 in
    // all.
    qsizetype cut = limit - 1;
    // Never split a surrogate pair.
    if (cut > 0 && text->at(cut - 1).isHighSurrogate()) --cut;
    *text = text->left(cut) + QChar(0x2026);
    return true;
}

void logCut(const QString &record, const std::optional<QString> &itemId, const QStringList &fields) {
    if (fields.isEmpty()) return;
    // Identifiers have no limit in capText(), so the id is shortened here to keep the log line
    // short.
    LogWork::instance().writeLog(
        record + QStringLiteral(" ") + itemId.value_or(QStringLiteral("?")).left(64) +
        QStringLiteral(": over-long text cut in ") + fields.join(QStringLiteral(", ")));
}

} // namespace LineFieldLimits
