/*
 * Checks the model behind a quantity input and the countdown notices that let a finished step be
 * undone. The notice tests build message content from JSON text, hand it to a notice and read back
 * its labels, its signals and the operation that reaches a fake link. The input tests type texts
 * into the model and compare the confirm result and the recorded toast keys. Where the countdown
 * must not run out during a test the tick interval is long; the expiry test uses a very short one.
 */
#include "device/json_fields.h"
#include "kitchen/card_count_down_timer_model.h"
#include "kitchen/kds_num_input_model.h"
#include "link/cashier_messages.h"

#include <QSignalSpy>
#include <QtTest>

namespace bj = boost::json;
using Op = KdsDishStatusTransType;

namespace {

struct FakeToasts {
    QStringList texts;
    // The returned function keeps a pointer to this object, so the object must outlive the model
    // that holds the sink and must not move.
    std::function<void(const QString &)> sink() {
        return [this](const QString &t) { texts << t; };
    }
};

// Turns the items into text at the moment of the call, so tests compare the exact JSON, including
// field order and number format.
struct FakeLink : DishStatusTransLink {
    QList<std::pair<QString, Op>> sent; // items as sent, operation
    void dishStatusTrans(const DishStatusTrans &operation) override {
        sent.append({json_fields::serialize(CashierMessages::itemsToJson(operation.items)), operation.type});
    }
};

// The JSON goes in unquoted and must be a complete array text. Both places are filled by one arg()
// call, so a percent sign inside the JSON is not taken for another placeholder.
MqttKdsContent content(const QString &optType, const QString &json) {
    return *MqttKdsContent::fromJsonText(
        QStringLiteral(
            R"({"optType":"%1","spuName":"鱼香肉丝","totalNum":2,"tableDesc":"A1","pushDTOList":%2})")
            .arg(optType, json)
            .toStdString());
}

// The finish of a code text, as the link reads it.
Op finish(const QString &optType) {
    return *enumFromValue<Op>(optType);
}
CashierPush push(const QString &optType, const QString &json) {
    return CashierPush::fromContent(content(optType, json));
}

// Item 5 comes twice with different amounts and versions, to show which entry an undo uses. Item 6
// has no lifeCycle and a whole-number optNum, to show how a missing field and an integer are sent.
const QString kTwoLines = QStringLiteral(
    R"([{"itemId":"5","optNum":1.0,"lifeCycle":"[]","version":3,"tableDesc":"A1","orderSource":"1"},)"
    R"({"itemId":"5","optNum":9.0,"version":9,"tableDesc":"A1","orderSource":"1"},)"
    R"({"itemId":"6","optNum":2,"version":1,"tableDesc":"B2","orderSource":"2"}])");

} // namespace

class TestDishStatusNotices : public QObject {
    Q_OBJECT
    FakeToasts toasts;

private slots:
    // Runs before each test and each data row. It assigns in place, so texts of an earlier row
    // cannot slip into the next comparison.
    void init() { toasts = {}; }

