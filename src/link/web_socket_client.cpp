/*
 * Keeps one WebSocket link to a configured host and port and hands on the JSON messages that
 * arrive on it. connect creates a transport, and whichever comes first of opened, failed or timed
 * out settles the attempt; an open link then runs listen and the heartbeat. Incoming bytes pass
 * through handleFrame, which checks the envelope and the client id before delivering. A refused
 * send, an unanswered ping or an ended transport leads to disconnect(true), which clears the link
 * and plans the next attempt. The steps share m_status, which decides whether a call is a no-op
 * and whether a late callback still counts.
 */
#include "link/web_socket_client.h"

#include "device/json_fields.h"
#include "device/log_work.h"
#include "link/web_socket_transport.h"

#include <QTimer>

namespace bj = boost::json;

QString socketStatusName(SocketStatus status) {
    switch (status) {
    case SocketStatus::disconnected:
        return QStringLiteral("SocketStatus.disconnected");
    case SocketStatus::connecting:
        return QStringLiteral("SocketStatus.connecting");
    case SocketStatus::connected:
        return QStringLiteral("SocketStatus.connected");
    case SocketStatus::disconnecting:
        return QStringLiteral("SocketStatus.disconnecting");
    }
    return {};
}

QString messageTypeValue(MessageType type) {
    switch (type) {
    case MessageType::ping:
        return QStringLiteral("ping");
    case MessageType::auth:
        return QStringLiteral("auth");
    case MessageType::request:
        return QStringLiteral("request");
    }
    return {};
}

WebSocketClient &WebSocketClient::instance() {
    static auto *client = new WebSocketClient; // process-wide, never destroyed under the event loop
    return *client;
}

WebSocketClient::WebSocketClient(QObject *parent) : QObject(parent) {}

WebSocketClient::~WebSocketClient() {
    stopHeartbeat();
    if (m_channel) {
        // Signals are cut before the delete, so nothing the transport emits while going down can
        // run a slot of a client that is itself being destroyed.
        QObject::disconnect(m_channel, nullptr, this, nullptr);
        delete m_channel; // stops its I/O at once
    }
}

void WebSocketClient::log(const QString &text) const {
    if (m_quietLog) return;
    LogWork::instance().writeLog(text, LogErrorType::socketConnect);
}

// An open link keeps its address: the new values are read by the next connect, including one made
// by the reconnect timer.
void WebSocketClient::configure(const QString &host, int port) {
    m_host = host;
    m_port = port;
}

// Attempt 1 gives 1 << 0 = 1, attempt 2 gives 2 + 1 = 3 and attempt 3 gives 4 + 1 = 5, so the
// default unit of 1000 ms waits 1, 3 and 5 seconds.
int WebSocketClient::reconnectDelayUnits(int attempt) {
    if (attempt < 1) return 0;
    int s = 1 << (attempt - 1);
    if (s > 1) s += 1;
    return s;
}

QString WebSocketClient::encodeEnvelope(MessageType type, const bj::value &content,
                                        const std::optional<QString> &clientId) {
    bj::object data;
    data["message"] = content;
    data["clientId"] = json_fields::toValue(clientId);
    bj::object envelope;
    envelope["type"] = messageTypeValue(type).toStdString();
    envelope["data"] = std::move(data);
    return json_fields::serialize(envelope) + QLatin1Char('\n');
}

void WebSocketClient::setStatus(SocketStatus status) {
    if (status == m_status) return;
    // Set before the signal goes out, so a listener that asks for status() sees the new state.
    m_status = status;
    log(QStringLiteral("Socket status updated: ") + socketStatusName(status));
    emit statusChanged(status);
}

