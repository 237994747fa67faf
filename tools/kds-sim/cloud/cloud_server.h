#pragma once

#include "sim_tls.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <functional>

class QSslSocket;

struct SimRequest {
    QByteArray target;                    // as received, e.g. "/shop/userLogin/v1/login"
    QMap<QByteArray, QByteArray> headers; // names in lower case
    bool hasHeader(const QByteArray &name) const { return headers.contains(name.toLower()); }
    QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
    QByteArray body;
};

struct SimReply {
    int status = 200;
    QByteArray body;
    bool silent = false;  // never answer (the client's receive limit decides)
    QByteArray location;  // a "Location" header (redirects)
    bool endless = false; // announce 2 GiB and stream zeros until the client goes away
    int dripMs = 0;       // send the answer one byte every dripMs
};

// Minimal HTTPS/1.1 server for POSTs with a body of known length, on keep-alive connections.
class CloudServer : public QTcpServer {
    Q_OBJECT
public:
    enum class ConnectionMode {
        normal,
        rogueCertificate, // present a certificate of another authority
        noHandshake,      // accept the TCP connection and never start TLS
        noRead,           // finish the handshake, then stop reading the request
    };

    CloudServer(SimTlsMaterial tls, std::function<SimReply(const SimRequest &)> handler,
                QObject *parent = nullptr);
    void setConnectionMode(ConnectionMode mode) { m_mode = mode; }
    // Closes every open connection (so the next call starts a new handshake).
    void dropConnections();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void readRequests(QSslSocket *socket);
    // Writes `out` to the socket a little at a time: one byte every dripMs, or endless 64 KiB blocks.
    void pace(QSslSocket *socket, QByteArray out, int dripMs, bool endless);

    SimTlsMaterial m_tls;
    std::function<SimReply(const SimRequest &)> m_handler;
    ConnectionMode m_mode = ConnectionMode::normal;
    QList<QPointer<QTcpSocket>> m_sockets;
    QHash<QSslSocket *, QByteArray> m_buffers;
};
