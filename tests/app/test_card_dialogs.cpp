// The screens' side of the detail and merge detail dialogs: what the bridge hands the screen, what the
// dialogs' buttons do, and the merge dialog following its card through the cards a grid shows.

#include "app/card_dialog_bridge.h"
#include "device/json_fields.h"
#include "kitchen/dish_status_trans_controller.h"
#include "link/cashier_messages.h"
#include "state/provider_container.h"

#include <QSignalSpy>
#include <QtTest>

using Op = KdsDishStatusTransType;

namespace {

// Takes the place of the link to the cashier, so a test can read what a button would have sent.
struct RecordingLink : DishStatusTransLink {
    // The items as JSON text, then the operation, one pair per call in the order of the calls.
    QList<std::pair<QString, Op>> sent;
    void dishStatusTrans(const DishStatusTrans &operation) override {
        // The items pass through the CashierMessages conversion, so the tests compare the written
        // form of the fields, including numbers such as 1E0.
        sent.append({json_fields::serialize(CashierMessages::itemsToJson(operation.items)), operation.type});
    }
};

// Builds a valid line and lays the extra changes over it. The second copyWith() comes last, so a
// field set in extra wins and the others keep their base value: line("2", {.waitFlag = "1"}) still
// has one unit in preparation.
ItemList line(const QString &id, const ItemList::Changes &extra = {}) {
    ItemList::Changes base;
    base.itemId = id;
    base.busiOrderId = QStringLiteral("SO-1");
    base.spuName = QStringLiteral("宫保鸡丁");
    base.skuName = QStringLiteral("宫保鸡丁");
    base.version = 4;
    base.lifeCycle = QStringLiteral("[\"1\",\"2\"]");
    base.preparingNum = 1.0;
    return ItemList().copyWith(base).copyWith(extra);
}

// Keeps the order of the rows, since the tests check it too. A face without rows gives an empty
// list.
QStringList rowKeys(const QVariantMap &face) {
    QStringList keys;
    for (const QVariant &row : face.value(QStringLiteral("rows")).toList())
        keys << row.toMap().value(QStringLiteral("key")).toString();
    return keys;
}

} // namespace

// A tap goes to the gesture controller, which asks the bridge to open a dialog; the bridge emits a
// signal with a request id. The tests play the screen: they take the id from the signal, press or
// answer with it, and look at what has reached the recording link.
class TestCardDialogs : public QObject {
    Q_OBJECT

    RecordingLink m_link;
    // The controller is given raw pointers to this bridge and to the link, so both are declared
    // before it and are destroyed after it.
    std::unique_ptr<CardDialogBridge> m_dialogs;
    std::unique_ptr<DishStatusTransController> m_gestures;
    // Read by the lambdas of init() at the time of each call, not copied when the controller is
    // built.
    KdsWorkModeType m_mode = KdsWorkModeType::sideIngredients;

    // A grid now shows `cards`.
    void showCards(const KdsCardList &cards) {
        // Does nothing while no merge dialog is open. The accessor refers to the caller's list, so
        // it can be used just until this call returns.
        if (CardMergeDetail *merge = m_dialogs->mergeDetail())
            merge->follow(cards.size(), [&cards](qsizetype i) { return cards.at(i); });
    }

private slots:
    // Runs before each test function, so every test starts with nothing sent, no open request and
    // an empty refund queue.
    void init() {
        m_link.sent.clear();
        m_mode = KdsWorkModeType::sideIngredients;
        m_dialogs = std::make_unique<CardDialogBridge>();
        DishStatusTransController::Inputs inputs;
        inputs.batchCheckOff = [] { return KdsBatchDishTransType::noUse; };
        // The finish operation depends on the work mode alone; the list passed in is ignored.
        // Outside side ingredients there is no operation to offer.
        inputs.dishStatusType = [this](const QStringList &) -> std::optional<Op> {
            return m_mode == KdsWorkModeType::sideIngredients ? std::optional(Op::sideIngredientsFinish)
                                                              : std::nullopt;
        };
        inputs.currentWorkMode = [this] { return m_mode; };
        inputs.cardDisplayTemplate = [] { return KdsCardDisplayTemplateType::large; };
        // The two objects need each other: the controller takes the bridge when it is built, so
        // the bridge can get the controller just afterwards, through attach().
        m_gestures = std::make_unique<DishStatusTransController>(inputs, m_dialogs.get(), &m_link);
        m_dialogs->attach(m_gestures.get(), &ProviderContainer::instance());
    }