// A call while an attempt is running gets done(false) at once and leaves that attempt and its own
// callback alone; a call on an open link gets done(true).
void WebSocketClient::connect(bool autoConnect, std::function<void(bool)> done) {
    if (m_status == SocketStatus::connecting || m_status == SocketStatus::connected) {
        if (done) done(m_status == SocketStatus::connected);
        return;
    }
    setStatus(SocketStatus::connecting);
    if (!m_host || !m_port) {
        log(QStringLiteral("Host and port must be configured first"));
        // Staying in `connecting` would make every later connect a no-op.
        setStatus(SocketStatus::disconnected);
        if (done) done(false);
        return;
    }
    auto *channel = new WebSocketTransport(m_maxFrameBytes, this);
    m_channel = channel;
    // The transport opening, the transport failing and the open timer can each call settle. The
    // first moves the status away from connecting, so the others stop at the check. The serial
    // covers a newer attempt that is already connecting: a callback holding 4 does nothing once
    // the member is 5.
    const quint64 serial = ++m_attemptSerial;
    m_openDone = std::move(done);
    auto settle = [this, serial, autoConnect](bool ok, const QString &error) {
        if (serial != m_attemptSerial || m_status != SocketStatus::connecting) return;
        stopOpenTimer();
        if (ok)
            onOpened(autoConnect);
        else
            onOpenFailed(error, autoConnect);
        finishOpen();
    };
    QObject::connect(channel, &WebSocketTransport::opened, this, [settle] { settle(true, {}); });
    QObject::connect(channel, &WebSocketTransport::openFailed, this,
                     [settle](const QString &error) { settle(false, error); });
    // A peer that accepts the connection and never answers must not hold the attempt open for ever.
    stopOpenTimer();
    m_openTimer = new QTimer(this);
    m_openTimer->setSingleShot(true);
    QObject::connect(m_openTimer, &QTimer::timeout, this, [settle, ms = m_timing.openMs] {
        settle(false, QStringLiteral("the link did not open within %1 ms").arg(ms));
    });
    m_openTimer->start(m_timing.openMs);
    channel->open(*m_host, *m_port);
}

void WebSocketClient::stopOpenTimer() {
    if (!m_openTimer) return;
    m_openTimer->stop();
    // settle can run from this timer's own timeout, so the timer must outlive the call.
    m_openTimer->deleteLater();
    m_openTimer = nullptr;
}

// The transport refuses larger messages before assembling them (and closes the link), so one message
// never costs more memory than the limit.
void WebSocketClient::setMaxFrameBytes(qsizetype bytes) {
    m_maxFrameBytes = bytes;
    if (m_channel) m_channel->setMaxMessageBytes(bytes);
}

void WebSocketClient::finishOpen() {
    if (!m_openDone) return;
    // Moved out before the call, so a callback that starts another connect can store its own
    // without it being cleared here. The result is the status at this moment: a statusChanged
    // listener that has already disconnected again makes it false.
    auto done = std::move(m_openDone);
    m_openDone = nullptr;
    done(m_status == SocketStatus::connected);
}

// A successful open gives the next outage its full number of attempts. listen comes before
// autoConnected so that the answer to whatever a listener sends there has a slot waiting for it.
void WebSocketClient::onOpened(bool autoConnect) {
    m_reconnectAttempts = 0;
    setStatus(SocketStatus::connected);
    listen();
    if (autoConnect) emit autoConnected();
    startHeartbeat();
}

// The status must be back at disconnected before a reconnect is planned, because the reconnect
// timer connects only from that state.
void WebSocketClient::onOpenFailed(const QString &error, bool autoConnect) {
    closeChannel();
    setStatus(SocketStatus::disconnected);
    log(QStringLiteral("Connection error: ") + error);
    if (autoConnect) scheduleReconnect();
}

void WebSocketClient::listen() {
    WebSocketTransport *channel = m_channel;
    if (!channel) return;
    // Drops the opened and openFailed connections of the attempt, leaving just the two made below.
    QObject::disconnect(channel, nullptr, this, nullptr);
    QObject::connect(channel, &WebSocketTransport::messageReceived, this,
                     [this](const QByteArray &bytes, bool) { handleFrame(bytes); });
    QObject::connect(channel, &WebSocketTransport::ended, this, &WebSocketClient::onEnded);
}

void WebSocketClient::onEnded(int closeCode, const QString &error) {
    if (closeCode == WebSocketTransport::closeCodeTooMuchData)
        log(QStringLiteral("Error decoding message: a message above the limit of %1 bytes was refused")
                .arg(m_maxFrameBytes));
    else if (closeCode == WebSocketTransport::closeCodeInvalidText)
        log(QStringLiteral("Error decoding message: a text message was not valid UTF-8"));
    // A peer that closes is the end of the stream, not an error of its own.
    handleError(error.isEmpty() || closeCode == WebSocketTransport::closeCodeInvalidText
                    ? QStringLiteral("socket连接已关闭")
                    : error);
}

