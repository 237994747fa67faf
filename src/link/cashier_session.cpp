#include "link/cashier_session.h"

#include "device/json_fields.h"
#include "device/local_repository.h"
#include "device/log_work.h"
#include "kitchen/item_list.h"
#include "link/cashier_messages.h"

#include <QTimer>
#include <QUuid>

namespace bj = boost::json;
namespace jf = json_fields;
using namespace CashierMessages;

namespace {
void logLink(const QString &text, LogErrorType type = LogErrorType::socketConnect) {
    LogWork::instance().writeLog(text, type);
}

QString answerLabel(CashierApi api) {
    switch (api) {
    case CashierApi::pullKdsCardData:
        return QStringLiteral("pullKDSItemList: ");
    case CashierApi::dishStatusTrans:
        return QStringLiteral("optKdsItem:");
    case CashierApi::other:
        break;
    }
    return QStringLiteral("response: ");
}

// What a support engineer needs of a pull answer instead of its megabytes: retCode, line count, the
// frame's size, and which lines could not be read (by itemId, or by position when the line has none).
// `lines` is the count of a list read from the frame's bytes, which the data then no longer holds.
QString pullSummary(const bj::object &data, bool readable, qsizetype lines, std::size_t bytes) {
    const bj::value *retCode = data.if_contains("retCode");
    const bj::value *message = data.if_contains("message");
    const bj::value *items =
        message && message->is_object() ? message->get_object().if_contains("itemList") : nullptr;
    const bj::array *tree = items && items->is_array() ? &items->get_array() : nullptr;
    if (tree) lines = qsizetype(tree->size());
    QString summary = QStringLiteral("retCode %1, %2 line(s), %3 bytes")
                          .arg(retCode ? jf::serialize(*retCode) : QStringLiteral("absent"))
                          .arg(lines)
                          .arg(qulonglong(bytes));
    if (readable || !tree) return summary;
    QStringList unreadable;
    for (std::size_t i = 0; i < tree->size(); ++i) {
        const bj::value &line = (*tree)[i];
        if (ItemList::fromJsonValue(line, nullptr)) continue;
        const bj::value *id = line.is_object() ? line.get_object().if_contains("itemId") : nullptr;
        unreadable << (id && id->is_string() ? jf::toQString(id->get_string())
                                             : QStringLiteral("#%1").arg(i));
    }
    if (!unreadable.isEmpty())
        summary += QStringLiteral("; unreadable line(s): ") + unreadable.join(QStringLiteral(", "));
    return summary;
}
} // namespace

CashierSession &CashierSession::instance() {
    static auto *session = new CashierSession(&WebSocketClient::instance()); // lives for the whole run
    return *session;
}

CashierSession::CashierSession(WebSocketClient *client, QObject *parent)
    : QObject(parent), m_client(client), m_healer(new LinkHealer(this)), m_requestTimer(new QTimer(this)) {
    m_requestTimer->setSingleShot(true);
    QObject::connect(m_client, &WebSocketClient::messageReceived, this,
                     [this](const bj::object &message) { handleMessage(message); });
    m_client->setFrameReader([this](std::string_view frame) { return readFrame(frame); });
    QObject::connect(m_client, &WebSocketClient::autoConnected, this, &CashierSession::onAutoConnected);
    QObject::connect(m_client, &WebSocketClient::gaveUp, this, &CashierSession::onGaveUp);
    QObject::connect(m_healer, &LinkHealer::attemptDue, this, &CashierSession::healAttempt);
}

// An automatic (re)connect authenticates by itself; what was pushed while the link was down is lost, so
// the card list is fetched again.
void CashierSession::onAutoConnected() {
    authenticate([this](const QString &reason) { emit authRefused(reason); }, [this] { pullQuietly(); });
    m_autoAuth = true;
}

// The background reconnects start before the program hears of it: a user who leaves for the sign-in at
// once (disconnect) must find them stopped, not started after.
void CashierSession::onGaveUp() {
    heal(LinkHealer::Mode::backoff);
    emit gaveUp();
}

void CashierSession::heal(LinkHealer::Mode mode) {
    if (m_healer->mode() == mode)
        m_healer->failed();
    else
        m_healer->start(mode);
}

