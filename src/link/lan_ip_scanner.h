#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

// Finds the hosts of this device's /24 network that accept TCP connections on the main cashier's port:
// every host is probed at once, each probe with its own time limit, the whole scan within an overall
// limit; the result lists the hosts in the order in which they answered.
class LanIpScanner : public QObject {
    Q_OBJECT
public:
    using OwnAddressSource = std::function<std::optional<QString>()>;
    using Probe = std::function<void(const QString &ip, std::function<void(bool)> answered)>;

    static constexpr int cashierPort = 9999;

    // `ownAddress` defaults to DeviceIpUtil::getConnectedIp; tests must give 127.0.0.1.
    explicit LanIpScanner(OwnAddressSource ownAddress = {}, QObject *parent = nullptr);

    void setPort(quint16 port) { m_port = port; }
    void setProbeTimeoutMs(int ms) { m_probeTimeoutMs = ms; }
    void setScanTimeoutMs(int ms) { m_scanTimeoutMs = ms; }
    // Replaces the probe of one host (default: checkTcpPort).
    void setProbe(Probe probe) { m_probe = std::move(probe); }

    void scanLanIp(std::function<void(QStringList)> done);
    // Whether a TCP connection to ip:port opens within the probe limit; the connection is closed at once.
    void checkTcpPort(const QString &ip, std::function<void(bool)> answered);
    static std::optional<QString> getLanSegment(const QString &ip);

private:
    OwnAddressSource m_ownAddress;
    Probe m_probe;
    quint16 m_port = cashierPort;
    int m_probeTimeoutMs = 500;
    int m_scanTimeoutMs = 10000;
};
