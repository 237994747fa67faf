/*
 * Connects one scanner listener to the callbacks registered by screens. initialize() builds the
 * listener and subscribes onResult(), which passes each result to the registered entries in order
 * of registration. Entries are identified by their owner object and are removed either explicitly
 * or when the owner is destroyed. Registration does not depend on initialize(), so the two may
 * come in either order.
 */
#include "device/global_scan_manager.h"

#include "device/log_work.h"
#include "device/scan_result_summary.h"

#include <exception>

namespace {
void log(const QString &text) {
    LogWork::instance().writeLog(text, LogErrorType::qrScan);
}
} // namespace

GlobalScanManager &GlobalScanManager::instance() {
    static GlobalScanManager *manager = new GlobalScanManager(ScanEventBus::instance()); // lives for the run
    return *manager;
}

GlobalScanManager::GlobalScanManager(ScanEventBus &bus, TimerFactory timerFactory, QObject *parent)
    : QObject(parent), m_bus(bus), m_timerFactory(std::move(timerFactory)) {}

void GlobalScanManager::initialize() {
    if (m_initialized) {
        log(QStringLiteral("全局扫码管理器已经初始化"));
        return;
    }
    try {
        // Kept in a local until the installation is confirmed: after a failed one m_listener and
        // m_initialized are unchanged, and a later initialize() can try again.
        auto listener =
            std::make_unique<QrScannerListener>(m_bus, m_timerFactory ? m_timerFactory() : nullptr);
        if (!listener->isInstalled()) {
            log(QStringLiteral("全局扫码管理器初始化失败: ") + listener->installError());
            return;
        }
        m_listener = std::move(listener);
        m_listener->subscribe([this](const QString &result) { onResult(result); });
        m_initialized = true;
        log(QStringLiteral("全局扫码管理器初始化成功"));
    } catch (const std::exception &e) {
        log(QStringLiteral("全局扫码管理器初始化失败: ") + QString::fromUtf8(e.what()));
    }
}

void GlobalScanManager::registerCallback(QObject *owner, Callback callback) {
    if (!owner || !callback) return;
    for (const Entry &entry : std::as_const(m_callbacks)) {
        // A second registration by the same owner is ignored and the first callback stays; to
        // replace it, unregister first.
        if (entry.owner == owner) return;
    }
    // When destroyed fires, the owner is already partly torn down, so its pointer serves only as a
    // key for comparison.
    const auto gone = connect(owner, &QObject::destroyed, this, [this, owner] { unregisterCallback(owner); });
    m_callbacks.append({owner, gone, std::move(callback)});
    log(QStringLiteral("注册扫码回调，当前回调数量: ") + QString::number(m_callbacks.size()));
}

void GlobalScanManager::unregisterCallback(QObject *owner) {
    for (qsizetype i = 0; i < m_callbacks.size(); ++i) {
        if (m_callbacks.at(i).owner != owner) continue;
        // Without this, an owner that registers and unregisters repeatedly would pile up destroyed
        // connections.
        disconnect(m_callbacks.at(i).ownerGone);
        m_callbacks.removeAt(i);
        log(QStringLiteral("取消注册扫码回调，当前回调数量: ") + QString::number(m_callbacks.size()));
        return;
    }
}

void GlobalScanManager::onResult(const QString &result) {
    log(QStringLiteral("全局扫码管理器收到结果: ") + ScanResultSummary::of(result));
    // Looping over a copy lets a callback register or unregister entries without disturbing the
    // iteration.
    const QList<Entry> callbacks = m_callbacks; // as registered when the result arrived
    for (const Entry &entry : callbacks) {
        // The try sits inside the loop so that one throwing callback does not keep the result from
        // the rest.
        try {
            entry.callback(result);
        } catch (const std::exception &e) {
            log(QStringLiteral("执行扫码回调时发生错误: ") + QString::fromUtf8(e.what()));
        }
    }
}
