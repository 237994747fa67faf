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
// The answer's size as JSON text, counted without building the text (a pull answer runs to megabytes).
std::size_t jsonBytes(const bj::object &data) {
    bj::serializer serializer;
    serializer.reset(&data);
    char chunk[16384];
    std::size_t bytes = 0;
    while (!serializer.done())
        bytes += serializer.read(chunk, sizeof chunk).size();
    return bytes;
}

// What a support engineer needs of a pull answer instead of its megabytes: retCode, line count, size,
// and which lines could not be read (by itemId, or by position when the line has none).
QString pullSummary(const bj::object &data, bool readable) {
    const bj::value *retCode = data.if_contains("retCode");
    const bj::value *message = data.if_contains("message");
    const bj::value *items =
        message && message->is_object() ? message->get_object().if_contains("itemList") : nullptr;
    const bj::array *lines = items && items->is_array() ? &items->get_array() : nullptr;
    QString summary = QStringLiteral("retCode %1, %2 line(s), %3 bytes")
                          .arg(retCode ? jf::serialize(*retCode) : QStringLiteral("absent"))
                          .arg(lines ? qsizetype(lines->size()) : 0)
                          .arg(qulonglong(jsonBytes(data)));
    if (readable || !lines) return summary;
    QStringList unreadable;
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const bj::value &line = (*lines)[i];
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
    : QObject(parent), m_client(client), m_requestTimer(new QTimer(this)) {
    m_requestTimer->setSingleShot(true);
    QObject::connect(m_client, &WebSocketClient::messageReceived, this, &CashierSession::handleMessage);
    QObject::connect(m_client, &WebSocketClient::autoConnected, this, &CashierSession::onAutoConnected);
    QObject::connect(m_client, &WebSocketClient::gaveUp, this, &CashierSession::gaveUp);
}

// An automatic (re)connect authenticates by itself; what was pushed while the link was down is lost, so
// the card list is fetched again.
void CashierSession::onAutoConnected() {
    authenticate([this](const QString &reason) { emit authRefused(reason); },
                 [this] { pullKdsCardData(false); });
}

void CashierSession::connect(const QString &ip, int port, Done done) {
    m_client->configure(ip, port);
    m_client->connect(false, [this, done = std::move(done)](bool) {
        if (done) done(m_client->status() == SocketStatus::connected);
    });
}

bool CashierSession::disconnect() {
    m_client->dispose();
    return m_client->status() == SocketStatus::disconnected;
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
    if (!m_client) return;
    const LocalRepository &repository = LocalRepository::instance();
    m_client->sendJson(MessageType::auth,
                       authRequest(repository.getCashierId(), repository.getShopId(), clientUuid()));
}

void CashierSession::pullKdsCardData(bool isRefresh, Done done) {
    sendRequest(pullRequest(), isRefresh, std::move(done));
}

void CashierSession::dishStatusTrans(const DishStatusTrans &operation, Done done) {
    sendRequest(dishStatusTransRequest(operation, m_userName ? m_userName() : QString()), false,
                std::move(done));
}

void CashierSession::sendRequest(const bj::object &content, bool refresh, Done done) {
    if (m_pending) {
        if (done) done(false);
        return;
    }
    const quint64 id = m_nextRequest++;
    m_pending = Pending{id, refresh, std::move(done)};
    m_refreshing = refresh;
    emit busyChanged();
    if (!m_client->sendJson(MessageType::request, content)) {
        // The client has logged the failure and dropped the link; this request ends here.
        finishRequest(id, false);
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
    return pending;
}

void CashierSession::finishRequest(quint64 id, bool result) {
    if (!m_pending || m_pending->id != id) return;
    std::optional<Pending> pending = takePending(m_pending->refresh);
    if (pending->done) pending->done(result);
}

void CashierSession::onRequestTimeout(quint64 id) {
    if (!m_pending || m_pending->id != id) return;
    finishRequest(id, false);
    // Answers may have been lost: fetch the whole list again.
    pullKdsCardData(false);
}

void CashierSession::handleMessage(const bj::object &message) {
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
        handleResponse(body);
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
        if (success) success();
        logLink(QStringLiteral("Auth successful. Client ID: ") + reply->clientId);
        return;
    }
    if (!disconnect()) logLink(QStringLiteral("disconnected error:") + reply->reason, LogErrorType::normal);
    auto failure = std::move(m_authFailure);
    m_authFailure = nullptr;
    m_authSuccess = nullptr;
    if (failure) failure(reply->reason);
    logLink(QStringLiteral("Auth failed. Client ID: ") + reply->clientId);
}

void CashierSession::handleLinkError(const bj::object &data) {
    QString error;
    const std::optional<QString> text = readLinkError(data, &error);
    if (!text) {
        logLink(QStringLiteral("Error handling message: ") + error);
        return;
    }
    std::optional<Pending> pending = takePending(m_pending && m_pending->refresh);
    if (pending && pending->done) pending->done(false);
    emit linkLost(*text);
    logLink(QStringLiteral("socket error:") + *text, LogErrorType::kdsData);
}

void CashierSession::handleResponse(const bj::object &data) {
    // The answer ends its request before anything else is read: an answer that cannot be read must not
    // leave the session busy, refusing every dish operation, until the request expires and pulls again.
    const CashierApi api = answeredApi(data);
    std::optional<Pending> pending =
        takePending(m_pending ? m_pending->refresh : api == CashierApi::pullKdsCardData);

    QString error;
    const std::optional<CashierAnswer> answer = readAnswer(data, &error);
    if (answer) emit answered(*answer);
    logAnswer(api, data, answer.has_value(), error);
    if (pending && pending->done) pending->done(answer.has_value());
}

// The one place where answers reach the log: every answer to the two requests, and every unreadable one.
void CashierSession::logAnswer(CashierApi api, const bj::object &data, bool readable, const QString &error) {
    if (readable && api == CashierApi::other) return;
    logLink(answerLabel(api) +
                (api == CashierApi::pullKdsCardData ? pullSummary(data, readable) : jf::serialize(data)),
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