void WebSocketClient::handleFrame(const QByteArray &bytes) {
    // The transport has checked the text as UTF-8; JSON allows the white space around it.
    const std::string_view frame(bytes.constData(), size_t(bytes.size()));
    try {
        QString error;
        // A frame reader may take the frame first; without one, or when it returns nothing, the
        // frame is parsed into a tree. Both ways yield an envelope that goes through the same
        // checks.
        std::optional<ReadFrame> read = m_frameReader ? m_frameReader(frame) : std::nullopt;
        std::optional<bj::object> message =
            read ? std::move(read->envelope) : json_fields::parseObject(frame, &error);
        if (!message) {
            log(QStringLiteral("Error decoding message: ") + error);
            return;
        }
        const bj::value *typeValue = message->if_contains("type");
        if (!typeValue || !typeValue->is_string()) throw json_fields::JsonKindError("type: expected text");
        const QString type = json_fields::toQString(typeValue->get_string());
        const bj::object *data = json_fields::object(*message, "data");
        const std::optional<QString> frameClientId =
            data ? json_fields::text(*data, "clientId") : std::nullopt;
        // A frame needs a client id of its own. Until an auth frame has set m_clientId, whichever
        // id it carries passes; after that it must match. With "a1" stored, a frame with "b2" or
        // without data is logged and dropped, even if it is another auth frame.
        if (!frameClientId || (m_clientId && *m_clientId != *frameClientId)) {
            log(QStringLiteral("Invalid clientId: ") + frameClientId.value_or(QStringLiteral("null")));
            return;
        }
        // A pong ends here and reaches no listener.
        if (type == QLatin1String("pong")) {
            onPong();
            return;
        }
        if (type == QLatin1String("auth")) m_clientId = frameClientId;
        if (read && read->deliver)
            read->deliver(*message);
        else
            emit messageReceived(*message);
    } catch (const std::exception &e) {
        // A frame that throws costs only itself: the link stays open and the next frame is read as
        // usual. Exceptions of deliver end here too.
        log(QStringLiteral("Error decoding message: ") + QString::fromUtf8(e.what()));
    }
}

// Listeners get the failure in the envelope of a server message,
// {"type":"socketError","data":{"message":{"message":error}}}. It goes out before disconnect, so
// they hear it while the link still counts as connected, and one that disposes the client there
// prevents the reconnect, since disconnect then returns early.
void WebSocketClient::handleError(const QString &error) {
    log(QStringLiteral("Socket error: ") + error);
    bj::object inner;
    inner["message"] = error.toStdString();
    bj::object data;
    data["message"] = std::move(inner);
    bj::object message;
    message["type"] = "socketError";
    message["data"] = std::move(data);
    emit messageReceived(message);
    disconnect(true);
}

// A message sent while not connected is logged and dropped, and the result is still true. False
// means the transport refused the text; by then the link has been taken down and a reconnect
// considered, so the caller has only its own state to clean up.
bool WebSocketClient::sendJson(MessageType type, const bj::value &content) {
    const QString text = encodeEnvelope(type, content, m_clientId);
    if (m_status != SocketStatus::connected) {
        log(QStringLiteral("Not connected to server"));
        return true;
    }
    if (!m_channel) return true;
    if (!m_channel->sendText(text.toUtf8())) {
        log(QStringLiteral("Error sending message: the link is not open"));
        disconnect(true);
        return false;
    }
    return true;
}

// The first ping leaves one full interval after the start, not at once.
void WebSocketClient::startHeartbeat() {
    stopHeartbeat();
    m_heartbeat = new QTimer(this);
    m_heartbeat->setInterval(m_timing.heartbeatMs);
    QObject::connect(m_heartbeat, &QTimer::timeout, this, &WebSocketClient::heartbeatTick);
    m_heartbeat->start();
}

// Reached from the timeouts of these very timers, through heartbeatTick and through an expired
// answer, hence deleteLater instead of delete.
void WebSocketClient::stopHeartbeat() {
    if (m_heartbeat) {
        m_heartbeat->stop();
        m_heartbeat->deleteLater();
        m_heartbeat = nullptr;
    }
    for (QTimer *timer : std::as_const(m_answerTimers)) {
        timer->stop();
        timer->deleteLater();
    }
    m_answerTimers.clear();
    m_latestAnswer = nullptr;
}

// A tick that finds the link down ends the heartbeat, which covers a link closed by a listener
// while onOpened was still running.
void WebSocketClient::heartbeatTick() {
    if (m_status == SocketStatus::connected)
        sendPing();
    else
        stopHeartbeat();
    emit heartbeatTicked();
}

