/*
 * Lets one copy of the program per user hold a local server name and lets later copies reach it.
 * check() first probes the name as a client; if nobody listens, it tries to become the server
 * itself. A later copy sends "activate", and the running one emits activationRequested and replies
 * "shown". The reply side works through signals, so the first copy needs a running event loop to
 * answer.
 */
#include "single_instance_guard.h"

#include "device/log_work.h"

#include <QCryptographicHash>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {
const QByteArray kActivate = QByteArrayLiteral("activate\n");
const QByteArray kShown = QByteArrayLiteral("shown\n");
} // namespace

SingleInstanceGuard::SingleInstanceGuard(QObject *parent) : QObject(parent), m_name(serverNameForUser()) {
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstanceGuard::onConnection);
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

QString SingleInstanceGuard::serverNameForUser() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // The name depends on the user's own data folder, so copies started by the same user compute
    // the same one. Sixteen hex digits of the hash keep it short and free of path characters.
    const QByteArray hash =
        QCryptographicHash::hash(dir.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("kds-instance-") + QString::fromLatin1(hash);
}

SingleInstanceGuard::Probe SingleInstanceGuard::probe() {
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(m_timeoutMs)) {
        const auto error = socket.error();
        // These two errors mean that nobody is listening; any other one, such as a timeout, leaves
        // the question open and counts as a failed probe.
        if (error == QLocalSocket::ServerNotFoundError || error == QLocalSocket::ConnectionRefusedError)
            return Probe::NotRunning;
        m_error = socket.errorString();
        return Probe::Failed;
    }
    socket.write(kActivate);
    socket.waitForBytesWritten(m_timeoutMs);
    QByteArray reply;
    // The reply may arrive in pieces, so reading goes on until a newline. The timeout applies to
    // each wait, not to the whole exchange.
    while (!reply.contains('\n') && socket.waitForReadyRead(m_timeoutMs))
        reply += socket.readAll();
    reply += socket.readAll();
    m_answer = QString::fromUtf8(reply).trimmed();
    // A copy that listens but does not answer in time is still running.
    if (m_answer.isEmpty()) m_answer = QStringLiteral("no answer");
    socket.disconnectFromServer();
    return Probe::Answered;
}

bool SingleInstanceGuard::listen() {
    // Takes effect only if set before listen(); it limits access to the same user.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server.listen(m_name)) return true;
    if (m_server.serverError() == QAbstractSocket::AddressInUseError) {
        // Left over from a copy that crashed: nobody answers on it any more.
        QLocalServer::removeServer(m_name);
        if (m_server.listen(m_name)) return true;
    }
    m_error = m_server.errorString();
    return false;
}

SingleInstanceGuard::Outcome SingleInstanceGuard::check() {
    m_answer.clear();
    m_error.clear();
    // The probe comes before listen() because listen() may remove a name that is in use.
    switch (probe()) {
    case Probe::Answered:
        return Outcome::AlreadyRunning;
    case Probe::Failed:
        return Outcome::CheckFailed;
    case Probe::NotRunning:
        break;
    }
    if (listen()) return Outcome::First;
    // Another copy may have started between the probe and the listen.
    if (probe() == Probe::Answered) return Outcome::AlreadyRunning;
    return Outcome::CheckFailed;
}

bool SingleInstanceGuard::runCheckAndLog() {
    // Only an answered probe gives true. A failed check is logged and gives false, just as for the
    // first copy.
    switch (check()) {
    case Outcome::AlreadyRunning:
        LogWork::instance().writeLog(QStringLiteral("窗口已经启动:") + m_answer, LogErrorType::normal);
        LogWork::instance().flush();
        return true;
    case Outcome::CheckFailed:
        LogWork::instance().writeLog(QStringLiteral("窗口多开问题:") + m_error, LogErrorType::normal);
        return false;
    case Outcome::First:
        return false;
    }
    return false;
}

void SingleInstanceGuard::onConnection() {
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        // The socket deletes itself once the other copy disconnects.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Compared without the newline, so the request is recognised as soon as the word
            // itself is in the data read.
            if (!socket->readAll().contains(kActivate.trimmed())) return;
            // Directly connected slots have run before the reply is written.
            emit activationRequested();
            socket->write(kShown);
            socket->flush();
        });
    }
}
