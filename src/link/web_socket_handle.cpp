/*
 * Turns the link's decoded messages into card store updates, card events, toasts and voice
 * prompts, and sends authentication and requests the other way. Requests go out one at a time:
 * sendRequest records the pending one and starts its timer, and an answer, a link error, a refused
 * send or the timeout ends it. handleMessage routes incoming messages by type, and the answer and
 * push handlers read a message completely before they touch the environment. The environment may
 * be null; answers then still end their request, but nothing is stored.
 */
#include "link/web_socket_handle.h"

#include "device/json_fields.h"
#include "device/local_repository.h"
#include "device/log_work.h"
#include "device/ui_seams.h"
#include "device/voice_play_handle.h"
#include "link/cashier_link_environment.h"

#include <QSet>
#include <QTimer>
#include <QUuid>

namespace bj = boost::json;
namespace jf = json_fields;

namespace {
void logLink(const QString &text, LogErrorType type = LogErrorType::socketConnect) {
    LogWork::instance().writeLog(text, type);
}

// The answered items of an operation, checked before anything is applied: objects whose itemId is
// text and whose optNum is a number (either may be absent).
struct AnsweredItem {
    QString itemId;
    double optNum = 0;
};
// Throws at the first element that is not an object, so the caller gets the whole list or none of
// it; a missing array gives an empty list. [{"itemId":"a","optNum":2},{"itemId":"b"}] becomes (a,
// 2) and (b, 0).
QList<AnsweredItem> readAnsweredItems(const bj::array *items) {
    QList<AnsweredItem> out;
    if (!items) return out;
    for (const bj::value &v : *items) {
        if (!v.is_object()) throw jf::JsonKindError("optKdsItemDTOList: expected objects");
        const bj::object &o = v.get_object();
        out.append({jf::text(o, "itemId").value_or(QString()), jf::real(o, "optNum").value_or(0)});
    }
    return out;
}
} // namespace

WebSocketHandle &WebSocketHandle::instance() {
    // The composition root gives it its environment (the card store, the event bus and the cells).
    static auto *handle = new WebSocketHandle(&WebSocketClient::instance(), nullptr);
    return *handle;
}

WebSocketHandle::WebSocketHandle(WebSocketClient *client, CashierLinkEnvironment *environment,
                                 QObject *parent)
    : QObject(parent), m_client(client), m_environment(environment), m_requestTimer(new QTimer(this)) {
    m_requestTimer->setSingleShot(true);
    QObject::connect(m_client, &WebSocketClient::messageReceived, this, &WebSocketHandle::handleMessage);
    QObject::connect(m_client, &WebSocketClient::timeoutLevelRefreshDue, this, [this] {
        if (m_environment) m_environment->fireTimeoutLevelRefresh();
    });
    QObject::connect(m_client, &WebSocketClient::autoConnectAuthenticated, this,
                     [this] { pullKdsCardData(false); });
    m_client->setAuthenticator(
        [this](WebSocketClient::AuthFailure failure, WebSocketClient::AuthSuccess success) {
            authenticate(std::move(failure), std::move(success));
        });
}

void WebSocketHandle::progress(bool busy, bool refresh) {
    if (m_progress) m_progress(busy, refresh);
}

// With autoConnect false, a first open that fails is not retried, while a link that opened and was
// lost later is. If the client is already connecting, done gets false at once; if it is already
// connected, the new address waits for the next connect.
void WebSocketHandle::connect(const QString &ip, int port, Done done) {
    m_client->configure(ip, port);
    m_client->connect(false, [this, done = std::move(done)](bool) {
        if (done) done(m_client->status() == SocketStatus::connected);
    });
}

// Going through dispose also cancels a planned reconnect, so the link stays down until someone
// connects again.
bool WebSocketHandle::disconnect() {
    m_client->dispose();
    return m_client->status() == SocketStatus::disconnected;
}

bool WebSocketHandle::saveIpAndPort(const QString &ip) {
    return LocalRepository::instance().saveIpAndPort(ip);
}