// One background attempt: open the link ourselves (no quick reconnects of the client's own), then
// authenticate as an automatic reconnect does. A good answer stops the healer; a failure arms the next.
void CashierSession::healAttempt(int, bool logged) {
    switch (m_client->status()) {
    case SocketStatus::connected:
        if (m_authenticated) m_healer->stop();
        return; // an authentication is under way; its answer decides
    case SocketStatus::connecting:
    case SocketStatus::disconnecting:
        m_healer->failed();
        return;
    case SocketStatus::disconnected:
        break;
    }
    m_client->setQuietLog(!logged);
    m_client->connect(false, [this](bool up) {
        m_client->setQuietLog(false);
        if (!m_healer->active()) return;
        if (up)
            onAutoConnected();
        else
            m_healer->failed();
    });
}

bool CashierSession::closeLink() {
    m_authenticated = false;
    m_client->dispose();
    return m_client->status() == SocketStatus::disconnected;
}

void CashierSession::connect(const QString &ip, int port, Done done) {
    m_healer->stop();
    m_client->configure(ip, port);
    m_client->connect(false, [this, done = std::move(done)](bool) {
        if (done) done(m_client->status() == SocketStatus::connected);
    });
}

bool CashierSession::disconnect() {
    m_healer->stop();
    if (m_pullGuard.tripped()) {
        m_pullGuard.reset();
        emit pullBlockedChanged();
    } else {
        m_pullGuard.reset();
    }
    return closeLink();
}

bool CashierSession::saveIpAndPort(const QString &ip) {
    return LocalRepository::instance().saveIpAndPort(ip);
}

std::optional<QVariantMap> CashierSession::getIpAndPort() const {
    return LocalRepository::instance().getIpAndPort();
}

QString CashierSession::clientUuid() {
    QString uuid = LocalRepository::instance().getUuid();
    if (uuid.isEmpty()) {
        uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        LocalRepository::instance().saveUuid(uuid);
    }
    return uuid;
}

void CashierSession::authenticate(AuthFailure failure, AuthSuccess success) {
    m_authFailure = std::move(failure);
    m_authSuccess = std::move(success);
    m_autoAuth = false;
    if (!m_client) return;
    const LocalRepository &repository = LocalRepository::instance();
    m_client->sendJson(MessageType::auth,
                       authRequest(repository.getCashierId(), repository.getShopId(), clientUuid()));
}

void CashierSession::pullKdsCardData(bool isRefresh, Done done) {
    // The refresh button's pulls are the cook's own and show their failures; the automatic ones are
    // counted so that a failure that keeps coming back does not loop unseen.
    sendRequest(pullRequest(), isRefresh, std::move(done), !isRefresh && m_authenticated);
}

void CashierSession::pullQuietly(Done done) {
    sendRequest(pullRequest(), false, std::move(done), m_authenticated, true);
}

void CashierSession::dishStatusTrans(const DishStatusTrans &operation, Done done) {
    if (m_waitingOperation) { // one operation at a time, waiting ones included
        if (done) done(false);
        return;
    }
    bj::object content = dishStatusTransRequest(operation, m_userName ? m_userName() : QString());
    if (isQuiet()) {
        // The cook's tap keeps its place: it goes out as soon as the board check has its answer.
        m_waitingOperation = WaitingOperation{std::move(content), std::move(done)};
        emit busyChanged();
        return;
    }
    sendRequest(content, false, std::move(done));
}

void CashierSession::sendWaitingOperation() {
    if (!m_waitingOperation) return;
    WaitingOperation waiting = std::move(*m_waitingOperation);
    m_waitingOperation.reset();
    if (m_pending || m_client->status() != SocketStatus::connected) {
        emit busyChanged();
        if (waiting.done) waiting.done(false);
        return;
    }
    sendRequest(waiting.content, false, std::move(waiting.done));
}

void CashierSession::sendRequest(const bj::object &content, bool refresh, Done done, bool counted,
                                 bool quiet) {
    if (m_pending) {
        if (done) done(false);
        return;
    }
    const quint64 id = m_nextRequest++;
    m_pending = Pending{id, refresh, counted, quiet, std::move(done)};
    m_refreshing = refresh;
    emit busyChanged();
    if (!m_client->sendJson(MessageType::request, content)) {
        // The client has logged the failure and dropped the link; this request ends here.
        finishRequest(id, false);
        if (counted) pullFailed(QStringLiteral("the request could not be sent"));
        return;
    }
    if (!m_pending || m_pending->id != id) return; // already answered while sending
    m_requestTimer->disconnect(this);
    QObject::connect(m_requestTimer, &QTimer::timeout, this, [this, id] { onRequestTimeout(id); });
    m_requestTimer->start(m_requestTimeoutMs);
}

