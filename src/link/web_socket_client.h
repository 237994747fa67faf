#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <boost/json.hpp>
#include <functional>
#include <optional>

class QTimer;
class WebSocketTransport;

enum class SocketStatus { disconnected, connecting, connected, disconnecting };
QString socketStatusName(SocketStatus status); // "SocketStatus.connected"

// Outgoing message kinds and their wire texts.
enum class MessageType { ping, auth, request };
QString messageTypeValue(MessageType type);

// The one WebSocket connection to the main cashier: envelope, client-id check, heartbeat with an answer
// limit per ping, and a bounded reconnect schedule. It knows nothing of the messages inside the envelope.
class WebSocketClient : public QObject {
    Q_OBJECT
public:
    // Every duration the client waits for; tests shrink them to milliseconds.
    struct Timing {
        int heartbeatMs = 10000;
        int heartbeatAnswerMs = 45000;
        int reconnectUnitMs = 1000; // attempt n waits (2^(n-1), +1 when above 1) units
        int openMs = 10000;         // an opening not finished by then is a failed attempt
    };
    static constexpr int maxReconnectAttempts = 3;
    static constexpr qsizetype defaultMaxFrameBytes = 64 * 1024 * 1024;

    static WebSocketClient &instance();
    explicit WebSocketClient(QObject *parent = nullptr);
    ~WebSocketClient() override;

    void configure(const QString &host, int port);
    // Opens the connection; `done` (optional) learns whether it is up once the attempt has ended.
    void connect(bool autoConnect = true, std::function<void(bool)> done = {});
    // Builds the envelope and hands it to the connection. False when the frame could not be handed over.
    bool sendJson(MessageType type, const boost::json::value &content = nullptr);
    void disconnect(bool reconnect);
    void dispose();

    SocketStatus status() const { return m_status; }
    std::optional<QString> clientId() const { return m_clientId; }
    QString host() const { return m_host.value_or(QString()); }
    int port() const { return m_port.value_or(0); }
    int reconnectAttempts() const { return m_reconnectAttempts; }
    bool hasPendingReconnect() const;

    void setTiming(const Timing &timing) { m_timing = timing; }
    Timing timing() const { return m_timing; }
    // Larger incoming messages (whole or fragmented) are refused unassembled and the link is closed (logged).
    void setMaxFrameBytes(qsizetype bytes);
    // A frame a protocol read from the bytes itself: the envelope for the client to check, and what takes
    // the frame once the envelope passed (in place of messageReceived), holding what the protocol read.
    struct ReadFrame {
        boost::json::object envelope;
        std::function<void(const boost::json::object &envelope)> deliver;
    };
    // Reads a frame before the document tree does, so a protocol can read its large messages from the bytes;
    // none leaves the frame to the tree and to messageReceived.
    using FrameReader = std::function<std::optional<ReadFrame>(std::string_view frame)>;
    void setFrameReader(FrameReader reader) { m_frameReader = std::move(reader); }
    // The entry of the transport's text frames; public so that a fuzzer can feed it bytes.
    void handleFrame(const QByteArray &bytes);
    // While set, the client writes no log lines: background reconnects log one attempt a minute.
    void setQuietLog(bool quiet) { m_quietLog = quiet; }

    // Reconnect delay of attempt n (from 1); below 1 gives 0.
    static int reconnectDelayUnits(int attempt);
    // The envelope as sent, including the trailing line feed.
    static QString encodeEnvelope(MessageType type, const boost::json::value &content,
                                  const std::optional<QString> &clientId);

signals:
    void statusChanged(SocketStatus status);
    // Decoded incoming messages (and the client's own "socketError" message).
    void messageReceived(const boost::json::object &message);
    // Every tick of the heartbeat timer, whether a ping went out or not.
    void heartbeatTicked();
    // An automatic (re)connect is open: the cashier protocol authenticates it before the first heartbeat.
    void autoConnected();
    // The reconnect attempts are spent; the client stays disconnected until it is connected again.
    void gaveUp();
    // A reconnect was scheduled, fired or cancelled (see hasPendingReconnect and reconnectAttempts).
    void reconnectChanged();

private:
    void setStatus(SocketStatus status);
    void onOpened(bool autoConnect);
    void onOpenFailed(const QString &error, bool autoConnect);
    void listen();
    void onEnded(int closeCode, const QString &error);
    void handleError(const QString &error);
    void startHeartbeat();
    void stopHeartbeat();
    void heartbeatTick();
    void sendPing();
    void onPong();
    void scheduleReconnect();
    void cancelReconnectTimer();
    void closeChannel();
    void finishOpen();
    void stopOpenTimer();
    void log(const QString &text) const;

    Timing m_timing;
    std::optional<QString> m_host;
    std::optional<int> m_port;
    int m_reconnectAttempts = 0;
    std::optional<QString> m_clientId;
    SocketStatus m_status = SocketStatus::disconnected;
    WebSocketTransport *m_channel = nullptr;
    QTimer *m_openTimer = nullptr;
    QTimer *m_heartbeat = nullptr;
    QTimer *m_reconnectTimer = nullptr;
    QList<QTimer *> m_answerTimers;  // one per unanswered ping
    QPointer<QTimer> m_latestAnswer; // the timer of the most recent ping; null once answered or expired
    qsizetype m_maxFrameBytes = defaultMaxFrameBytes;
    std::function<void(bool)> m_openDone;
    FrameReader m_frameReader;
    quint64 m_attemptSerial = 0; // tells stale completions of an earlier open apart
    bool m_quietLog = false;
};
