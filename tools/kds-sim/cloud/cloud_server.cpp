/*
 * Takes TCP connections, starts TLS on them as the connection mode asks and turns the incoming
 * bytes into requests for the handler. Bytes collect in a buffer per socket until a request is
 * complete; the handler then runs at once, and its reply goes out on the same connection, whole or
 * paced by a timer. The mode is read when a connection arrives, so a change affects later
 * connections only. The sockets are children of the server, and their disconnected signal removes
 * both buffer and socket.
 */
#include "cloud_server.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>

namespace {

QByteArray reasonFor(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 307:
        return "Temporary Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

CloudServer::CloudServer(SimTlsMaterial tls, std::function<SimReply(const SimRequest &)> handler,
                         QObject *parent)
    : QTcpServer(parent), m_tls(std::move(tls)), m_handler(std::move(handler)) {}

// abort can emit disconnected at once, but that handler does not touch m_sockets, so the list
// stays unchanged during the loop. Sockets deleted earlier are null here through QPointer.
void CloudServer::dropConnections() {
    for (const auto &socket : std::as_const(m_sockets))
        if (socket) socket->abort();
    m_sockets.clear();
}

void CloudServer::incomingConnection(qintptr descriptor) {
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        socket->deleteLater();
        return;
    }
    m_sockets.append(socket);
    // The buffer is keyed by the socket's address, so it must go with the socket: a later socket
    // at the same address would otherwise begin with old bytes. deleteLater is needed because the
    // socket is still emitting this signal.
    connect(socket, &QSslSocket::disconnected, this, [this, socket] {
        m_buffers.remove(socket);
        socket->deleteLater();
    });
    if (m_mode == ConnectionMode::noHandshake) return;

    const bool rogue = m_mode == ConnectionMode::rogueCertificate;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setPeerVerifyMode(QSslSocket::VerifyNone); // clients are not asked for certificates
    config.setLocalCertificate(QSslCertificate(rogue ? m_tls.rogueCertPem : m_tls.serverCertPem, QSsl::Pem));
    config.setPrivateKey(QSslKey(rogue ? m_tls.rogueKeyPem : m_tls.serverKeyPem, QSsl::Ec, QSsl::Pem));
    socket->setSslConfiguration(config);
    if (m_mode == ConnectionMode::noRead) {
        // Read nothing after the handshake so the client's upload stalls.
        socket->setReadBufferSize(1);
    } else {
        connect(socket, &QSslSocket::readyRead, this, [this, socket] { readRequests(socket); });
    }
    connect(socket, &QSslSocket::errorOccurred, socket, [socket] { socket->abort(); });
    socket->startServerEncryption();
}

void CloudServer::readRequests(QSslSocket *socket) {
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    // One readyRead may bring part of a request or more than one, so the loop takes complete
    // requests off the front and leaves the rest for the next signal.
    for (;;) {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0) return;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        SimRequest request;
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.target = requestLine.value(1);
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon <= 0) continue;
            const QByteArray name = lines[i].left(colon).trimmed().toLower();
            request.headers.insert(name, lines[i].mid(colon + 1).trimmed());
            if (name == "content-length") length = lines[i].mid(colon + 1).trimmed().toLongLong();
        }
        // The 4 counts the bytes of the blank-line marker: headers ending at 120 with a length of
        // 30 need 154 bytes in all.
        if (buffer.size() < headerEnd + 4 + length) return;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);

        const SimReply reply = m_handler(request);
        if (reply.silent) continue;
        QByteArray out =
            "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonFor(reply.status) + "\r\n";
        out += "Content-Type: application/json; charset=utf-8\r\n";
        // The qint64 is needed because 1 << 31 is 2147483648, one more than an int can hold.
        out += "Content-Length: " + QByteArray::number(reply.endless ? qint64(1) << 31 : reply.body.size()) +
               "\r\n";
        if (!reply.location.isEmpty()) out += "Location: " + reply.location + "\r\n";
        out += "Connection: keep-alive\r\n\r\n";
        out += reply.body;
        // Leaves the loop, since another answer written now would get mixed with the paced bytes.
        if (reply.endless || reply.dripMs > 0) return pace(socket, out, reply.dripMs, reply.endless);
        socket->write(out);
    }
}

// The timer is a child of the socket and ends with it; the lambda keeps its own copy of out and
// its position in sent. Headers are dripped too, so 300 bytes at 100 ms take 30 seconds.
void CloudServer::pace(QSslSocket *socket, QByteArray out, int dripMs, bool endless) {
    auto *timer = new QTimer(socket);
    timer->start(endless ? 1 : dripMs);
    connect(timer, &QTimer::timeout, socket, [socket, timer, out, endless, sent = qsizetype(0)]() mutable {
        if (socket->state() != QAbstractSocket::ConnectedState) return timer->stop();
        if (endless) {
            // Here sent only marks that the headers are out. It is not compared with the announced
            // length; blocks go on until the socket is no longer connected.
            if (sent == 0) socket->write(out);
            sent += out.size();
            // Keep a little in flight only: the client's reading paces the stream.
            if (socket->bytesToWrite() < 256 * 1024) socket->write(QByteArray(64 * 1024, '0'));
            return;
        }
        if (sent >= out.size()) return timer->stop();
        socket->write(out.mid(sent++, 1));
    });
}
