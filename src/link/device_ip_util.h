#pragma once

#include <QString>
#include <optional>

// This device's IPv4 address: the Wi-Fi address when the platform tells one, else the first usable
// address of the first interface that is not a loopback.
class DeviceIpUtil {
public:
    static std::optional<QString> getConnectedIp();
};