    // When "stays" is true the value column is not compared. A text of at least one that is not a
    // plain whole number, even "2.0", closes the dialog without a value; anything below one, or
    // empty, keeps it open with a toast.
    void numberDialogConfirm_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("stays");
        QTest::addColumn<int>("value"); // -1: closes with nothing
        QTest::newRow("maximum") << "3" << false << 3;
        QTest::newRow("one") << "1" << false << 1;
        QTest::newRow("fraction") << "1.25" << false << -1;
        QTest::newRow("whole with point") << "2.0" << false << -1;
        QTest::newRow("zero") << "0" << true << 0;
        QTest::newRow("below one") << "0.5" << true << 0;
        QTest::newRow("empty") << "" << true << 0;
    }
    void numberDialogConfirm() {
        QFETCH(QString, text);
        QFETCH(bool, stays);
        QFETCH(int, value);
        KdsNumInputModel model(3, toasts.sink());
        QCOMPARE(model.text(), QStringLiteral("3"));
        // Even "0" and the empty text are accepted while typing; the lower limit is checked at
        // confirm().
        QVERIFY(model.change(text));
        const auto result = model.confirm();
        QCOMPARE(result.action == KdsNumInputModel::Confirm::stay, stays);
        QCOMPARE(toasts.texts, stays ? QStringList{"kds_digital_input_min_num_tips"} : QStringList{});
        if (!stays) QCOMPARE(result.value.value_or(-1), value);
    }

    // With a maximum of 3, "23" is refused as a whole: the text stays "2" and is not cut down to
    // the limit.
    void numberDialogNeverHoldsMoreThanTheMaximum() {
        KdsNumInputModel model(3, toasts.sink());
        QVERIFY(model.change(QStringLiteral("2")));
        QVERIFY(!model.change(QStringLiteral("23")));
        QCOMPARE(model.text(), QStringLiteral("2"));
        QCOMPARE(toasts.texts, QStringList{"kds_digital_input_max_num_tips"});
    }

    // The counter runs 5, 4, 3, 2, 1, which makes four changes. Closing emits no further change,
    // so the last value seen is 1 and not 0.
    void undoNoticeCountsDownAndCloses() {
        FakeLink link;
        CardCountDownTimerModel notice(content("2", kTwoLines), finish("2"), &link, 1);
        QCOMPARE(notice.counter(), 5);
        QSignalSpy ticks(&notice, &CardCountDownTimerModel::counterChanged);
        QSignalSpy closed(&notice, &CardCountDownTimerModel::closed);
        QTRY_COMPARE(closed.count(), 1);
        QCOMPARE(ticks.count(), 4);
        QCOMPARE(notice.counter(), 1);
        notice.undo(); // too late
        QVERIFY(link.sent.isEmpty());
    }

    void undoSendsTheReverse_data() {
        QTest::addColumn<QString>("optType");
        QTest::addColumn<Op>("reverse");
        QTest::addColumn<QString>("title");
        QTest::newRow("side ingredients")
            << "1" << Op::recoverToSideIngredients << "kds_card_timer_dialog_sideIngredients_finish_title";
        QTest::newRow("cooking") << "2" << Op::recoverToCooking
                                 << "kds_card_timer_dialog_cooking_finish_title";
        QTest::newRow("delivery") << "3" << Op::recoverToDelivery
                                  << "kds_card_timer_dialog_delivery_finish_title";
    }
    // Traces a finish code to its undo: code "2" gives the cooking title and sends
    // recoverToCooking. The long interval makes undo(), not the timer, the cause of the single
    // closed signal.
    void undoSendsTheReverse() {
        QFETCH(QString, optType);
        QFETCH(Op, reverse);
        QFETCH(QString, title);
        FakeLink link;
        CardCountDownTimerModel notice(content(optType, kTwoLines), finish(optType), &link, 60000);
        QCOMPARE(notice.titleKey(), title);
        // Two entries name A1, yet it is shown once.
        QCOMPARE(notice.tableText(), QStringLiteral("A1+B2"));
        QCOMPARE(notice.dishText(), QStringLiteral("鱼香肉丝 x2"));
        QSignalSpy closed(&notice, &CardCountDownTimerModel::closed);
        notice.undo();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(link.sent.size(), 1);
        QCOMPARE(link.sent.first().second, reverse);
        // The first entry of item 5 wins, with amount 1 and version 3; the 9s of its repeat are
        // dropped and not added. The integer 2 goes out as a double, and the missing lifeCycle as
        // null.
        QCOMPARE(link.sent.first().first,
                 QStringLiteral(R"([{"itemId":"5","optNum":1E0,"lifeCycle":"[]","version":3},)"
                                R"({"itemId":"6","optNum":2E0,"lifeCycle":null,"version":1}])"));
    }

    void undoNoticeNamesTakeAwayLinesByChannel() {
        FakeLink link;
        // The first line gives its table and the second its channel with the pickup number. The
        // third adds nothing to the text, and the fourth is left out although it has a table text,
        // because its orderSource is "x".
        const QString lines = QStringLiteral(
            R"([{"itemId":"1","tableDesc":"A1","orderSource":"1"},{"itemId":"2","pickupNum":"12","orderSource":"6"},)"
            R"({"itemId":"3","tableDesc":"A1","orderSource":"3"},{"itemId":"4","tableDesc":"T9","orderSource":"x"}])");
        QCOMPARE(
            CardCountDownTimerModel(content("1", lines), Op::sideIngredientsFinish, &link, 60000).tableText(),
            QStringLiteral("A1+美团外卖#12"));
        // No line with a table text: the cell is left out (the content's own tableDesc does not stand in).
        const QString takeAway = QStringLiteral(R"([{"itemId":"1","tableDesc":"A1","orderSource":"a"}])");
        QCOMPARE(CardCountDownTimerModel(content("1", takeAway), Op::sideIngredientsFinish, &link, 60000)
                     .tableText(),
                 QString());
    }

    // With itemGoodsType "2" the quantity keeps its decimal part, so a missing totalNum reads
    // "x1.0", where the ordinary dish above reads "x2".
    void singlePieceQuantityIsDecimal() {
        FakeLink link;
        const auto c = *MqttKdsContent::fromJsonText(
            R"({"optType":"1","spuName":"称重鱼","totalNum":1.5,"pushDTOList":[{"itemId":"1","itemGoodsType":"2"}]})");
        QCOMPARE(CardCountDownTimerModel(c, Op::sideIngredientsFinish, &link, 60000).dishText(),
                 QStringLiteral("称重鱼 x1.5"));
        const auto whole = *MqttKdsContent::fromJsonText(
            R"({"optType":"1","spuName":"称重鱼","pushDTOList":[{"itemId":"1","itemGoodsType":"2"}]})");
        QCOMPARE(CardCountDownTimerModel(whole, Op::sideIngredientsFinish, &link, 60000).dishText(),
                 QStringLiteral("称重鱼 x1.0"));
    }

    void oneNoticeAtATime() {
        FakeLink link;
        CardCountDownNotices notices(&link);
        notices.setTickInterval(60000);
        // Codes "7" and "4" open no notice, so show() returns null and callers must check for it.
        QVERIFY(!notices.show(push("7", kTwoLines)));
        QVERIFY(!notices.show(push("4", kTwoLines)));
        CardCountDownTimerModel *first = notices.show(push("1", kTwoLines));
        QVERIFY(first);
        // The replaced notice is still read and called below, so show() must not destroy it on the
        // spot. The guard turns null once the event loop has run, which QTRY_VERIFY allows.
        QPointer<CardCountDownTimerModel> firstGuard(first);
        CardCountDownTimerModel *second = notices.show(push("2", kTwoLines));
        QVERIFY(first->isClosed());
        QCOMPARE(notices.current(), second);
        first->undo(); // replaced: its undo is gone
        QVERIFY(link.sent.isEmpty());
        QTRY_VERIFY(!firstGuard);
    }
};

// A Q_OBJECT class defined in a .cpp needs its generated moc code included in the same file, after
// the class.
QTEST_MAIN(TestDishStatusNotices)
#include "test_dish_status_notices.moc"