std::optional<QVariantMap> WebSocketHandle::getIpAndPort() const {
    return LocalRepository::instance().getIpAndPort();
}

// Created on first use and saved, so later authentications present the same id.
QString WebSocketHandle::clientUuid() {
    QString uuid = LocalRepository::instance().getUuid();
    if (uuid.isEmpty()) {
        uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        LocalRepository::instance().saveUuid(uuid);
    }
    return uuid;
}

// The callbacks are kept until handleAuth sees the answer, and stored before the message leaves. A
// second call replaces them, and the earlier pair is then not called.
void WebSocketHandle::authenticate(WebSocketClient::AuthFailure failure,
                                   WebSocketClient::AuthSuccess success) {
    m_authFailure = std::move(failure);
    m_authSuccess = std::move(success);
    if (!m_client) return;
    bj::object message;
    message["cashierId"] = LocalRepository::instance().getCashierId().toStdString();
    message["shopId"] = LocalRepository::instance().getShopId().toStdString();
    message["uuid"] = clientUuid().toStdString();
    m_client->sendJson(MessageType::auth, message);
}

void WebSocketHandle::pullKdsCardData(bool isRefresh, Done done) {
    bj::object content;
    content["api"] = pullApi.toStdString();
    sendRequest(content, isRefresh, std::move(done));
}

// Sends the operation only; no card changes here. The store is updated when the answer arrives, in
// handleOptAnswer. Without an environment the user name goes out as an empty text.
void WebSocketHandle::dishStatusTrans(const bj::array &items, KdsDishStatusTransType operation, Done done) {
    bj::object inner;
    inner["optType"] = value(operation).toStdString();
    inner["optKdsItemDTOList"] = items;
    inner["optKdsUser"] = (m_environment ? m_environment->signedInUserName() : QString()).toStdString();
    bj::object content;
    content["api"] = optApi.toStdString();
    content["message"] = std::move(inner);
    sendRequest(content, false, std::move(done));
}

void WebSocketHandle::sendRequest(const bj::object &content, bool cardDataSourceRefresh, Done done) {
    // A second request is refused, not queued: its caller gets false and nothing is sent.
    if (m_busy) {
        if (done) done(false);
        return;
    }
    m_busy = true;
    progress(true, cardDataSourceRefresh);
    // The number ties timeouts and failures to their own request. If request 7 has ended and 8 is
    // pending, a late finishRequest(7) changes nothing.
    const quint64 id = m_nextRequest++;
    // Recorded before sending, because the request may already be ended while sendJson runs; the
    // checks below look for that.
    m_pending = Pending{id, cardDataSourceRefresh, std::move(done)};
    if (!m_client->sendJson(MessageType::request, content)) {
        // The client has logged the failure and dropped the link; this request ends here.
        if (m_pending && m_pending->id == id) finishRequest(id, false);
        return;
    }
    if (!m_pending || m_pending->id != id) return; // already answered while sending
    // One timer serves all requests in turn. Without this, the slots of earlier requests would
    // pile up on it and each timeout would run them all.
    m_requestTimer->disconnect(this);
    QObject::connect(m_requestTimer, &QTimer::timeout, this, [this, id] { onRequestTimeout(id); });
    m_requestTimer->start(m_requestTimeoutMs);
}

// Ends the pending request `id`: the busy flag clears, the listener learns it, the caller gets `result`.
void WebSocketHandle::finishRequest(quint64 id, bool result) {
    if (!m_pending || m_pending->id != id) return;
    // Taken out and cleared before the callbacks run, so that done can send the next request: by
    // then the handle is no longer busy and the new pending entry is not overwritten.
    Pending pending = std::move(*m_pending);
    m_pending.reset();
    m_requestTimer->stop();
    m_busy = false;
    progress(false, pending.refresh);
    if (pending.done) pending.done(result);
}

