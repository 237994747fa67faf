// The simulated cashier's faults that concern the whole server rather than one frame: pushes that never
// leave and a server that goes away and comes back.
#include "cashier_server.h"

#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

bool CashierServer::dropsThisPush(const boost::json::object &content) {
    ++m_pushes;
    if (m_options.dropPushEvery <= 0 || m_pushes % m_options.dropPushEvery != 0) return false;
    // The lines it carried, so that a test can look for them in what the KDS heals.
    QStringList ids;
    const boost::json::value *lines = content.if_contains("pushDTOList");
    if (lines && lines->is_array())
        for (const boost::json::value &line : lines->get_array())
            if (const boost::json::value *id =
                    line.is_object() ? line.get_object().if_contains("itemId") : nullptr;
                id && id->is_string())
                ids << QString::fromUtf8(id->get_string().data(), qsizetype(id->get_string().size()));
    log(QStringLiteral("-> push #%1 dropped as asked (never sent; line(s) %2)")
            .arg(m_pushes)
            .arg(ids.join(QStringLiteral(", "))));
    return true;
}

void CashierServer::scheduleRestart() {
    if (m_options.restartAfterSeconds <= 0) return;
    QTimer::singleShot(m_options.restartAfterSeconds * 1000, this, &CashierServer::goDown);
}

void CashierServer::goDown() {
    log(QStringLiteral("going away as asked for %1 s").arg(m_options.downForSeconds));
    m_server->close();
    // Copies: an aborted socket's disconnected handler edits m_links.
    std::vector<QWebSocket *> sockets;
    for (const Link &link : m_links)
        sockets.push_back(link.socket);
    for (QWebSocket *socket : sockets)
        socket->abort();
    QTimer::singleShot(m_options.downForSeconds * 1000, this, &CashierServer::comeBack);
}

void CashierServer::comeBack() {
    if (!m_server->listen(m_options.host, m_options.port)) {
        // The port is taken meanwhile: try again shortly rather than stay away for good.
        log(QStringLiteral("cannot listen again yet: ") + m_server->errorString());
        QTimer::singleShot(500, this, &CashierServer::comeBack);
        return;
    }
    log(QStringLiteral("back, listening %1").arg(url()));
    scheduleRestart();
}
