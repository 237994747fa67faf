// The cashier protocol's messages as this KDS writes them and reads them: every reply is read once into
// typed values, and a field of the wrong kind makes the whole reply unreadable.

#include "device/json_fields.h"
#include "link/cashier_messages.h"

#include <QtTest>

namespace bj = boost::json;
namespace jf = json_fields;
using Op = KdsDishStatusTransType;

// QTest::addColumn and QFETCH find a column's type through Qt's meta-type system. Both enums are
// registered at global scope, ahead of the tables that use them as column types.
Q_DECLARE_METATYPE(CashierApi)
Q_DECLARE_METATYPE(CashierPushKind)

namespace {
// Dereferences the parse result unchecked, so the text must be a valid JSON object. The one frame
// that is not JSON never gets here, because its test returns first.
bj::object data(const QString &json) {
    return *jf::parseObject(json.toStdString());
}
// The operation code as a number for the tables: -1 for none.
int code(const std::optional<Op> &op) {
    // Used for pushes, whose operation is a bare code; answers() maps its operation in place
    // because the code sits there in a type member beside the items.
    return op ? int(*op) : -1;
}
} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table, and the slot of
// the same name without that ending runs once for each row.
class TestCashierMessages : public QObject {
    Q_OBJECT

private slots:
    void requestsAsWritten() {
        // The comparison is on the serialized text, so member order counts as well as content. An
        // empty shopId must be written as "", not left out.
        QCOMPARE(jf::serialize(CashierMessages::authRequest("42", "", "u-1")),
                 QStringLiteral(R"({"cashierId":"42","shopId":"","uuid":"u-1"})"));
        QCOMPARE(jf::serialize(CashierMessages::pullRequest()),
                 QStringLiteral(R"({"api":"shop/busiConfig/v1/pullKDSItemList"})"));
        // The first item has all its fields set and the second just its amount, so the expected
        // text shows that unset fields are written as null rather than dropped.
        const DishStatusTrans operation{Op::recoverToCooking,
                                        {{QStringLiteral("7"), 2.0, QStringLiteral("[2]"), 9},
                                         {std::nullopt, 1.0, std::nullopt, std::nullopt}}};
        // The operation type goes out as the text "5", and lifeCycle as quoted text rather than an
        // array. The amounts are doubles, so 2.0 is written 2E0, while the version is an integer
        // and stays 9.
        QCOMPARE(
            jf::serialize(CashierMessages::dishStatusTransRequest(operation, QStringLiteral("张师傅"))),
            QStringLiteral(
                R"({"api":"shop/busiConfig/v1/optKdsItem","message":{"optType":"5",)"
                R"("optKdsItemDTOList":[{"itemId":"7","optNum":2E0,"lifeCycle":"[2]","version":9},)"
                R"({"itemId":null,"optNum":1E0,"lifeCycle":null,"version":null}],"optKdsUser":"张师傅"}})"));
    }

