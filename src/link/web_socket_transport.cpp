#include "link/web_socket_transport.h"

#include <QMetaObject>
#include <boost/asio/connect.hpp>
#include <boost/asio/error.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/websocket/error.hpp>
#include <chrono>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {
// A closing handshake that the peer does not finish within this time is cut short.
constexpr std::chrono::seconds closeHandshakeLimit{5};
} // namespace

WebSocketTransport::WebSocketTransport(qsizetype maxMessageBytes, QObject *parent) : QObject(parent) {
    m_ws.read_message_max(std::uint64_t(maxMessageBytes));
}

// Stops the context without waiting for pending handlers, then joins, so that the thread is gone
// before the stream and queue it uses are destroyed.
WebSocketTransport::~WebSocketTransport() {
    m_ioc.stop();
    if (m_thread.joinable()) m_thread.join();
}

template <typename F> void WebSocketTransport::toQt(F &&f) {
    QMetaObject::invokeMethod(
        this,
        [this, f = std::forward<F>(f)]() mutable {
            // Checked when the queued call runs, not when it is queued, so a close() made in
            // between still silences the signal.
            if (m_state == State::done) return;
            f();
        },
        Qt::QueuedConnection);
}

void WebSocketTransport::open(const QString &host, int port) {
    if (m_state != State::idle) return;
    m_state = State::opening;
    m_host = host.toStdString() + ':' + std::to_string(port);
    // Posted before the thread starts, because run() returns at once when it finds no work.
    asio::post(m_ioc, [this, host = host.toStdString(), port] {
        m_resolver.async_resolve(
            host, std::to_string(port), tcp::resolver::numeric_service,
            [this](const boost::system::error_code &ec, tcp::resolver::results_type results) {
                onResolved(ec, std::move(results));
            });
    });
    m_thread = std::thread([this] {
        m_ioc.run();
        QMetaObject::invokeMethod(
            this, [this] { emit finished(); }, Qt::QueuedConnection);
    });
}

void WebSocketTransport::onResolved(const boost::system::error_code &ec,
                                    tcp::resolver::results_type results) {
    if (ec) return failOpen(QString::fromStdString(ec.message()));
    beast::get_lowest_layer(m_ws).async_connect(results,
                                                [this](const boost::system::error_code &connectError,
                                                       const tcp::endpoint &) { onConnected(connectError); });
}

void WebSocketTransport::onConnected(const boost::system::error_code &ec) {
    if (ec) return failOpen(QString::fromStdString(ec.message()));
    boost::system::error_code ignored;
    // Requests and pings are small; they should not wait for the peer's acknowledgement.
    beast::get_lowest_layer(m_ws).socket().set_option(tcp::no_delay(true), ignored);
    // The owner bounds the whole opening; the stream bounds only what follows (see onHandshake).
    m_ws.set_option(websocket::stream_base::timeout{websocket::stream_base::none(),
                                                    websocket::stream_base::none(), false});
    // Each outgoing message is one frame, as the cashier has always received it.
    m_ws.auto_fragment(false);
    m_ws.async_handshake(m_host, "/", [this](const boost::system::error_code &e) { onHandshake(e); });
}

void WebSocketTransport::onHandshake(const boost::system::error_code &ec) {
    if (ec) return failOpen(QString::fromStdString(ec.message()));
    m_ws.set_option(
        websocket::stream_base::timeout{closeHandshakeLimit, websocket::stream_base::none(), false});
    // Queued before the first read starts, so `opened` reaches the owner ahead of any message, and
    // the state is already open when a slot calls sendText().
    toQt([this] {
        m_state = State::open;
        emit opened();
    });
    readNext();
}

void WebSocketTransport::failOpen(const QString &error) {
    toQt([this, error] {
        m_state = State::done;
        emit openFailed(error);
    });
}

void WebSocketTransport::readNext() {
    m_ws.async_read(m_readBuffer, [this](const boost::system::error_code &ec, std::size_t) { onRead(ec); });
}

void WebSocketTransport::onRead(const boost::system::error_code &ec) {
    if (!ec) {
        const auto data = m_readBuffer.data();
        QByteArray bytes(static_cast<const char *>(data.data()), qsizetype(data.size()));
        m_readBuffer.consume(m_readBuffer.size());
        // Do not keep a large message's buffer between messages.
        if (m_readBuffer.capacity() > 1024 * 1024) m_readBuffer.shrink_to_fit();
        // Counted before the hand-over, so that the Qt thread never takes one that is not counted yet.
        const bool full = m_waiting.fetch_add(1) + 1 >= maxWaitingMessages;
        handOver(std::move(bytes), m_ws.got_text());
        // With 63 messages waiting, fetch_add returns 63 and 63 + 1 reaches the limit of 64: this
        // message is still handed over, but no further read starts. The guard stands in for the
        // missing read, without which run() could return.
        if (full) {
            m_readPaused = true;
            m_pausedRun.emplace(m_ioc.get_executor());
            return;
        }
        readNext();
        return;
    }
    if (ec == asio::error::operation_aborted) return; // the owner ended the link
    if (ec == websocket::error::closed) return endLink(m_ws.reason().code, {});
    if (ec == websocket::error::message_too_big) return endLink(closeCodeTooMuchData, {});
    if (ec == websocket::error::bad_frame_payload)
        return endLink(closeCodeInvalidText, QStringLiteral("invalid message payload (close code 1007)"));
    // A peer that drops TCP without a close frame counts as an ordinary end, with code 1006 and an
    // empty error, unlike the failures below.
    if (ec == asio::error::eof || ec == asio::error::connection_reset || ec == asio::error::broken_pipe)
        return endLink(closeCodeAbnormal, {});
    endLink(closeCodeAbnormal, QString::fromStdString(ec.message()));
}