// Each ping gets its own answer timer, so several can run at once. With the defaults, a ping sent
// at 10 s that gets no answer ends the link at 55 s, while those of 20, 30, 40 and 50 s are also
// waiting. After a failed send the disconnect here finds the status already disconnected and does
// nothing.
void WebSocketClient::sendPing() {
    if (!sendJson(MessageType::ping)) {
        log(QStringLiteral("Error sending heartbeat: the frame could not be sent"));
        disconnect(true);
        return;
    }
    log(QStringLiteral("send ping to server"));
    auto *answer = new QTimer(this);
    answer->setSingleShot(true);
    QObject::connect(answer, &QTimer::timeout, this, [this, answer] {
        // Taken off the list first, because disconnect runs stopHeartbeat over that list.
        m_answerTimers.removeOne(answer);
        if (m_latestAnswer == answer) m_latestAnswer = nullptr;
        answer->deleteLater();
        log(QStringLiteral("client heartbeat timeout, disconnecting"));
        disconnect(true);
    });
    m_answerTimers.append(answer);
    m_latestAnswer = answer;
    answer->start(m_timing.heartbeatAnswerMs);
}

// Example with the defaults: pings at 10 s and 20 s are both open when one pong arrives at 21 s.
// It stops the timer of the second; the first still expires at 55 s and drops the link.
void WebSocketClient::onPong() {
    // Only the latest ping counts as answered. A second pong for it, or a pong after its timer expired,
    // must not stand in for an older ping: that one keeps its timer and may still end the link.
    if (QTimer *latest = m_latestAnswer) {
        m_latestAnswer = nullptr;
        m_answerTimers.removeOne(latest);
        latest->stop();
        latest->deleteLater();
    }
    log(QStringLiteral("Received pong from server"));
}

// The member is cleared and the slots are cut before close, so the end of a link closed on purpose
// does not come back through onEnded as an error. This can run inside one of the channel's own
// signals, so the object is left to delete itself later.
void WebSocketClient::closeChannel() {
    if (!m_channel) return;
    WebSocketTransport *channel = m_channel;
    m_channel = nullptr;
    stopOpenTimer();
    QObject::disconnect(channel, nullptr, this, nullptr);
    // Gone once the closing handshake has ended (it has a time limit of its own).
    QObject::connect(channel, &WebSocketTransport::finished, channel, &QObject::deleteLater);
    channel->close();
}

// Does nothing when the link is already down, and then leaves a planned reconnect in place. The
// client id belongs to one link and is forgotten, so the next auth frame can set a new one. An
// attempt cut short still gets its callback, with false, after the status has settled.
void WebSocketClient::disconnect(bool reconnect) {
    if (m_status == SocketStatus::disconnected || m_status == SocketStatus::disconnecting) return;
    const bool wasConnecting = m_status == SocketStatus::connecting;
    setStatus(SocketStatus::disconnecting);
    stopHeartbeat();
    if (wasConnecting) ++m_attemptSerial; // the abandoned open must not settle later
    closeChannel();
    m_clientId.reset();
    setStatus(SocketStatus::disconnected);
    if (wasConnecting) finishOpen();
    if (reconnect) scheduleReconnect();
}

void WebSocketClient::cancelReconnectTimer() {
    if (!m_reconnectTimer) return;
    m_reconnectTimer->stop();
    m_reconnectTimer->deleteLater();
    m_reconnectTimer = nullptr;
    emit reconnectChanged();
}

bool WebSocketClient::hasPendingReconnect() const {
    return m_reconnectTimer != nullptr;
}

// The count is reset only by a successful open. A lost link whose retries all fail thus waits 1, 3
// and 5 units and then gives up; a later automatic connect that fails gives up at once, because
// the count is still 3.
void WebSocketClient::scheduleReconnect() {
    cancelReconnectTimer();
    if (m_reconnectAttempts < maxReconnectAttempts) {
        ++m_reconnectAttempts;
        log(QStringLiteral("Scheduling reconnect attempt %1/%2")
                .arg(m_reconnectAttempts)
                .arg(maxReconnectAttempts));
        auto *timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, this, [this, timer] {
            timer->deleteLater();
            // A timer that was cancelled or replaced is no longer the member and must not open a
            // link.
            if (m_reconnectTimer != timer) return;
            m_reconnectTimer = nullptr;
            // Connect first, so a listener sees the attempt open rather than a moment without one.
            if (m_status == SocketStatus::disconnected) connect(true);
            emit reconnectChanged();
        });
        m_reconnectTimer = timer;
        timer->start(reconnectDelayUnits(m_reconnectAttempts) * m_timing.reconnectUnitMs);
        emit reconnectChanged();
        return;
    }
    log(QStringLiteral("Max reconnect attempts reached, giving up"));
    emit gaveUp();
}

// disconnect returns early on a link that is already down, so the planned reconnect and the timers
// are cleared separately.
void WebSocketClient::dispose() {
    disconnect(false);
    cancelReconnectTimer();
    stopHeartbeat();
}
