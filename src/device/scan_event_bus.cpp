/*
 * Sends non-empty texts to the connected handlers until the bus is closed, and logs a summary of
 * each.
 */
#include "device/scan_event_bus.h"

#include "device/log_work.h"
#include "device/scan_result_summary.h"

#include <exception>

ScanEventBus &ScanEventBus::instance() {
    static ScanEventBus *bus = new ScanEventBus; // lives for the run
    return *bus;
}

void ScanEventBus::emitScanResult(const QString &text) {
    if (m_closed || text.isEmpty()) return;
    try {
        // Directly connected handlers run inside this call, so the log line follows their work and
        // a std::exception from one is caught below.
        emit scanResult(text);
        LogWork::instance().writeLog(QStringLiteral("扫码结果已发送: ") + ScanResultSummary::of(text),
                                     LogErrorType::qrScan);
    } catch (const std::exception &e) {
        LogWork::instance().writeLog(QStringLiteral("发送扫码结果时发生错误: ") + QString::fromUtf8(e.what()),
                                     LogErrorType::qrScan);
    }
}
