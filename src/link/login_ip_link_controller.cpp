/*
 * Links to the main cashier along two paths. start() tries the saved address, repeated on a timer,
 * or else the addresses of a LAN scan one after another through tryNextIp() and kdsConnect();
 * handleConnect() takes a typed address. Both paths authenticate once the socket is open and meet
 * in configurationStep(), which has the configuration loaded and leads to the next route. Answers
 * to automatic attempts carry the m_search value they began with and are dropped once
 * stopAutomaticLink() has raised it.
 */
#include "link/login_ip_link_controller.h"

#include "device/log_work.h"
#include "link/cashier_session.h"
#include "link/lan_ip_checker.h"
#include "link/lan_ip_scanner.h"

#include <QPointer>
#include <QTimer>

namespace {
void logLink(const QString &text) {
    LogWork::instance().writeLog(text, LogErrorType::socketConnect);
}
QString listText(const QStringList &list) {
    return QLatin1Char('[') + list.join(QStringLiteral(", ")) + QLatin1Char(']');
}
const QString kLinkTips = QStringLiteral("kds_main_cashier_login_tips");
} // namespace

LoginIpLinkController::LoginIpLinkController(CashierSession *handle, LanIpScanner *scanner,
                                             LoginLinkPorts *ports, QObject *parent)
    : QObject(parent), m_handle(handle), m_scanner(scanner), m_ports(ports), m_retryTimer(new QTimer(this)),
      m_rescanTimer(new QTimer(this)) {
    m_retryTimer->setSingleShot(true);
    m_rescanTimer->setSingleShot(true);
}

void LoginIpLinkController::stopTimers() {
    m_retryTimer->stop();
    // Each arming connects a new slot, so the old connection has to go together with the stop.
    m_retryTimer->disconnect(this);
    m_rescanTimer->stop();
    m_rescanTimer->disconnect(this);
}

void LoginIpLinkController::stopAutomaticLink() {
    // Raised before the disconnect() below, so that a callback of the open attempt is already
    // stale even if it runs from inside that call.
    ++m_search;
    stopTimers();
    m_dialogShown = false;
    m_candidates.clear();
    m_index = 0;
    // A saved address that does not answer can keep its attempt open for seconds; left open, its late
    // failure would restart the retries, and the client would refuse the typed address meanwhile.
    if (m_attemptOpen) {
        m_attemptOpen = false;
        m_handle->disconnect();
    }
}

void LoginIpLinkController::leave() {
    m_shown = false;
    stopAutomaticLink();
}

void LoginIpLinkController::switchToManual() {
    // The flag outlasts the stop: until resetManualMode() a later start() returns early and
    // onScanned() ignores a scan that is still running.
    m_manualMode = true;
    stopAutomaticLink();
}

void LoginIpLinkController::start() {
    m_shown = true;
    if (m_manualMode) return;
    // A saved address rules out the scan: when it does not answer, kdsConnect() keeps retrying
    // that same address.
    if (const std::optional<QVariantMap> saved = m_handle->getIpAndPort()) {
        const QVariant ip = saved->value(QStringLiteral("ip"));
        const QVariant port = saved->value(QStringLiteral("port"));
        if (ip.typeId() == QMetaType::QString && port.canConvert<int>() && port.isValid())
            kdsConnect(ip.toString(), port.toInt());
        return;
    }
    // The scan may answer after this object is gone; the guarded pointer is null by then.
    QPointer<LoginIpLinkController> self(this);
    m_scanner->scanLanIp([self](QStringList found) {
        if (self) self->onScanned(found, true);
    });
}

void LoginIpLinkController::onScanned(const QStringList &found, bool first) {
    // Stopping the timers does not recall a running scan, so its late result is dropped here.
    if (!m_shown || m_manualMode) return;
    // An empty first scan earns one rescan through autoGetIp(); an empty second one ends the
    // search with the signal.
    if (found.isEmpty()) {
        if (first)
            autoGetIp();
        else
            emit automaticSearchEnded();
        return;
    }
    m_rescanTimer->stop();
    logLink((first ? QStringLiteral("lanIpList: ") : QStringLiteral("lanIpList，非首次获取ip成功：")) +
            listText(found));
    m_candidates = found;
    m_index = 0;
    tryNextIp();
}