void WebSocketHandle::completePending(bool result) {
    if (m_pending) finishRequest(m_pending->id, result);
}

void WebSocketHandle::onRequestTimeout(quint64 id) {
    if (!m_pending || m_pending->id != id) return;
    // The caller hears false before the pull starts. If its callback sends a request of its own,
    // the pull finds the handle busy and is not sent.
    finishRequest(id, false);
    // Answers may have been lost: fetch the whole list again.
    pullKdsCardData(false);
}

void WebSocketHandle::handleMessage(const bj::object &message) {
    try {
        const QString type = jf::text(message, "type").value_or(QString());
        // Stands in for missing data, so the handlers can look up fields and find them absent. A
        // message of an unlisted type falls through without effect.
        static const bj::object noData;
        const bj::object *dataPtr = jf::object(message, "data");
        const bj::object &data = dataPtr ? *dataPtr : noData;
        if (type == QLatin1String("auth"))
            handleAuth(data);
        else if (type == QLatin1String("socketError"))
            handleSocketError(data);
        else if (type == QLatin1String("response"))
            handleResponse(data);
        else if (type == QLatin1String("mqttResponse"))
            handlePush(data);
    } catch (const std::exception &e) {
        logLink(QStringLiteral("Error handling message: ") + QString::fromUtf8(e.what()));
    }
}

// Only the status "00" is success; a missing status or message counts as a refusal. Both callbacks
// are dropped either way, so one answer calls one of them, once.
void WebSocketHandle::handleAuth(const bj::object &data) {
    const bj::object *message = jf::object(data, "message");
    const std::optional<QString> status = message ? jf::text(*message, "status") : std::nullopt;
    const std::optional<QString> reason = message ? jf::text(*message, "message") : std::nullopt;
    const QString clientId = jf::text(data, "clientId").value_or(QString());
    if (status == QStringLiteral("00")) {
        // Moved out and cleared before the call, so a callback that authenticates again keeps the
        // callbacks it stores.
        auto success = std::move(m_authSuccess);
        m_authSuccess = nullptr;
        m_authFailure = nullptr;
        if (success) success();
        logLink(QStringLiteral("Auth successful. Client ID: ") + clientId);
        return;
    }
    // A refused link is closed for good, without a reconnect, before the failure callback runs, so
    // the callback can connect anew from a clean state.
    if (!disconnect())
        logLink(QStringLiteral("disconnected error:") + reason.value_or(QString()), LogErrorType::normal);
    auto failure = std::move(m_authFailure);
    m_authFailure = nullptr;
    m_authSuccess = nullptr;
    if (failure) failure(reason.value_or(QString()));
    logLink(QStringLiteral("Auth failed. Client ID: ") + clientId);
}

// The client makes this message itself in handleError, so the text lies two levels down, in
// data.message.message. The pending request gets false, since its answer can no longer come over
// this link.
void WebSocketHandle::handleSocketError(const bj::object &data) {
    const bj::object *message = jf::object(data, "message");
    const QString text = message ? jf::text(*message, "message").value_or(QString()) : QString();
    m_busy = false;
    progress(false, false);
    m_requestTimer->stop();
    completePending(false);
    ToastUtils::showToastCenter(text);
    logLink(QStringLiteral("socket error:") + text, LogErrorType::kdsData);
}

