#pragma once

#include "link/login_link_ports.h"

#include <QObject>
#include <QStringList>

class LanIpScanner;
class QTimer;
class CashierSession;

// Finding and linking the main cashier from the sign-in screens, without the screens: the automatic
// link (saved address, else a scan with one rescan, candidates in turn) and the typed address.
class LoginIpLinkController : public QObject {
    Q_OBJECT
public:
    LoginIpLinkController(CashierSession *handle, LanIpScanner *scanner, LoginLinkPorts *ports,
                          QObject *parent = nullptr);

    void setCashierPort(quint16 port) { m_port = port; }
    void setRetryMs(int ms) { m_retryMs = ms; }
    void setRescanMs(int ms) { m_rescanMs = ms; }

    // The link view after its first frame: starts the automatic link unless in manual mode.
    void start();
    // The view goes away: timers stop, the dialog flag and the candidates are cleared.
    void leave();
    // The manual-entry button: automatic linking stops for good while this view lives.
    void switchToManual();
    // The link view is built anew: it starts in automatic mode again.
    void resetManualMode() { m_manualMode = false; }

    void autoGetIp();
    void tryNextIp();
    void kdsConnect(const QString &ip, int port, bool isAutoGetIp = false);

    // Four segments, each a decimal integer 0..255 (leading zeros allowed).
    static bool isValidIP(const QStringList &segments);
    void handleConnect(const QStringList &segments, const QString &ownIp);

    bool isManualMode() const { return m_manualMode; }
    QStringList candidates() const { return m_candidates; }

signals:
    // The automatic search found nobody twice; the view keeps its connecting state and manual button.
    void automaticSearchEnded();

private:
    enum class Ending { linkView, manualEntry };
    void onScanned(const QStringList &found, bool first);
    void connectTyped(const QString &address);
    void configurationStep(Ending ending);
    void afterConfigurationLoaded(Ending ending);
    void stopTimers();
    // Ends the automatic search: timers, dialog flag, candidates, and an attempt still opening.
    void stopAutomaticLink();

    CashierSession *m_handle;
    LanIpScanner *m_scanner;
    LoginLinkPorts *m_ports;
    quint16 m_port = 9999;
    int m_retryMs = 3000;
    int m_rescanMs = 3000;
    bool m_shown = false;
    bool m_manualMode = false;
    bool m_dialogShown = false;
    int m_failureDialogId = 0;
    QTimer *m_retryTimer;
    QTimer *m_rescanTimer;
    QStringList m_candidates;
    int m_index = 0;
    // Raised whenever the automatic search stops; an answer to an older attempt decides nothing.
    quint64 m_search = 0;
    bool m_attemptOpen = false;
};