void LoginIpLinkController::autoGetIp() {
    if (!m_shown) return;
    // Without this, a second call would leave two slots on the timer and start two scans per
    // timeout.
    m_rescanTimer->disconnect(this);
    connect(m_rescanTimer, &QTimer::timeout, this, [this] {
        if (!m_shown) return;
        QPointer<LoginIpLinkController> self(this);
        m_scanner->scanLanIp([self](QStringList found) {
            if (self) self->onScanned(found, false);
        });
    });
    m_rescanTimer->start(m_rescanMs);
}

void LoginIpLinkController::tryNextIp() {
    // With two candidates the index goes 0, 1, 2, and the third call finds nothing left and only
    // logs.
    if (m_index < m_candidates.size()) {
        // The index moves on before the attempt, so a failure answered at once already takes the
        // next address.
        const QString ip = m_candidates.at(m_index++);
        kdsConnect(ip, m_port, true);
        return;
    }
    logLink(QStringLiteral("所有IP尝试连接完毕，均未成功"));
}

void LoginIpLinkController::kdsConnect(const QString &ip, int port, bool isAutoGetIp) {
    QPointer<LoginIpLinkController> self(this);
    const quint64 search = m_search;
    // An answer counts only while the object lives and no stop has come since: an attempt begun at
    // search 4 is ignored once the number is 5.
    const auto current = [self, search] { return self && self->m_search == search; };
    // Stays set through authentication too, so that stopAutomaticLink() also drops a link that is
    // open but not yet accepted.
    m_attemptOpen = true;
    m_handle->connect(ip, port, [self, current, ip, port, isAutoGetIp](bool connected) {
        if (!current()) return;
        LoginIpLinkController *c = self;
        if (connected) {
            // The link came up during the retries, so the dialog about its failure no longer
            // holds.
            if (c->m_dialogShown) c->m_ports->closeLinkFailureDialog(c->m_failureDialogId);
            c->m_retryTimer->stop();
            c->m_dialogShown = false;
            c->m_handle->authenticate(
                [self, current, ip, isAutoGetIp](const QString &reason) {
                    if (!current()) return;
                    self->m_attemptOpen = false;
                    // A refusal sends a scanned address on to the next candidate; a saved address
                    // stops here and shows the reason.
                    if (isAutoGetIp) {
                        logLink(QStringLiteral("自动连接主收银ip失败，主收银ip：") + ip);
                        self->tryNextIp();
                    } else {
                        self->m_ports->showAuthRefusal(reason);
                    }
                },
                [self, current, ip, isAutoGetIp] {
                    if (!current()) return;
                    self->m_attemptOpen = false;
                    if (isAutoGetIp) {
                        logLink(QStringLiteral("本次连接是通过自动获取ip连接成功，主收银ip：") + ip);
                        // Saved only after authentication, so a scanned host that merely accepts
                        // the socket is not remembered.
                        self->m_handle->saveIpAndPort(ip);
                        self->m_candidates.clear();
                        self->m_index = 0;
                    }
                    self->configurationStep(Ending::linkView);
                });
            return;
        }
        c->m_attemptOpen = false;
        if (!c->m_shown) return;
        if (isAutoGetIp) {
            c->tryNextIp();
            return;
        }
        // A saved address is retried every few seconds; the failure dialog shows once at a time.
        c->m_retryTimer->disconnect(c);
        // The slot holds this address and port. The earlier one was removed first, or each failure
        // would add another attempt to every timeout.
        QObject::connect(c->m_retryTimer, &QTimer::timeout, c, [c, ip, port] {
            if (c->m_shown) c->kdsConnect(ip, port);
        });
        c->m_retryTimer->start(c->m_retryMs);
        if (!c->m_dialogShown) {
            c->m_dialogShown = true;
            // Acknowledging the dialog lowers the flag, so the next failed retry may show it
            // again.
            c->m_failureDialogId = c->m_ports->showLinkFailureDialog(kLinkTips, [self] {
                if (self) self->m_dialogShown = false;
            });
        }
    });
}

bool LoginIpLinkController::isValidIP(const QStringList &segments) {
    if (segments.size() != 4) return false;
    for (const QString &segment : segments) {
        bool ok = false;
        // An empty segment or 1a leaves ok false, while 256 converts and then fails the range
        // check.
        const int n = segment.toInt(&ok, 10);
        if (segment.isEmpty() || !ok || n < 0 || n > 255) return false;
    }
    return true;
}

