/*
 * Writes the requests to the cashier as JSON and turns its replies into typed values. The readers
 * of auth, link errors, answers and pushes do their work in a lambda run by guarded, so a throw
 * anywhere below them becomes an empty result with its reason. A pull answer has two ways in:
 * readPulledFrame takes the list straight from the frame's bytes and pulledAnswer builds the
 * answer around it, while a pull answer it declines goes through readAnswer as a parsed tree. No
 * state is kept between calls.
 */
#include "link/cashier_messages.h"

#include "device/json_fields.h"
#include "kitchen/card_list_reader.h"

#include <boost/json.hpp>

namespace bj = boost::json;
namespace jf = json_fields;

namespace CashierMessages {

namespace {

const QString kSuccess = QStringLiteral("00");

// Runs a reader that throws on a field of the wrong kind; none (with the reason) when it did.
template <typename Reader> auto guarded(Reader read, QString *error) -> std::optional<decltype(read())> {
    // The helpers below may throw from any depth, as whatever derives from std::exception ends
    // here. The result is none only for a throw; a reader reports a refusal inside its own value.
    // error may be null.
    try {
        return read();
    } catch (const std::exception &e) {
        if (error) *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

QList<DishStatusTransItem> readItems(const bj::array *items) {
    QList<DishStatusTransItem> out;
    if (!items) return out;
    out.reserve(qsizetype(items->size()));
    for (const bj::value &v : *items) {
        // One element of another kind refuses the whole list, while an absent list simply reads as
        // empty.
        if (!v.is_object()) throw jf::JsonKindError("optKdsItemDTOList: expected objects");
        const bj::object &o = v.get_object();
        out.append({jf::text(o, "itemId"), jf::real(o, "optNum"), jf::text(o, "lifeCycle"),
                    jf::whole(o, "version")});
    }
    return out;
}

// A successful pull's card list; a message that is not an object carries none.
std::optional<KdsCardItemList> readCardList(const bj::object &data) {
    const bj::value *message = data.if_contains("message");
    if (!message || !message->is_object()) return std::nullopt;
    QString error;
    std::optional<KdsCardItemList> list = KdsCardItemList::fromJson(message->get_object(), &error);
    // fromJson reports by return value, so its reason is thrown again here to reach the caller
    // through guarded.
    if (!list) throw jf::JsonKindError(error.toStdString());
    return list;
}

std::optional<DishStatusTrans> readOperation(const bj::object &data) {
    // The items are read before the type is looked at, so a malformed list makes the answer
    // unreadable even when its optType is unknown.
    QList<DishStatusTransItem> items = readItems(jf::array(data, "optKdsItemDTOList"));
    const std::optional<KdsDishStatusTransType> type =
        enumFromValue<KdsDishStatusTransType>(jf::text(data, "optType").value_or(QString()));
    // An unknown or absent optType is no error: the answer stays readable and carries no
    // operation.
    if (!type) return std::nullopt;
    return DishStatusTrans{*type, std::move(items)};
}

} // namespace

bj::object authRequest(const QString &cashierId, const QString &shopId, const QString &uuid) {
    bj::object message;
    message["cashierId"] = cashierId.toStdString();
    message["shopId"] = shopId.toStdString();
    message["uuid"] = uuid.toStdString();
    return message;
}

bj::object pullRequest() {
    bj::object content;
    content["api"] = pullApi.toStdString();
    return content;
}

bj::object dishStatusTransRequest(const DishStatusTrans &operation, const QString &userName) {
    bj::object inner;
    inner["optType"] = value(operation.type).toStdString();
    inner["optKdsItemDTOList"] = itemsToJson(operation.items);
    inner["optKdsUser"] = userName.toStdString();
    bj::object content;
    content["api"] = optApi.toStdString();
    content["message"] = std::move(inner);
    return content;
}

bj::array itemsToJson(const QList<DishStatusTransItem> &items) {
    bj::array out;
    out.reserve(std::size_t(items.size()));
    for (const DishStatusTransItem &item : items) {
        bj::object o;
        o.emplace("itemId", jf::toValue(item.itemId));
        o.emplace("optNum", jf::toValue(item.optNum));
        o.emplace("lifeCycle", jf::toValue(item.lifeCycle));
        o.emplace("version", jf::toValue(item.version));
        out.emplace_back(std::move(o));
    }
    return out;
}

std::optional<AuthReply> readAuth(const bj::object &data, QString *error) {
    return guarded(
        [&] {
            const bj::object *message = jf::object(data, "message");
            AuthReply reply;
            // Without a message the reply still counts as read: a refusal with an empty reason. An
            // absent status compares unequal to "00" and refuses too.
            reply.accepted = message && jf::text(*message, "status") == kSuccess;
            reply.reason = message ? jf::text(*message, "message").value_or(QString()) : QString();
            reply.clientId = jf::text(data, "clientId").value_or(QString());
            return reply;
        },
        error);
}

std::optional<QString> readLinkError(const bj::object &data, QString *error) {
    return guarded(
        [&] {
            const bj::object *message = jf::object(data, "message");
            return message ? jf::text(*message, "message").value_or(QString()) : QString();
        },
        error);
}

CashierApi answeredApi(const bj::object &data) {
    const bj::value *api = data.if_contains("api");
    // An api that is absent or not a string becomes other instead of throwing, so this can be
    // called before it is known whether the answer reads.
    const QString text = api && api->is_string() ? jf::toQString(api->get_string()) : QString();
    if (text == pullApi) return CashierApi::pullKdsCardData;
    if (text == optApi) return CashierApi::dishStatusTrans;
    return CashierApi::other;
}

std::optional<CashierAnswer> readAnswer(const bj::object &data, QString *error) {
    return guarded(
        [&] {
            // The result is dropped on purpose: the call is there for its kind check, which
            // answeredApi leaves out.
            jf::text(data, "api");
            CashierAnswer answer;
            answer.api = answeredApi(data);
            answer.succeeded = jf::text(data, "retCode") == kSuccess;
            answer.retMsg = jf::text(data, "retMsg").value_or(QString());
            // The list is read only from a successful pull, so whatever message a refusal carries
            // cannot make it unreadable. The operation below is read whatever the retCode.
            if (answer.api == CashierApi::pullKdsCardData && answer.succeeded)
                answer.cardList = readCardList(data);
            if (answer.api == CashierApi::dishStatusTrans) answer.operation = readOperation(data);
            return answer;
        },
        error);
}

std::optional<PushReply> readPush(const bj::object &data, QString *error) {
    return guarded(
        [&] {
            PushReply reply;
            // A push with another retCode, or without an object as its message, is readable but
            // empty; none is kept for content that fails to read.
            if (jf::text(data, "retCode") != kSuccess) return reply;
            const bj::value *message = data.if_contains("message");
            if (!message || !message->is_object()) return reply;
            QString contentError;
            std::optional<MqttKdsContent> content =
                MqttKdsContent::fromJson(message->get_object(), &contentError);
            if (!content) throw jf::JsonKindError(contentError.toStdString());
            reply.push = CashierPush::fromContent(std::move(*content));
            return reply;
        },
        error);
}

namespace {
// Whether a text met so far rules the frame out as a successful pull answer.
bool mayBePulledList(const bj::object &envelope) {
    // An absent field passes, because this also serves as readNested's filter, where fields may
    // still be to come. A type of "auth" rules the frame out at once, while a missing retCode does
    // not.
    const auto is = [](const bj::value *v, std::string_view text) {
        return !v || (v->is_string() && v->get_string() == text);
    };
    const bj::value *data = envelope.if_contains("data");
    const bj::object *body = data && data->is_object() ? &data->get_object() : nullptr;
    // The temporary made by toStdString lives until the whole return expression ends, so the
    // string_view taken of it stays valid during the comparison.
    return is(envelope.if_contains("type"), "response") &&
           (!body ||
            (is(body->if_contains("api"), pullApi.toStdString()) && is(body->if_contains("retCode"), "00")));
}
} // namespace

std::optional<PulledFrame> readPulledFrame(std::string_view frame) {
    std::optional<CardListReader::Nested> read =
        CardListReader::readNested(frame, {"data", "message"}, mayBePulledList);
    if (!read) return std::nullopt;
    const bj::value *data = read->outside.if_contains("data");
    // Present, not only not ruled out; a retMsg of the wrong kind is the tree reader's error to word.
    if (!read->outside.contains("type") || !data || !data->is_object() || !mayBePulledList(read->outside))
        return std::nullopt;
    const bj::object &body = data->get_object();
    const bj::value *retMsg = body.if_contains("retMsg");
    // Here absence does count: api and retCode must be present, and mayBePulledList has already
    // matched their values. A null retMsg is accepted like an absent one.
    if (!body.contains("api") || !body.contains("retCode") ||
        (retMsg && !retMsg->is_string() && !retMsg->is_null()))
        return std::nullopt;
    // body and retMsg point into read->outside, so they must not be used once it has been moved.
    return PulledFrame{std::move(read->outside), std::move(read->list)};
}

CashierAnswer pulledAnswer(const bj::object &data, KdsCardItemList cardList) {
    CashierAnswer answer;
    answer.api = CashierApi::pullKdsCardData;
    // Set without looking at the data, since readPulledFrame lets only a retCode of "00" through;
    // call this only with data from such a frame.
    answer.succeeded = true;
    answer.retMsg = jf::text(data, "retMsg").value_or(QString());
    answer.cardList = std::move(cardList);
    return answer;
}

} // namespace CashierMessages
