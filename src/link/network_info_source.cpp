/*
 * Answers questions about this device's network from QNetworkInterface. current() hands out one
 * shared platform source unless a test has installed its own. The address and mask queries both
 * rest on wifiEntry(), while interfaces() lists every interface unfiltered.
 */
#include "link/network_info_source.h"

#include <QNetworkInterface>

namespace {
// Not owned: whoever installs a source keeps it alive until it is replaced or set back to null.
const NetworkInfoSource *g_testSource = nullptr;

std::optional<QNetworkAddressEntry> wifiEntry() {
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        if (iface.type() != QNetworkInterface::Wifi) continue;
        if (!iface.flags().testFlag(QNetworkInterface::IsRunning)) continue;
        for (const QNetworkAddressEntry &entry : iface.addressEntries())
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && !entry.ip().isLoopback())
                return entry;
    }
    return std::nullopt;
}
} // namespace

const NetworkInfoSource &NetworkInfoSource::current() {
    // Built on first use and then shared by all callers.
    static const QtNetworkInfoSource platform;
    return g_testSource ? *g_testSource : platform;
}

void NetworkInfoSource::setForTest(const NetworkInfoSource *source) {
    g_testSource = source;
}

std::optional<QString> QtNetworkInfoSource::wifiIp() const {
    // Looked up anew on each call, so the answer follows a change of network.
    const auto entry = wifiEntry();
    return entry ? std::optional<QString>(entry->ip().toString()) : std::nullopt;
}

std::optional<QString> QtNetworkInfoSource::wifiSubnetMask() const {
    const auto entry = wifiEntry();
    return entry ? std::optional<QString>(entry->netmask().toString()) : std::nullopt;
}

QList<NetworkInfoSource::Interface> QtNetworkInfoSource::interfaces() const {
    QList<Interface> out;
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        Interface item{iface.humanReadableName().isEmpty() ? iface.name() : iface.humanReadableName(), {}};
        for (const QNetworkAddressEntry &entry : iface.addressEntries())
            item.addresses.append(entry.ip());
        out.append(item);
    }
    return out;
}
