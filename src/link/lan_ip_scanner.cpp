/*
 * Scans hosts 1 to 254 next to the device's own address and reports those that answered as open.
 * The probes of one scan share a Scan record with the list found so far, a count of finished hosts
 * and a flag that closes it. Whichever comes first, the 254th finished host or the overall time
 * limit, hands the list to the caller, and it is handed over once.
 */
#include "link/lan_ip_scanner.h"

#include "link/device_ip_util.h"
#include "link/lan_ip_checker.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

LanIpScanner::LanIpScanner(OwnAddressSource ownAddress, QObject *parent)
    : QObject(parent), m_ownAddress(std::move(ownAddress)) {
    if (!m_ownAddress) m_ownAddress = [] { return DeviceIpUtil::getConnectedIp(); };
}

std::optional<QString> LanIpScanner::getLanSegment(const QString &ip) {
    const QStringList parts = ip.split(QLatin1Char('.'));
    if (parts.size() != 4) return std::nullopt;
    return parts[0] + QLatin1Char('.') + parts[1] + QLatin1Char('.') + parts[2] + QLatin1Char('.');
}

void LanIpScanner::checkTcpPort(const QString &ip, std::function<void(bool)> answered) {
    auto *socket = new QTcpSocket(this);
    auto *limit = new QTimer(socket);
    limit->setSingleShot(true);
    // The first of connected, error and time limit decides; the socket goes away with it.
    auto settle = std::make_shared<std::function<void(bool)>>();
    *settle = [socket, answered = std::move(answered), settle](bool open) mutable {
        if (!answered) return;
        auto report = std::move(answered);
        // A moved-from std::function has no guaranteed state; clearing it lets the test above turn
        // away a later call, such as a timeout that still fires before the socket is deleted.
        answered = nullptr;
        // Comes before abort() so that closing the socket cannot signal back into this function.
        QObject::disconnect(socket, nullptr, nullptr, nullptr);
        socket->abort();
        // Deferred because this may run inside one of the socket's own signals; the timer is its
        // child and goes with it.
        socket->deleteLater();
        report(open);
        settle.reset(); // break the cycle
    };
    connect(socket, &QTcpSocket::connected, socket, [s = settle] { (*s)(true); });
    connect(socket, &QTcpSocket::errorOccurred, socket,
            [s = settle](QAbstractSocket::SocketError) { (*s)(false); });
    connect(limit, &QTimer::timeout, socket, [s = settle] { (*s)(false); });
    limit->start(m_probeTimeoutMs);
    socket->connectToHost(ip, m_port);
}

void LanIpScanner::scanLanIp(std::function<void(QStringList)> done) {
    const std::optional<QString> own = m_ownAddress();
    // Only a real dotted address: anything else would turn the probes into host-name lookups.
    const bool dotted = own && LanIpChecker::ipToInt(*own).has_value();
    const std::optional<QString> segment = dotted ? getLanSegment(*own) : std::nullopt;
    if (!segment) {
        // Without a usable own address the caller gets an empty list at once, before scanLanIp
        // returns.
        done({});
        return;
    }
    struct Scan {
        QStringList found;
        int finished = 0;
        bool over = false;
        std::function<void(QStringList)> done;
        QTimer overall;
    };
    auto scan = std::make_shared<Scan>();
    scan->done = std::move(done);
    auto finish = [scan] {
        if (scan->over) return;
        // Set before the report, so answers that arrive during or after it change nothing.
        scan->over = true;
        scan->overall.stop();
        auto report = std::move(scan->done);
        report(scan->found);
    };
    scan->overall.setSingleShot(true);
    connect(&scan->overall, &QTimer::timeout, this, finish);
    scan->overall.start(m_scanTimeoutMs);

    const Probe probe =
        m_probe ? m_probe : Probe([this](const QString &ip, std::function<void(bool)> answered) {
            checkTcpPort(ip, std::move(answered));
        });
    for (int host = 1; host <= 254; ++host) {
        const QString candidate = *segment + QString::number(host);
        if (candidate == *own) {
            // Counted without a probe, as the other 253 hosts alone could not bring the count to
            // 254.
            ++scan->finished;
            continue;
        }
        // A replacement probe must answer once per host: a second answer would count as another
        // host and could end the scan early.
        probe(candidate, [scan, candidate, finish](bool open) {
            if (scan->over) return; // answers after the end are ignored
            if (open) scan->found.append(candidate);
            if (++scan->finished == 254) finish();
        });
    }
}