void LoginIpLinkController::handleConnect(const QStringList &segments, const QString &ownIp) {
    if (!isValidIP(segments)) return;
    // connectTyped() ignores its answer while this is false, so it is set here in case start() has
    // not run.
    m_shown = true;
    const QString address = segments.join(QLatin1Char('.'));
    logLink(QStringLiteral("输入IP连接: ") + address);
    // Another subnet only warns: acknowledging the dialog still connects. With no own address
    // known the check is skipped.
    if (!ownIp.isEmpty() && !LanIpChecker::checkWithCurrentSubnet(ownIp, address)) {
        logLink(QStringLiteral("输入IP地址和当前设备不在同一个局域网内"));
        QPointer<LoginIpLinkController> self(this);
        m_ports->showLinkFailureDialog(QStringLiteral("当前设备与主收银不在同一个WIFI或局域网内"),
                                       [self, address] {
                                           if (self) self->connectTyped(address);
                                       });
        return;
    }
    connectTyped(address);
}

void LoginIpLinkController::connectTyped(const QString &address) {
    m_ports->setLoginViewIndex(LoginViewShowType::loginIpView);
    m_ports->showConnecting(true);
    QPointer<LoginIpLinkController> self(this);
    // Copied so that the spinner is taken down even when this controller is destroyed before the
    // answer; the ports must outlive the attempt.
    LoginLinkPorts *ports = m_ports;
    m_handle->connect(address, m_port, [self, ports, address](bool connected) {
        ports->showConnecting(false);
        if (!self || !self->m_shown) return;
        // A typed address is tried once, without the retry timer of a saved one.
        if (!connected) {
            ports->showLinkFailureDialog(kLinkTips);
            return;
        }
        self->m_handle->authenticate([ports](const QString &reason) { ports->showAuthRefusal(reason); },
                                     [self, address] {
                                         if (!self) return;
                                         self->m_handle->saveIpAndPort(address);
                                         self->configurationStep(Ending::manualEntry);
                                     });
    });
}

void LoginIpLinkController::configurationStep(Ending ending) {
    if (!m_shown) return;
    QPointer<LoginIpLinkController> self(this);
    m_ports->showConnectMianCashierDialog([self, ending](bool loaded) {
        if (!self) return;
        if (!loaded) {
            self->m_handle->disconnect();
            return;
        }
        self->afterConfigurationLoaded(ending);
    });
}

void LoginIpLinkController::afterConfigurationLoaded(Ending ending) {
    const QVariantMap fromLogin{{QStringLiteral("fromLogin"), true}};
    // A configuration without a device name marks a device not set up yet, which must choose its
    // work modes before it goes on.
    if (!m_ports->loadedKdsName()) {
        QPointer<LoginIpLinkController> self(this);
        m_ports->showWorkStyleDialog([self, fromLogin](std::optional<QList<KdsWorkModeType>> modes) {
            if (!self) return;
            // Closed without a choice: the device stays unconfigured, so the link is dropped.
            if (!modes || modes->isEmpty()) {
                self->m_handle->disconnect();
                return;
            }
            QStringList codes;
            for (KdsWorkModeType mode : *modes)
                codes << value(mode);
            self->m_ports->initKdsAllConfig(codes, [self, modes, fromLogin](bool ok) {
                if (!self || !ok) return;
                self->m_ports->changeWorkMode(*modes);
                self->m_ports->setLoginViewIndex(LoginViewShowType::loginView);
                self->m_ports->openRoute(QStringLiteral("/setUpMainView"), fromLogin);
            });
        });
        return;
    }
    m_ports->setLoginViewIndex(LoginViewShowType::loginView);
    // Missing stalls lead to the set-up view only after a typed address; an automatic link opens
    // /home even without them.
    const std::optional<QStringList> stalls = m_ports->loadedStallIdList();
    if (ending == Ending::manualEntry && (!stalls || stalls->isEmpty()))
        m_ports->openRoute(QStringLiteral("/setUpMainView"), fromLogin);
    else
        m_ports->openRoute(QStringLiteral("/home"));
}