void WebSocketHandle::handleResponse(const bj::object &data) {
    // The answer ends its request before anything else is read: an answer that cannot be read must not
    // leave the display busy, refusing every dish operation, until the request expires and pulls again.
    const bj::value *apiValue = data.if_contains("api");
    // Read leniently on purpose: an api of the wrong kind becomes an empty text here instead of
    // throwing, so the request below still ends. applyResponse then reads it strictly and rejects
    // the answer.
    const QString api = apiValue && apiValue->is_string() ? jf::toQString(apiValue->get_string()) : QString();
    m_busy = false;
    m_requestTimer->stop();
    // Moving from an optional leaves it engaged, so the reset is what marks that no request is
    // pending. A request sent by a listener while the answer is applied gets its own entry and is
    // not mixed up with this one.
    std::optional<Pending> pending = std::move(m_pending);
    m_pending.reset();
    progress(false, api == pullApi);

    QString error;
    const bool readable = applyResponse(data, api, &error);
    if (!readable) {
        const QString label = api == pullApi  ? QStringLiteral("pullKDSItemList: ")
                              : api == optApi ? QStringLiteral("optKdsItem:")
                                              : QStringLiteral("response: ");
        logLink(label + jf::serialize(data), LogErrorType::kdsData);
        logLink(QStringLiteral("unreadable answer, nothing applied: ") + error, LogErrorType::kdsData);
    }
    if (pending) {
        progress(false, pending->refresh);
        // The result tells that the answer could be read, not that the cashier accepted the
        // request: a pull answered with a retCode of "01" shows its toast and still gives true.
        if (pending->done) pending->done(readable);
    }
}

// Reads the whole answer first (a field of the wrong kind drops it whole), then applies it.
bool WebSocketHandle::applyResponse(const bj::object &data, const QString &api, QString *error) {
    std::optional<KdsCardItemList> cardList;
    std::optional<QString> retCode;
    QString retMsg;
    try {
        // The value is not used; the read is there to throw when api is present but not text.
        if (data.contains("api")) jf::text(data, "api");
        retCode = jf::text(data, "retCode");
        retMsg = jf::text(data, "retMsg").value_or(QString());
        // A successful pull without a message object is still readable: cardList stays empty and
        // the stored cards are left as they are. A message that fromJson rejects makes the whole
        // answer unreadable.
        if (api == pullApi && retCode == QStringLiteral("00")) {
            const bj::value *message = data.if_contains("message");
            if (message && message->is_object()) {
                cardList = KdsCardItemList::fromJson(message->get_object(), error);
                if (!cardList) return false;
            }
        }
        // A trial run whose results are dropped. handleOptAnswer reads the same fields again, so a
        // bad item has to throw here, before the store has changed.
        if (api == optApi) {
            readAnsweredItems(jf::array(data, "optKdsItemDTOList"));
            jf::text(data, "optType");
        }
    } catch (const std::exception &e) {
        *error = QString::fromUtf8(e.what());
        return false;
    }

    if (api == pullApi) {
        if (retCode == QStringLiteral("00")) {
            if (cardList && m_environment) m_environment->setCardState(*cardList);
        } else {
            ToastUtils::showToastCenter(retMsg);
        }
        logLink(QStringLiteral("pullKDSItemList: ") + jf::serialize(data), LogErrorType::kdsData);
    } else if (api == optApi) {
        handleOptAnswer(data);
    }
    return true;
}