    void theDetailCarriesItsRowsAndItsActionSends() {
        QSignalSpy asked(m_dialogs.get(), &CardDialogBridge::detailRequested);
        QSignalSpy closed(m_dialogs.get(), &CardDialogBridge::dialogClosed);
        // The card holds the same line twice, one entry per unit shown.
        const KdsCard card(
            2, line(QStringLiteral("7"), {.goodsNum = 2.0, .propertyValue = "微辣", .remark = "快"}));
        m_gestures->cardDetailTap(card, false, 2);
        QCOMPARE(asked.size(), 1);
        // The first argument of the signal is the request id, which later calls must repeat; the
        // second is the content for the screen.
        const int id = asked.first().at(0).toInt();
        const QVariantMap face = asked.first().at(1).toMap();
        // Just the fields that the line fills get a row, here the property and the remark, in this
        // order.
        QCOMPARE(rowKeys(face), (QStringList{"kds_card_detail_property_title", "kds_card_detail_remark"}));
        QCOMPARE(face.value(QStringLiteral("actionKey")).toString(),
                 QStringLiteral("kds_card_detail_sideIngredients_finish_title"));
        QCOMPARE(face.value(QStringLiteral("quantityBox")).toBool(), true);
        m_dialogs->pressDetailAction(id + 1); // another request: nothing
        QVERIFY(m_link.sent.isEmpty());
        m_dialogs->pressDetailAction(id);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(m_link.sent.size(), 1);
        QCOMPARE(m_link.sent.first().second, Op::sideIngredientsFinish);
        // Both units of the card go out in one item. Numbers are written like 2E0, so the check
        // looks for the beginning of the value.
        QVERIFY(m_link.sent.first().first.contains(QLatin1String("\"optNum\":2")));
        // The answered request must leave the bridge, or its id would still count as open.
        QCOMPARE(m_dialogs->pendingRequests(), 0);
    }

    void theDetailQuantityAsksAndMovesThatMany() {
        QSignalSpy asked(m_dialogs.get(), &CardDialogBridge::detailRequested);
        QSignalSpy number(m_dialogs.get(), &CardDialogBridge::numberRequested);
        QSignalSpy closed(m_dialogs.get(), &CardDialogBridge::dialogClosed);
        const KdsCard card(3, line(QStringLiteral("8"), {.goodsNum = 3.0}));
        m_gestures->cardDetailTap(card, false, 3);
        const int id = asked.first().at(0).toInt();
        // Opens a second request with its own id on top of the detail; the detail is still waiting
        // meanwhile.
        m_dialogs->pressDetailQuantity(id);
        QCOMPARE(number.size(), 1);
        QCOMPARE(number.first().at(1).toInt(), 3); // max: the units shown
        // Two of the three units are asked for. The answer is given to the number request, yet the
        // dialog reported closed is the detail, and it is closed once.
        m_dialogs->answerNumber(number.first().at(0).toInt(), 2);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(closed.first().at(0).toInt(), id);
        QCOMPARE(m_link.sent.size(), 1);
        // The chosen quantity is sent, not the three units on the card.
        QVERIFY(m_link.sent.first().first.contains(QLatin1String("\"optNum\":2")));
    }

    // With waitFlag "1" the detail still opens, but its action is disabled. Both presses must be
    // ignored by the bridge itself, not just by a greyed button, and they leave the request open
    // until cancel() removes it.
    void aPendingCallDetailDoesNothing() {
        QSignalSpy asked(m_dialogs.get(), &CardDialogBridge::detailRequested);
        const KdsCard card(2, line(QStringLiteral("9"), {.waitFlag = "1"}));
        m_gestures->cardDetailTap(card, false, 2);
        const int id = asked.first().at(0).toInt();
        QCOMPARE(asked.first().at(1).toMap().value(QStringLiteral("actionEnabled")).toBool(), false);
        m_dialogs->pressDetailAction(id);
        m_dialogs->pressDetailQuantity(id);
        QVERIFY(m_link.sent.isEmpty());
        QCOMPARE(m_dialogs->pendingRequests(), 1); // still open
        m_dialogs->cancel(id);
        QCOMPARE(m_dialogs->pendingRequests(), 0);
    }

