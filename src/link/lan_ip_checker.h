#pragma once

#include <QString>
#include <optional>

// Whether two addresses lie in the same IPv4 network.
class LanIpChecker {
public:
    // Same network by the Wi-Fi subnet mask; without a mask the two count as the same network.
    static bool checkWithCurrentSubnet(const QString &ownIp, const QString &otherIp);
    static bool isSameLan(const QString &ip1, const QString &ip2, const QString &mask);
    // Four decimal parts 0..255; anything else gives none.
    static std::optional<quint32> ipToInt(const QString &ip);
    static std::optional<QString> getSubnetMask();
};