void WebSocketHandle::handleOptAnswer(const bj::object &data) {
    const std::optional<QString> retCode = jf::text(data, "retCode");
    const QString optType = jf::text(data, "optType").value_or(QString());
    const bj::array *itemsJson = jf::array(data, "optKdsItemDTOList");
    const QList<AnsweredItem> items = readAnsweredItems(itemsJson);
    // Types 1 to 3 update the store and fire a card event; types 4 to 6 update the store and show
    // a toast. A finish answer with no items does neither.
    const bool finish =
        optType == QLatin1String("1") || optType == QLatin1String("2") || optType == QLatin1String("3");
    const bool recover =
        optType == QLatin1String("4") || optType == QLatin1String("5") || optType == QLatin1String("6");
    if (retCode != QStringLiteral("00")) {
        ToastUtils::showToastCenter(jf::text(data, "retMsg").value_or(QString()));
    } else if (finish && !items.isEmpty() && m_environment) {
        // A non-empty item list implies that the array was there, so itemsJson is not null. The
        // call comes before cardState below, so the event is built from the state it leaves
        // behind.
        m_environment->applyAnsweredOperation(*itemsJson, optType);
        QSet<QString> ids;
        double total = 0;
        for (const AnsweredItem &item : items) {
            ids.insert(item.itemId);
            // Sums what the cashier answered, including items that no stored line matches.
            total += item.optNum;
        }
        QList<PushDTOList> pushLines;
        std::optional<ItemList> first;
        if (const std::optional<KdsCardItemList> state = m_environment->cardState()) {
            for (const ItemList &line : state->lines()) {
                const QString id = line.itemId().value_or(QString());
                // Example: the answer has a with 2 and b with 1, and the store has lines a, b and
                // c. The event gets lines a and b with those numbers, a total of 3, and the dish
                // and table of a. The order is that of the store, not of the answer.
                if (!ids.contains(id)) continue;
                if (!first) first = line;
                // Always finds an entry, because ids was filled from the same list; the
                // dereference below relies on that.
                const auto item = std::find_if(items.begin(), items.end(),
                                               [&](const AnsweredItem &i) { return i.itemId == id; });
                pushLines.append(PushDTOList::fromItemList(line, item->optNum));
            }
        }
        // If no stored line matches, there is no dish or table to show and no event is fired.
        if (first) {
            MqttKdsContent::Data content;
            content.optType = optType;
            content.spuId = first->spuId();
            content.spuName = first->spuName();
            content.tableDesc = first->tableDesc();
            content.totalNum = total;
            content.pushDTOList = pushLines;
            m_environment->fireCardEvent(MqttKdsContent(std::move(content)));
        }
    } else if (recover) {
        // Shown even when the answer lists no items; only the store update depends on them.
        ToastUtils::showToastCenter(QStringLiteral("取消划菜成功"));
        if (!items.isEmpty() && m_environment) m_environment->applyAnsweredOperation(*itemsJson, optType);
    }
    logLink(QStringLiteral("optKdsItem:") + jf::serialize(data), LogErrorType::kdsData);
}

void WebSocketHandle::handlePush(const bj::object &data) {
    std::optional<MqttKdsContent> content;
    QString error;
    try {
        // With another retCode, or without a message object, content stays empty and the push is
        // just logged.
        if (jf::text(data, "retCode") == QStringLiteral("00")) {
            const bj::value *message = data.if_contains("message");
            if (message && message->is_object()) {
                content = MqttKdsContent::fromJson(message->get_object(), &error);
                // Thrown so that a push the model rejects takes the same path as one with a field
                // of the wrong kind.
                if (!content) throw jf::JsonKindError(error.toStdString());
            }
        }
    } catch (const std::exception &e) {
        // Logged like every push, then dropped whole.
        logLink(QStringLiteral("mqttResponse:") + jf::serialize(data), LogErrorType::kdsData);
        logLink(QStringLiteral("unreadable push, nothing applied: ") + QString::fromUtf8(e.what()),
                LogErrorType::kdsData);
        return;
    }
    if (content && m_environment) {
        // Each readable push reaches the store, whatever its type; the type decides only about the
        // event and the voice.
        m_environment->applyPush(*content);
        const QString optType = content->optType().value_or(QString());
        if (optType == QLatin1String("1") || optType == QLatin1String("2") || optType == QLatin1String("3") ||
            optType == QLatin1String("7")) {
            // Types 1 to 3 fire an event only on the display that made the change, type 7 on each
            // one. A push of type 2 from "k1" thus updates the store on "k2" without an event
            // there.
            const bool own = content->optKdsDeviceId().value_or(QString()) == m_environment->kdsId();
            if (own || optType == QLatin1String("7")) m_environment->fireCardEvent(*content);
        } else if (optType == QLatin1String("0")) {
            // Type 0 fires no card event; it is announced by voice, and only while reminders are
            // switched on.
            if (m_environment->newOrderReminders())
                VoicePlayHandle::orderVoicePlay(VoicePlayOrderType::newOrder);
        }
    }
    logLink(QStringLiteral("mqttResponse:") + jf::serialize(data), LogErrorType::kdsData);
}
