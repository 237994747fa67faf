#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <optional>
#include <string>
#include <thread>

// One ws:// connection, opened once. Boost.Beast does the WebSocket work on a private I/O thread and
// hands every complete message to the Qt thread as a queued call, so the owner lives on the one event
// loop and never sees a frame. Beast checks a text message's UTF-8 across its frames, so a frame that
// ends inside a character is fine, and an invalid message still fails the link with close code 1007.
//
// Signals arrive on the object's (Qt) thread; after close() or abort() none arrive any more except
// `finished`, which says the I/O thread is done and the object may be deleted.
//
// At most `maxWaitingMessages` received messages wait for the Qt thread: beyond that the I/O thread stops
// reading until the Qt thread has taken one, so a peer that sends faster than the program can apply is
// held back by TCP rather than filling this process's memory.
class WebSocketTransport : public QObject {
    Q_OBJECT
public:
    static constexpr int maxWaitingMessages = 64;
    static constexpr int closeCodeNormal = 1000;
    static constexpr int closeCodeGoingAway = 1001;
    static constexpr int closeCodeAbnormal = 1006; // no close frame: the TCP connection ended
    static constexpr int closeCodeInvalidText = 1007;
    static constexpr int closeCodeTooMuchData = 1009;

    explicit WebSocketTransport(qsizetype maxMessageBytes, QObject *parent = nullptr);
    ~WebSocketTransport() override;

    // Connects and performs the opening handshake; ends in `opened` or `openFailed`.
    void open(const QString &host, int port);
    // Queues one text message, sent as a single frame. False when the link is not open.
    bool sendText(const QByteArray &utf8);
    // Larger incoming messages (whole or in fragments) are refused and the link is closed with 1009.
    void setMaxMessageBytes(qsizetype bytes);
    // Starts the closing handshake (bounded by a short time limit); no further signals but `finished`.
    void close();
    // Drops the connection at once; no further signals but `finished`.
    void abort();

    bool isOpen() const { return m_state == State::open; }
    // Messages read from the peer and not yet handed to the owner (at most maxWaitingMessages).
    int waitingMessages() const { return m_waiting.load(); }

signals:
    void opened();
    void openFailed(const QString &error);
    // A complete message: UTF-8 text (checked) or binary.
    void messageReceived(const QByteArray &bytes, bool text);
    // The open link ended. `error` is empty when the peer closed it (with or without a close frame);
    // `closeCode` is the code of the close frame, or 1006 when none was exchanged.
    void ended(int closeCode, const QString &error);
    void finished();

private:
    using Stream = boost::beast::websocket::stream<boost::beast::tcp_stream>;
    enum class State { idle, opening, open, done };

    // I/O thread side.
    void onResolved(const boost::system::error_code &ec,
                    boost::asio::ip::tcp::resolver::results_type results);
    void onConnected(const boost::system::error_code &ec);
    void onHandshake(const boost::system::error_code &ec);
    void readNext();
    void onRead(const boost::system::error_code &ec);
    void handOver(QByteArray bytes, bool text);
    void resumeReading();
    void writeNext();
    void startClose();
    void failOpen(const QString &error);
    void endLink(int closeCode, const QString &error);
    // Runs `f` on the Qt thread unless the owner has closed the link meanwhile.
    template <typename F> void toQt(F &&f);

    // Qt thread side.
    State m_state = State::idle;

    // Declared before the stream, which holds on to it.
    boost::asio::io_context m_ioc;
    boost::asio::ip::tcp::resolver m_resolver{m_ioc};
    Stream m_ws{m_ioc};
    boost::beast::flat_buffer m_readBuffer;
    std::deque<std::string> m_outgoing; // front is being written
    bool m_closeRequested = false;
    bool m_readPaused = false; // the I/O thread waits for the Qt thread to take a message
    // Keeps the I/O thread running while no read is pending, until the Qt thread wakes the reader.
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> m_pausedRun;
    std::atomic<int> m_waiting{0};
    std::string m_host;
    std::thread m_thread;
};
