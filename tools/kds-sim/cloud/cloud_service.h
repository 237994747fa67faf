#pragma once

#include "cloud_server.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <boost/json.hpp>
#include <functional>
#include <memory>
#include <optional>

// The simulated cloud service: the demo account, the one-time sign-in keys, device binding, the
// per-device KDS configuration, stalls, goods, countries and take-away bindings, with switchable faults.
class CloudService : public QObject {
    Q_OBJECT
public:
    // The demo account (the simulator's own; the product holds no credentials).
    static constexpr const char *kShopId = "10001";
    static constexpr const char *kPhone = "13800000000";
    static constexpr const char *kPassword = "kds123456";
    static constexpr const char *kSmsCode = "123456";

    // A fault for one path ("*" for every path); the path is written without a leading "/".
    struct Fault {
        int status = 0;                 // answer with this HTTP status (and no body)
        std::optional<QByteArray> body; // answer 200 with exactly this body
        bool wrongKind = false;         // the normal answer, with "retMsg" as a number
        bool silent = false;            // never answer
        QByteArray redirectTo;          // answer 302 Found with this Location (and no body)
        bool endless = false;           // announce a 2 GiB answer and stream it until the client leaves
        int dripMs = 0;                 // send the normal answer one byte every dripMs

        static Fault withStatus(int status) {
            Fault f;
            f.status = status;
            return f;
        }
        static Fault withBody(const QByteArray &body) {
            Fault f;
            f.body = body;
            return f;
        }
    };

    explicit CloudService(QObject *parent = nullptr);
    ~CloudService() override;

    SimReply handle(const SimRequest &request);

    void setFault(const QString &path, const Fault &fault);
    void clearFaults();
    // Every token issued so far stops being accepted ("JWT_TO" on the next call).
    void expireTokens();
    void setRequireToken(bool require) { m_requireToken = require; }
    // Every device without a configuration of its own is answered with a ready one (a name, the cooking
    // and food-delivery modes, the hot-dish stall, every order source), so that a signed-in device goes
    // straight to its home screen.
    void setConfigured(bool configured) { m_configured = configured; }
    // That ready configuration's cooking mode also merges the same dishes across orders.
    void setConfiguredMergeAcrossOrders(bool on) { m_configuredMergeAcross = on; }

    // What arrived (for the console and for tests).
    const QList<SimRequest> &received() const { return m_received; }
    int count(const QString &path) const;
    void clearReceived() { m_received.clear(); }

    // Stored configuration of a device, or none.
    std::optional<boost::json::object> configOf(const QString &deviceId) const;
    void setTakeoutBinding(const QString &path, bool bound);

    // Console lines (SMS codes, sign-ins); stdout by default.
    void setConsole(std::function<void(const QString &)> console) { m_console = std::move(console); }

    static QString normalizedPath(const QByteArray &target);

private:
    struct Impl;
    boost::json::object dispatch(const QString &path, const boost::json::object &body,
                                 const SimRequest &request);
    boost::json::object genKeyAndRandom();
    boost::json::object login(const boost::json::object &body);
    boost::json::object sendSmsCode(const boost::json::object &body);
    boost::json::object addDevice(const boost::json::object &body);
    boost::json::object listKdsAllConfig(const boost::json::object &body);
    boost::json::object initKdsAllConfig(const boost::json::object &body);
    boost::json::object setKdsBaseConfig(const boost::json::object &body);
    boost::json::object setKdsSpecialConfig(const boost::json::object &body);
    void configureDevice(const std::string &deviceId);

    std::unique_ptr<Impl> d;
    QHash<QString, Fault> m_faults;
    QList<SimRequest> m_received;
    bool m_requireToken = true;
    bool m_configured = false;
    bool m_configuredMergeAcross = false;
    std::function<void(const QString &)> m_console;
};