std::optional<CashierSession::Pending> CashierSession::takePending(bool refreshing) {
    std::optional<Pending> pending = std::move(m_pending);
    m_pending.reset();
    m_requestTimer->stop();
    const bool changed = pending || m_refreshing != refreshing;
    m_refreshing = refreshing;
    if (changed) emit busyChanged();
    // After the caller has dealt with the answer (the store holds the checked board), not inside it.
    if (m_waitingOperation) QTimer::singleShot(0, this, &CashierSession::sendWaitingOperation);
    return pending;
}

void CashierSession::finishRequest(quint64 id, bool result) {
    if (!m_pending || m_pending->id != id) return;
    std::optional<Pending> pending = takePending(m_pending->refresh);
    if (pending->done) pending->done(result);
}

void CashierSession::onRequestTimeout(quint64 id) {
    if (!m_pending || m_pending->id != id) return;
    // Not counted as a failure: an answer that is only late still fills the store, and the fresh pull is
    // how a lost one is recovered.
    finishRequest(id, false);
    // Answers may have been lost: fetch the whole list again.
    pullKdsCardData(false);
}

// Every frame passes here first and goes on with its size once the client has checked the envelope. A pull
// answer's list is read from the bytes, without the document tree that would hold its megabytes a second
// time, and handed to handleResponse with the answer.
std::optional<WebSocketClient::ReadFrame> CashierSession::readFrame(std::string_view frame) {
    const std::size_t bytes = frame.size();
    if (std::optional<PulledFrame> pulled = readPulledFrame(frame)) {
        auto deliver = [this, bytes, list = std::move(pulled->cardList)](const bj::object &envelope) mutable {
            handleResponse(envelope.at("data").as_object(), bytes, std::move(list));
        };
        return WebSocketClient::ReadFrame{std::move(pulled->envelope), std::move(deliver)};
    }
    std::optional<bj::object> envelope = jf::parseObject(frame, nullptr);
    if (!envelope) return std::nullopt; // the client reads it again and logs why it cannot
    return WebSocketClient::ReadFrame{
        std::move(*envelope), [this, bytes](const bj::object &message) { handleMessage(message, bytes); }};
}

void CashierSession::handleMessage(const bj::object &message, std::size_t frameBytes) {
    const bj::value *type = message.if_contains("type");
    const bj::value *data = message.if_contains("data");
    static const bj::object noData;
    const bj::object &body = data && data->is_object() ? data->get_object() : noData;
    if (!type || !type->is_string()) return;
    const bj::string_view name = type->get_string();
    if (name == "auth")
        handleAuth(body);
    else if (name == "socketError")
        handleLinkError(body);
    else if (name == "response")
        handleResponse(body, frameBytes);
    else if (name == "mqttResponse")
        handlePush(body);
}

void CashierSession::handleAuth(const bj::object &data) {
    QString error;
    const std::optional<AuthReply> reply = readAuth(data, &error);
    if (!reply) {
        logLink(QStringLiteral("Error handling message: ") + error);
        return;
    }
    if (reply->accepted) {
        auto success = std::move(m_authSuccess);
        m_authSuccess = nullptr;
        m_authFailure = nullptr;
        m_autoAuth = false;
        m_authenticated = true;
        m_healer->stop();
        if (success) success();
        logLink(QStringLiteral("Auth successful. Client ID: ") + reply->clientId);
        emit authenticated();
        return;
    }
    // A refusal of a reconnect's authentication, or a late one on a link that had been good, must not take
    // the kitchen offline for good: the link heals in the background. A sign-in's refusal is the caller's.
    const bool late = m_authenticated && !m_authFailure && !m_authSuccess;
    const bool heals = m_autoAuth || late;
    if (!closeLink()) logLink(QStringLiteral("disconnected error:") + reply->reason, LogErrorType::normal);
    if (heals) heal(m_pullGuard.tripped() ? LinkHealer::Mode::slow : LinkHealer::Mode::backoff);
    auto failure = std::move(m_authFailure);
    m_authFailure = nullptr;
    m_authSuccess = nullptr;
    m_autoAuth = false;
    if (failure) failure(reply->reason);
    if (late) emit authRefused(reply->reason);
    logLink(QStringLiteral("Auth failed. Client ID: ") + reply->clientId);
}

