/*
 * Compares two dotted addresses by turning each into a 32-bit number and masking both with the
 * Wi-Fi subnet mask. A mask that cannot be obtained, whether absent, empty or lost to an
 * exception, makes the check pass, while a text that does not parse makes it fail.
 */
#include "link/lan_ip_checker.h"

#include "device/log_work.h"
#include "link/network_info_source.h"

#include <QStringList>

std::optional<quint32> LanIpChecker::ipToInt(const QString &ip) {
    const QStringList parts = ip.split(QLatin1Char('.'));
    if (parts.size() != 4) return std::nullopt;
    quint32 value = 0;
    for (const QString &part : parts) {
        // Decimal digits only: no sign, no spaces, no empty part.
        if (part.isEmpty() ||
            !std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return std::nullopt;
        bool ok = false;
        const uint n = part.toUInt(&ok);
        if (!ok || n > 255) return std::nullopt;
        value = (value << 8) | n;
    }
    return value;
}

bool LanIpChecker::isSameLan(const QString &ip1, const QString &ip2, const QString &mask) {
    const auto a = ipToInt(ip1), b = ipToInt(ip2), m = ipToInt(mask);
    if (!a || !b || !m) return false;
    return (*a & *m) == (*b & *m);
}

std::optional<QString> LanIpChecker::getSubnetMask() {
    try {
        return NetworkInfoSource::current().wifiSubnetMask();
    } catch (const std::exception &e) {
        LogWork::instance().writeLog(QStringLiteral("获取子网掩码失败: ") + QString::fromUtf8(e.what()),
                                     LogErrorType::socketConnect);
        return std::nullopt;
    }
}

bool LanIpChecker::checkWithCurrentSubnet(const QString &ownIp, const QString &otherIp) {
    const std::optional<QString> mask = getSubnetMask();
    // The addresses are not even parsed in this case.
    if (!mask || mask->isEmpty()) return true;
    return isSameLan(ownIp, otherIp, *mask);
}