// Does not use toQt(), because the count must fall and a paused reader must wake even when the
// message itself is dropped after close(). With 64 waiting, fetch_sub returns 64 and the wake-up
// is posted; a return of 63 posts nothing.
void WebSocketTransport::handOver(QByteArray bytes, bool text) {
    QMetaObject::invokeMethod(
        this,
        [this, bytes = std::move(bytes), text] {
            // The one that frees the last place wakes the reader (after it has paused, see onRead).
            if (m_waiting.fetch_sub(1) == maxWaitingMessages) asio::post(m_ioc, [this] { resumeReading(); });
            if (m_state != State::done) emit messageReceived(bytes, text);
        },
        Qt::QueuedConnection);
}

void WebSocketTransport::resumeReading() {
    if (!m_readPaused) return;
    m_readPaused = false;
    m_pausedRun.reset();
    // A closing handshake reads the peer's remaining frames itself.
    if (!m_closeRequested) readNext();
}

// A failing read and a failing write may both end up here; the first call to run sets done and
// toQt() drops the second.
void WebSocketTransport::endLink(int closeCode, const QString &error) {
    toQt([this, closeCode, error] {
        m_state = State::done;
        emit ended(closeCode, error);
    });
}

bool WebSocketTransport::sendText(const QByteArray &utf8) {
    if (m_state != State::open) return false;
    asio::post(m_ioc, [this, text = utf8.toStdString()]() mutable {
        if (m_closeRequested) return;
        m_outgoing.push_back(std::move(text));
        // The front stays in the queue while it is written, so a size of 1 means no write is
        // running; at 2 or more, the running write's completion sends the next.
        if (m_outgoing.size() == 1) writeNext();
    });
    return true;
}

void WebSocketTransport::writeNext() {
    m_ws.text(true);
    // The buffer refers to the string inside the deque, which push_back leaves in place, so
    // messages may be added during the write.
    m_ws.async_write(asio::buffer(m_outgoing.front()),
                     [this](const boost::system::error_code &ec, std::size_t) {
                         if (ec) {
                             m_outgoing.clear();
                             if (ec != asio::error::operation_aborted)
                                 endLink(closeCodeAbnormal, QString::fromStdString(ec.message()));
                             return;
                         }
                         m_outgoing.pop_front();
                         if (!m_outgoing.empty())
                             writeNext();
                         else if (m_closeRequested)
                             startClose();
                     });
}

void WebSocketTransport::setMaxMessageBytes(qsizetype bytes) {
    asio::post(m_ioc, [this, bytes] { m_ws.read_message_max(std::uint64_t(bytes)); });
}

// Marks the link done first, so that signals still queued are dropped. Without a thread nothing
// else would report `finished`, so it is queued here; a link not yet open has no closing handshake
// to do and is aborted.
void WebSocketTransport::close() {
    const bool wasOpen = m_state == State::open;
    m_state = State::done;
    if (!m_thread.joinable()) {
        QMetaObject::invokeMethod(
            this, [this] { emit finished(); }, Qt::QueuedConnection);
        return;
    }
    if (!wasOpen) return abort();
    asio::post(m_ioc, [this] {
        // Messages already handed over go out first; the stream takes one write or close at a time.
        m_closeRequested = true;
        m_pausedRun.reset();
        if (m_outgoing.empty()) startClose();
    });
}

void WebSocketTransport::startClose() {
    // The socket is closed whatever the outcome, so that no operation on it keeps run() from
    // returning.
    m_ws.async_close(websocket::close_code::normal,
                     [this](const boost::system::error_code &) { beast::get_lowest_layer(m_ws).close(); });
}

void WebSocketTransport::abort() {
    m_state = State::done;
    if (!m_thread.joinable()) {
        QMetaObject::invokeMethod(
            this, [this] { emit finished(); }, Qt::QueuedConnection);
        return;
    }
    // Covers the different stages: cancel() ends a lookup, close() ends a pending connect, read or
    // write, and dropping the guard releases a paused reader's hold on run().
    asio::post(m_ioc, [this] {
        m_resolver.cancel();
        m_pausedRun.reset();
        beast::get_lowest_layer(m_ws).close();
    });
}
