/*
 * Looks up the device's own address in two steps: the Wi-Fi address first, then, when that is
 * missing or empty, the interface list in the order the source gives it. An exception in either
 * step is logged and ends the lookup without an address, so a failed Wi-Fi query does not lead on
 * to the interfaces.
 */
#include "link/device_ip_util.h"

#include "device/log_work.h"
#include "link/network_info_source.h"

namespace {
void logLink(const QString &text) {
    LogWork::instance().writeLog(text, LogErrorType::socketConnect);
}

bool usable(const QHostAddress &address) {
    return address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback() &&
           !address.toString().startsWith(QStringLiteral("0."));
}

std::optional<QString> firstNonLoopbackIp(const NetworkInfoSource &source) {
    for (const NetworkInfoSource::Interface &iface : source.interfaces()) {
        if (iface.name.toLower().contains(QStringLiteral("loopback"))) continue;
        const bool allLoopback = std::all_of(iface.addresses.begin(), iface.addresses.end(),
                                             [](const QHostAddress &a) { return a.isLoopback(); });
        if (allLoopback) continue; // also an interface without addresses
        // An interface holding only IPv6 or 0.x addresses yields nothing here, and the search goes
        // on with the next one.
        for (const QHostAddress &address : iface.addresses)
            if (usable(address)) return address.toString();
    }
    logLink(QStringLiteral("未找到有有效IP的网络接口"));
    return std::nullopt;
}
} // namespace

std::optional<QString> DeviceIpUtil::getConnectedIp() {
    const NetworkInfoSource &source = NetworkInfoSource::current();
    try {
        const std::optional<QString> wifi = source.wifiIp();
        // Returned as the source tells it; the usable() test applies only to the interface search.
        if (wifi && !wifi->isEmpty()) return wifi;
    } catch (const std::exception &e) {
        logLink(QStringLiteral("获取 IP 失败: ") + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
    try {
        return firstNonLoopbackIp(source);
    } catch (const std::exception &e) {
        logLink(QStringLiteral("_getFirstNonLoopbackIp: 获取 IP 失败: ") + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}