    void theMergeDialogFollowsItsCardAndClosesWhenItIsGone() {
        QSignalSpy asked(m_dialogs.get(), &CardDialogBridge::mergeDetailRequested);
        QSignalSpy closed(m_dialogs.get(), &CardDialogBridge::dialogClosed);
        // Lines a and b share their names and differ in the item id; the third has another skuName
        // and stands for a different card in the grid.
        const ItemList a = line(QStringLiteral("1"), {.goodsNum = 2.0, .preparingNum = 2.0});
        const ItemList b = line(QStringLiteral("2"));
        const ItemList other = line(QStringLiteral("3"), {.skuName = "米饭"});
        // Line a appears twice for its two units and b once, which gives two groups and a total of
        // 3.
        m_gestures->cardDetailTap({a, a, b}, false, 3);
        QCOMPARE(asked.size(), 1);
        const int id = asked.first().at(0).toInt();
        CardMergeDetail *merge = m_dialogs->mergeDetail();
        QVERIFY(merge);
        QCOMPARE(merge->groups().size(), 2);
        QCOMPARE(merge->total(), 3);
        QCOMPARE(merge->finishTitleKey(),
                 QStringLiteral("kds_card_merge_detail_all_sideIngredients_finish_title"));
        QCOMPARE(merge->cardTemplate(), KdsCardDisplayTemplateType::large);

        // A new list where the card has lost a line: the dialog takes it.
        QSignalSpy changed(merge, &CardMergeDetail::changed);
        // The card is now second in the list, so it has to be recognised by its content and not by
        // its place. Without b, one group and a total of 2 remain.
        showCards({{other}, {a, a}});
        // The dialog may take the new list after follow() has returned, so the change is waited
        // for.
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(merge->groups().size(), 1);
        QCOMPARE(merge->total(), 2);
        QVERIFY(closed.isEmpty());
        // A list without it: the dialog closes with nothing, and nothing is sent.
        showCards({{other}});
        QTRY_COMPARE(closed.size(), 1);
        QCOMPARE(closed.first().at(0).toInt(), id);
        // After closing, the bridge gives out no merge detail any more, and showCards() would do
        // nothing.
        QVERIFY(!m_dialogs->mergeDetail());
        QCOMPARE(m_dialogs->pendingRequests(), 0);
        QVERIFY(m_link.sent.isEmpty());
    }

    void anEmptyListClosesTheMergeDialogAndFinishAllSends() {
        QSignalSpy closed(m_dialogs.get(), &CardDialogBridge::dialogClosed);
        QSignalSpy asked(m_dialogs.get(), &CardDialogBridge::mergeDetailRequested);
        const KdsCard card{line(QStringLiteral("1")), line(QStringLiteral("2"))};
        m_gestures->cardDetailTap(card, false, 2);
        // An empty grid counts like a grid without the card: the dialog closes.
        showCards({});
        QTRY_COMPARE(closed.size(), 1);

        // Finish-all sends what the dialog shows by then: here a line done elsewhere has gone and the
        // other has a new version.
        m_gestures->cardDetailTap(card, false, 2);
        // The second tap has made a second request; last() takes its id, as the first one is
        // already closed.
        const int id = asked.last().at(0).toInt();
        showCards({{line(QStringLiteral("1"), {.version = 5})}});
        // The press has to wait until the dialog has taken the new list, or it would send the
        // lines from the time of the tap.
        QTRY_COMPARE(m_dialogs->mergeDetail()->lines().first().version(), 5);
        m_dialogs->pressMergeFinishAll(id);
        // The spy counts from the start of the test: one closing by the empty list, one by
        // finish-all.
        QCOMPARE(closed.size(), 2);
        QCOMPARE(m_link.sent.size(), 1);
        QCOMPARE(m_link.sent.first().second, Op::sideIngredientsFinish);
        QCOMPARE(m_link.sent.first().first,
                 QStringLiteral("[{\"itemId\":\"1\",\"optNum\":1E0,\"lifeCycle\":\"[\\\"1\\\",\\\"2\\\"]\","
                                "\"version\":5}]"));

        // A line waiting to be called refuses the finish-all and keeps the dialog.
        m_gestures->cardDetailTap({line(QStringLiteral("1")), line(QStringLiteral("2"), {.waitFlag = "1"})},
                                  false, 2);
        m_dialogs->pressMergeFinishAll(asked.last().at(0).toInt());
        QCOMPARE(closed.size(), 2);
        QCOMPARE(m_link.sent.size(), 1);
        QVERIFY(m_dialogs->mergeDetail());
    }

