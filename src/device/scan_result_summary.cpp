/*
 * Describes a scan by its length and, from three characters up, its first and last character.
 */
#include "device/scan_result_summary.h"

QString ScanResultSummary::of(const QString &result) {
    const QString length = QStringLiteral("length ") + QString::number(result.size());
    if (result.size() < 3) return length;
    return length + QStringLiteral(", ") + result.front() + QStringLiteral("…") + result.back();
}