    void answers_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<CashierApi>("api");
        QTest::addColumn<bool>("succeeded");
        // Using -1 keeps an answer without a card list apart from one whose list is empty, which
        // would give 0.
        QTest::addColumn<int>("lines");     // -1: no card list
        QTest::addColumn<int>("operation"); // -1: none
        QTest::addColumn<int>("items");
        // These fragments have no braces of their own: a row opens the object before them, and its
        // raw text goes on with a comma.
        const QString pull = QStringLiteral(R"("api":"shop/busiConfig/v1/pullKDSItemList")");
        const QString opt = QStringLiteral(R"("api":"shop/busiConfig/v1/optKdsItem")");
        const QString item = QStringLiteral(R"({"itemId":"1","optNum":1,"lifeCycle":"[1]","version":3})");
        QTest::newRow("pull with a list")
            << "{" + pull + R"(,"retCode":"00","message":{"itemList":[{"itemId":"1"}]}})" << true
            << CashierApi::pullKdsCardData << true << 1 << -1 << 0;
        // A message that is text instead of an object is no error here: the answer is readable and
        // successful, it just has no card list.
        QTest::newRow("pull without a list") << "{" + pull + R"(,"retCode":"00","message":"none"})" << true
                                             << CashierApi::pullKdsCardData << true << -1 << -1 << 0;
        // The itemList is a number, yet the row expects a readable answer: a refusal yields no
        // card list, and its content does not make the reply unreadable.
        QTest::newRow("pull refused")
            << "{" + pull + R"(,"retCode":"01","retMsg":"忙","message":{"itemList":1}})" << true
            << CashierApi::pullKdsCardData << false << -1 << -1 << 0;
        // In an operation's answer, optType and the items stand beside retCode, not inside a
        // message as in the request.
        QTest::newRow("finish") << "{" + opt + R"(,"retCode":"00","optType":"2","optKdsItemDTOList":[)" +
                                       item + "]}"
                                << true << CashierApi::dishStatusTrans << true << -1 << int(Op::cookingFinish)
                                << 1;
        // Unlike a refused pull, a refused operation still hands over what it was about. The same
        // item is listed twice and both entries are kept, hence 2.
        QTest::newRow("recover refused")
            << "{" + opt + R"(,"retCode":"09","optType":"4","optKdsItemDTOList":[)" + item + "," + item + "]}"
            << true << CashierApi::dishStatusTrans << false << -1 << int(Op::recoverToSideIngredients) << 2;
        // The code "7" names no operation in an answer, so the reply is readable and successful
        // but has no operation. In a push the same code means a returned dish.
        QTest::newRow("no operation code") << "{" + opt + R"(,"retCode":"00","optType":"7"})" << true
                                           << CashierApi::dishStatusTrans << true << -1 << -1 << 0;
        // Success is read from retCode even when the api is not one the KDS knows.
        QTest::newRow("another api") << R"({"api":"x","retCode":"00"})" << true << CashierApi::other << true
                                     << -1 << -1 << 0;
        // For unreadable rows answers() stops after the first two columns, so the remaining values
        // are fillers. Here the number 0 must not pass for the text "00".
        QTest::newRow("retCode a number")
            << "{" + pull + R"(,"retCode":0})" << false << CashierApi::other << false << -1 << -1 << 0;
        // One itemId given as a number spoils the whole answer, so no partial card list comes out.
        QTest::newRow("a line of the wrong kind")
            << "{" + pull + R"(,"retCode":"00","message":{"itemList":[{"itemId":1}]}})" << false
            << CashierApi::other << false << -1 << -1 << 0;
        QTest::newRow("items not objects")
            << "{" + opt + R"(,"retCode":"00","optType":"1","optKdsItemDTOList":[1]})" << false
            << CashierApi::other << false << -1 << -1 << 0;
        // A version must be a whole number: 3.5 is rejected rather than cut to 3.
        QTest::newRow("a version with a fraction")
            << "{" + opt +
                   R"(,"retCode":"00","optType":"1","optKdsItemDTOList":[{"itemId":"1","version":3.5}]})"
            << false << CashierApi::other << false << -1 << -1 << 0;
        // The array [1] is refused where the text "[1]" would be accepted.
        QTest::newRow("lifeCycle not text")
            << "{" + opt +
                   R"(,"retCode":"00","optType":"1","optKdsItemDTOList":[{"itemId":"1","lifeCycle":[1]}]})"
            << false << CashierApi::other << false << -1 << -1 << 0;
    }
    void answers() {
        QFETCH(QString, json);
        QFETCH(bool, readable);
        QFETCH(CashierApi, api);
        QFETCH(bool, succeeded);
        QFETCH(int, lines);
        QFETCH(int, operation);
        QFETCH(int, items);
        QString error;
        const std::optional<CashierAnswer> answer = CashierMessages::readAnswer(data(json), &error);
        QCOMPARE(answer.has_value(), readable);
        if (!readable) {
            // A failed read has to say why through the error argument; the typed values do not
            // exist, so the test ends here.
            QVERIFY(!error.isEmpty());
            return;
        }
        QCOMPARE(answer->api, api);
        QCOMPARE(answer->succeeded, succeeded);
        QCOMPARE(answer->cardList ? int(answer->cardList->lines().size()) : -1, lines);
        QCOMPARE(answer->operation ? int(answer->operation->type) : -1, operation);
        QCOMPARE(answer->operation ? int(answer->operation->items.size()) : 0, items);
    }

    // A successful pull answer is read from the frame's bytes with the same result as through the tree;
    // every other frame is left to the tree.
    void pulledFramesAgreeWithTheTree_data() {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<bool>("pulled");
        const QString pull = QStringLiteral(R"("api":"shop/busiConfig/v1/pullKDSItemList")");
        // The extra members, in the message and in a line, check that the frame reader gets past
        // nested containers it has no use for.
        const QString list =
            QStringLiteral(R"({"deviceId":"d-1","extra":{"a":[1,{"b":2}]},"itemList":[)"
                           R"({"itemId":"1","spuName":"宫保鸡丁","version":3,"x":[1]},{"itemId":"2"}]})");
        QTest::newRow("type first") << R"({"type":"response","data":{"clientId":"c",)" + pull +
                                           R"(,"retCode":"00","retMsg":"ok","message":)" + list + "}}"
                                    << true;
        // The list comes before retCode, api and type, so the reader meets it before it can tell
        // whether this is a successful pull answer. The result must not depend on that order.
        QTest::newRow("type last, white space, list first")
            << "\n { \"data\" : {\"message\":" + list + R"(,"retCode":"00",)" + pull +
                   R"(,"nested":{"k":[1]}},"type":"response"}  )"
            << true;
        QTest::newRow("another api") << R"({"type":"response","data":{"api":"x","retCode":"00","message":)" +
                                            list + "}}"
                                     << false;
        QTest::newRow("refused") << R"({"type":"response","data":{)" + pull +
                                        R"(,"retCode":"01","message":)" + list + "}}"
                                 << false;
        // The body would do as an answer but for its missing api; a frame of type mqttResponse is
        // not a pull answer.
        QTest::newRow("a push") << R"({"type":"mqttResponse","data":{"retCode":"00","message":)" + list + "}}"
                                << false;
        QTest::newRow("no type") << R"({"data":{)" + pull + R"(,"retCode":"00","message":)" + list + "}}"
                                 << false;
        QTest::newRow("message not an object")
            << R"({"type":"response","data":{)" + pull + R"(,"retCode":"00","message":"none"}})" << false;
        // A repeated member leaves open which value counts, so the frame reader gives up instead
        // of choosing one; the row below does the same one level higher.
        QTest::newRow("message twice") << R"({"type":"response","data":{)" + pull +
                                              R"(,"retCode":"00","message":)" + list + R"(,"message":{}}})"
                                       << false;
        QTest::newRow("data twice") << R"({"type":"response","data":{)" + pull +
                                           R"(,"retCode":"00","message":)" + list + R"(},"data":{}})"
                                    << false;
        QTest::newRow("an unreadable line")
            << R"({"type":"response","data":{)" + pull +
                   R"(,"retCode":"00","message":{"itemList":[{"itemId":4}]}}})"
            << false;
        // Good lines do not save the frame: retMsg is also held to its kind, and the number 5 is
        // refused.
        QTest::newRow("retMsg of the wrong kind")
            << R"({"type":"response","data":{)" + pull + R"(,"retCode":"00","retMsg":5,"message":)" + list +
                   "}}"
            << false;
        // The text stops inside the data object, so a frame that breaks off must yield nothing
        // even though what came before was well formed.
        QTest::newRow("not JSON") << R"({"type":"response","data":{)" + pull << false;
    }
    void pulledFramesAgreeWithTheTree() {
        QFETCH(QString, frame);
        QFETCH(bool, pulled);
        const std::string bytes = frame.toStdString();
        std::optional<CashierMessages::PulledFrame> read = CashierMessages::readPulledFrame(bytes);
        QCOMPARE(read.has_value(), pulled);
        // Rows that expect no pulled frame end here, before data() would dereference a failed
        // parse.
        if (!pulled) return;
        bj::object tree = data(frame);
        bj::object &body = tree.at("data").as_object();
        // Must be read before the erasing below, which takes the list out of this same body.
        const std::optional<CashierAnswer> expected = CashierMessages::readAnswer(body, nullptr);
        QVERIFY(expected && expected->cardList);
        // The frame reader returns the lines and the rest of the envelope separately; this call
        // joins them into the kind of answer readAnswer gives.
        const CashierAnswer answer =
            CashierMessages::pulledAnswer(read->envelope.at("data").as_object(), read->cardList);
        QVERIFY(answer.cardList->sameContent(*expected->cardList));
        QCOMPARE(answer.retMsg, expected->retMsg);
        QCOMPARE(answer.api, CashierApi::pullKdsCardData);
        body.erase("message");
        body.erase("nested"); // containers off the way to the list are left out
        // Boost.JSON compares objects by members without regard to order, so the tree with message
        // and nested removed must equal the envelope exactly, with nothing else lost or added.
        QVERIFY2(read->envelope == tree, qPrintable(jf::serialize(read->envelope))); // in any order
    }

    void answeredItemsAreReadAsSent() {
        const std::optional<CashierAnswer> answer = CashierMessages::readAnswer(
            data(
                R"({"api":"shop/busiConfig/v1/optKdsItem","retCode":"00","optType":"3","optKdsItemDTOList":[)"
                R"({"itemId":"7","optNum":2,"lifeCycle":"[3]","version":9},{"optNum":null}]})"),
            nullptr);
        QVERIFY(answer && answer->operation);
        // The whole amount 2 is read as the double 2.0. In the second item a null optNum and the
        // missing fields both come out unset, which makes it equal to a default item.
        const QList<DishStatusTransItem> expected{{QStringLiteral("7"), 2.0, QStringLiteral("[3]"), 9}, {}};
        QCOMPARE(answer->operation->items, expected);
    }

    void pushes_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("content");
        QTest::addColumn<CashierPushKind>("kind");
        QTest::addColumn<int>("operation");
        // Puts the code into the reply as text, around one valid line, so the rows using it differ
        // in nothing but optType.
        const auto push = [](const char *optType) {
            return QStringLiteral(
                       R"({"retCode":"00","message":{"optType":"%1","pushDTOList":[{"itemId":"1"}]}})")
                .arg(QLatin1String(optType));
        };
        QTest::newRow("new order") << push("0") << true << true << CashierPushKind::newOrder << -1;
        QTest::newRow("cooking finished")
            << push("2") << true << true << CashierPushKind::dishOperation << int(Op::cookingFinish);
        QTest::newRow("recover to delivery")
            << push("6") << true << true << CashierPushKind::dishOperation << int(Op::recoverToDelivery);
        QTest::newRow("dish returned") << push("7") << true << true << CashierPushKind::dishReturned << -1;
        // An unknown code is not an error: the push is readable and has content, and its kind
        // falls to other.
        QTest::newRow("unknown code") << push("9") << true << true << CashierPushKind::other << -1;
        // A refused push is readable but carries no content, so the optType "2" inside it must not
        // surface as an operation.
        QTest::newRow("refused") << R"({"retCode":"01","message":{"optType":"2"}})" << true << false
                                 << CashierPushKind::other << -1;
        QTest::newRow("no content") << R"({"retCode":"00"})" << true << false << CashierPushKind::other << -1;
        // There is no optType here; the version given as the text "7" is what makes the reply
        // unreadable.
        QTest::newRow("a line of the wrong kind")
            << R"({"retCode":"00","message":{"pushDTOList":[{"itemId":"1","version":"7"}]}})" << false
            << false << CashierPushKind::other << -1;
        QTest::newRow("retCode a number")
            << R"({"retCode":0})" << false << false << CashierPushKind::other << -1;
    }
    void pushes() {
        QFETCH(QString, json);
        QFETCH(bool, readable);
        QFETCH(bool, content);
        QFETCH(CashierPushKind, kind);
        QFETCH(int, operation);
        QString error;
        const std::optional<CashierMessages::PushReply> reply = CashierMessages::readPush(data(json), &error);
        QCOMPARE(reply.has_value(), readable);
        // The error text is checked both ways: set when reading fails and still empty when it
        // succeeds.
        QCOMPARE(error.isEmpty(), readable);
        if (!reply) return;
        QCOMPARE(reply->push.has_value(), content);
        // Kind and operation exist only within the content, so rows without it end here and their
        // last two columns are not compared.
        if (!reply->push) return;
        QCOMPARE(reply->push->kind, kind);
        QCOMPARE(code(reply->push->operation), operation);
    }

    void authReplies() {
        // Acceptance comes from status inside message, while clientId is read from beside it;
        // there is no retCode in this reply.
        const auto accepted =
            CashierMessages::readAuth(data(R"({"clientId":"c1","message":{"status":"00"}})"), nullptr);
        QVERIFY(accepted && accepted->accepted);
        QCOMPARE(accepted->clientId, QStringLiteral("c1"));
        // A refusal needs no clientId to be readable, and its reason is the inner message text.
        const auto refused = CashierMessages::readAuth(
            data(R"({"message":{"status":"01","message":"该KDS未绑定"}})"), nullptr);
        QVERIFY(refused && !refused->accepted);
        QCOMPARE(refused->reason, QStringLiteral("该KDS未绑定"));
        // With text in place of the message object there is no status to read, so the result is
        // empty rather than a refusal.
        QVERIFY(!CashierMessages::readAuth(data(R"({"message":"01"})"), nullptr));
    }
};

// Supplies main() with an application object. The .moc include below is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestCashierMessages)
#include "test_cashier_messages.moc"