    // Three refunds in a burst: each notice stays until it is acknowledged, in the order they came,
    // every returned dish named; a refund arriving meanwhile joins the end of the queue.
    void refundNoticesQueueInArrivalOrder() {
        // Goes through the JSON parser, so the notices are built from a message text. Unreadable
        // text would give an empty content, and the comparisons below would show it.
        const auto refund = [](const char *table, const char *dish) {
            const std::optional<MqttKdsContent> content = MqttKdsContent::fromJsonText(
                QStringLiteral(R"({"optType":"7","pushDTOList":[{"itemId":"1","spuName":"%1","optNum":1,)"
                               R"("unitName":"份","orderSource":"1","tableDesc":"%2"}]})")
                    .arg(QString::fromUtf8(dish), QString::fromUtf8(table))
                    .toStdString());
            return content.value_or(MqttKdsContent());
        };
        QSignalSpy changed(m_dialogs.get(), &CardDialogBridge::refundNoticeChanged);
        QVERIFY(!m_dialogs->refundShown());
        m_dialogs->showRefundDialog(refund("A1", "鱼香肉丝"));
        m_dialogs->showRefundDialog(refund("A2", "宫保鸡丁"));
        m_dialogs->showRefundDialog(refund("A3", "酸辣汤"));
        // Each arrival is signalled, also while another notice is on the screen, because the count
        // next to it changes.
        QCOMPARE(changed.size(), 3);

        // Puts the table, the dishes and the position in one list, so that one comparison covers
        // the whole notice. It is evaluated anew on each call.
        const auto shown = [&] {
            return QStringList{
                m_dialogs->refundTableText(), m_dialogs->refundRows().join(QLatin1Char('|')),
                QStringLiteral("%1/%2").arg(m_dialogs->refundPosition()).arg(m_dialogs->refundCount())};
        };
        QCOMPARE(shown(), (QStringList{"A1", "鱼香肉丝 x1份", "1/3"}));
        m_dialogs->acknowledgeRefund();
        // Acknowledged notices stay in the count: after the first of three the position reads 2/3,
        // not 1/2.
        QCOMPARE(shown(), (QStringList{"A2", "宫保鸡丁 x1份", "2/3"}));
        m_dialogs->showRefundDialog(refund("B1", "米饭"));
        // The new refund raises the count to 4 but leaves the shown notice and its position alone.
        QCOMPARE(shown(), (QStringList{"A2", "宫保鸡丁 x1份", "2/4"}));
        m_dialogs->acknowledgeRefund();
        QCOMPARE(shown(), (QStringList{"A3", "酸辣汤 x1份", "3/4"}));
        m_dialogs->acknowledgeRefund();
        QCOMPARE(shown(), (QStringList{"B1", "米饭 x1份", "4/4"}));
        m_dialogs->acknowledgeRefund();
        QVERIFY(!m_dialogs->refundShown());
        m_dialogs->acknowledgeRefund(); // nothing left: a stray press changes nothing
        QVERIFY(!m_dialogs->refundShown());

        // The next burst counts from one again.
        m_dialogs->showRefundDialog(refund("C1", "米饭"));
        QCOMPARE(shown(), (QStringList{"C1", "米饭 x1份", "1/1"}));
    }
};

QTEST_MAIN(TestCardDialogs)
#include "test_card_dialogs.moc"