void CashierSession::handleLinkError(const bj::object &data) {
    QString error;
    const std::optional<QString> text = readLinkError(data, &error);
    if (!text) {
        logLink(QStringLiteral("Error handling message: ") + error);
        return;
    }
    m_authenticated = false;
    std::optional<Pending> pending = takePending(m_pending && m_pending->refresh);
    if (pending && pending->done) pending->done(false);
    emit linkLost(*text);
    logLink(QStringLiteral("socket error:") + *text, LogErrorType::kdsData);
    // The transport's words for one close vary with timing (a close racing a write reads "not
    // connected"): every close is the same failure.
    if (pending && pending->counted)
        pullFailed(QStringLiteral("the link closed"), QStringLiteral(": ") + *text);
}

void CashierSession::handleResponse(const bj::object &data, std::size_t frameBytes,
                                    std::optional<KdsCardItemList> pulled) {
    // The answer ends its request before anything else is read: an answer that cannot be read must not
    // leave the session busy, refusing every dish operation, until the request expires and pulls again.
    const CashierApi api = answeredApi(data);
    std::optional<Pending> pending =
        takePending(m_pending ? m_pending->refresh : api == CashierApi::pullKdsCardData);

    QString error;
    const qsizetype pulledLines = pulled && pulled->itemList() ? pulled->itemList()->size() : 0;
    const std::optional<CashierAnswer> answer =
        pulled ? pulledAnswer(data, std::move(*pulled)) : readAnswer(data, &error);
    if (answer) emit answered(*answer);
    logAnswer(api, data, answer.has_value(), error, pulledLines, frameBytes);
    if (pending && pending->done) pending->done(answer.has_value());
    if (!pending || api != CashierApi::pullKdsCardData) return;
    if (answer && answer->succeeded)
        pullSucceeded();
    else if (pending->counted)
        pullFailed(answer ? QStringLiteral("the cashier refused it: ") + answer->retMsg
                          : QStringLiteral("unreadable answer: ") + error);
}

void CashierSession::pullFailed(const QString &cause, const QString &detail) {
    const bool wasBlocked = m_pullGuard.tripped();
    if (!m_pullGuard.failed(cause)) return;
    if (!wasBlocked) {
        logLink(
            QStringLiteral("The card list could not be read %1 times in a row (%2); reconnecting stopped, "
                           "retrying every %3 s")
                .arg(PullFailureGuard::limit)
                .arg(cause + detail)
                .arg(QString::number(m_healer->slowIntervalMs() / 1000.0)));
        emit pullBlockedChanged();
    }
    // Reconnecting at once would only meet the same failure again.
    closeLink();
    m_healer->start(LinkHealer::Mode::slow);
}

void CashierSession::pullSucceeded() {
    if (!m_pullGuard.succeeded()) return;
    logLink(QStringLiteral("The card list can be read again"));
    emit pullBlockedChanged();
}

// The one place where answers reach the log: every answer to the two requests, and every unreadable one.
void CashierSession::logAnswer(CashierApi api, const bj::object &data, bool readable, const QString &error,
                               qsizetype lines, std::size_t frameBytes) {
    if (readable && api == CashierApi::other) return;
    logLink(answerLabel(api) + (api == CashierApi::pullKdsCardData
                                    ? pullSummary(data, readable, lines, frameBytes)
                                    : jf::serialize(data)),
            LogErrorType::kdsData);
    if (!readable)
        logLink(QStringLiteral("unreadable answer, nothing applied: ") + error, LogErrorType::kdsData);
}

void CashierSession::handlePush(const bj::object &data) {
    QString error;
    const std::optional<PushReply> reply = readPush(data, &error);
    if (reply && reply->push) emit pushed(*reply->push);
    // Every push is logged, the unreadable ones before the reason.
    logLink(QStringLiteral("mqttResponse:") + jf::serialize(data), LogErrorType::kdsData);
    if (!reply) logLink(QStringLiteral("unreadable push, nothing applied: ") + error, LogErrorType::kdsData);
}
