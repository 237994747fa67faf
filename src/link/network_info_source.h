#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <optional>
#include <stdexcept>

// What the platform tells about this device's network: the Wi-Fi address and subnet mask, and the
// interface list. Each query may fail (std::runtime_error with the reason). Tests install their own.
class NetworkInfoSource {
public:
    struct Interface {
        QString name;
        QList<QHostAddress> addresses;
    };
    virtual ~NetworkInfoSource() = default;
    virtual std::optional<QString> wifiIp() const = 0;
    virtual std::optional<QString> wifiSubnetMask() const = 0;
    virtual QList<Interface> interfaces() const = 0;

    // The process-wide source (QNetworkInterface); `setForTest(nullptr)` restores it.
    static const NetworkInfoSource &current();
    static void setForTest(const NetworkInfoSource *source);
};

// QNetworkInterface: the Wi-Fi answers come from the first running wireless interface with an IPv4
// address; wired PCs give none and the callers fall back.
class QtNetworkInfoSource : public NetworkInfoSource {
public:
    std::optional<QString> wifiIp() const override;
    std::optional<QString> wifiSubnetMask() const override;
    QList<Interface> interfaces() const override;
};
