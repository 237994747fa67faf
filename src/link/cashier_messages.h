#pragma once

#include "kitchen/cashier_answer.h"
#include "kitchen/cashier_push.h"

#include <QString>
#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <optional>

// The cashier protocol's messages inside the client's envelope: the KDS's requests written as JSON, and
// the main cashier's replies read once into typed values. A reader checks every field's JSON kind; a
// field of the wrong kind makes the whole message unreadable (none, with the reason in *error).
namespace CashierMessages {

inline const QString pullApi = QStringLiteral("shop/busiConfig/v1/pullKDSItemList");
inline const QString optApi = QStringLiteral("shop/busiConfig/v1/optKdsItem");

boost::json::object authRequest(const QString &cashierId, const QString &shopId, const QString &uuid);
boost::json::object pullRequest();
// "optKdsUser" is the signed-in user's name.
boost::json::object dishStatusTransRequest(const DishStatusTrans &operation, const QString &userName);
// The "optKdsItemDTOList" of a request: itemId, optNum (a real), lifeCycle, version; null when absent.
boost::json::array itemsToJson(const QList<DishStatusTransItem> &items);

// "auth": accepted with status "00"; otherwise the cashier's reason.
struct AuthReply {
    bool accepted = false;
    QString reason;
    QString clientId;
};
std::optional<AuthReply> readAuth(const boost::json::object &data, QString *error);

// "socketError", which the client raises itself when the link fails or closes: the error text.
std::optional<QString> readLinkError(const boost::json::object &data, QString *error);

// The request a "response" answers, by its api text (read leniently: an answer always ends its request).
CashierApi answeredApi(const boost::json::object &data);
std::optional<CashierAnswer> readAnswer(const boost::json::object &data, QString *error);

// A successful pull answer read straight from its frame, with no document tree of its megabytes: the
// envelope as far as it is not the card list ("type", and "data" without its "message"), and the list.
struct PulledFrame {
    boost::json::object envelope;
    KdsCardItemList cardList;
};
// None for every other frame, and for a pull answer whose list cannot be read: the tree reader reads
// those and words their errors as always.
std::optional<PulledFrame> readPulledFrame(std::string_view frame);
// A "response" whose data was read by readPulledFrame: the answer with the list read there.
CashierAnswer pulledAnswer(const boost::json::object &data, KdsCardItemList cardList);

// "mqttResponse": the push's content, when its retCode is "00" and it carries one.
struct PushReply {
    std::optional<CashierPush> push;
};
std::optional<PushReply> readPush(const boost::json::object &data, QString *error);

} // namespace CashierMessages
