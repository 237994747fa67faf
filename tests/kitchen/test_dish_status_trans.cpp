/*
 * Drives the controller that turns taps on dish cards into status operations. Fakes stand in for
 * the dialogs and the link: a tap either sends items at once, shows a refusal, or opens a dialog
 * whose callback the test then calls as the user would. The settings the controller asks for are
 * fields of the test class, read through closures, so a test can change them after the controller
 * is built. Sent items are compared as JSON text, which fixes their order, quantity and number
 * format as well.
 */
#include "device/file_utils.h"
#include "device/json_fields.h"
#include "device/log_work.h"
#include "kitchen/dish_status_trans_controller.h"
#include "link/cashier_messages.h"

#include <QTemporaryDir>
#include <QtTest>

namespace bj = boost::json;
using Op = KdsDishStatusTransType;
using Batch = KdsBatchDishTransType;

namespace {

// Filled through FakeDialogs::showRefusal, since the controller reports refusals by way of the
// dialog interface.
struct FakeToasts {
    QStringList texts;
};

struct FakeLink : DishStatusTransLink {
    QList<std::pair<QString, Op>> sent; // items as sent, operation
    void dishStatusTrans(const DishStatusTrans &operation) override {
        sent.append({json_fields::serialize(CashierMessages::itemsToJson(operation.items)), operation.type});
    }
};

// Shows nothing: it records which dialog was asked for, with its arguments, and keeps the
// callback. A test answers later by calling that callback, more than once if it likes. The record
// is overwritten by the next dialog and cleared by init(), so "opened" may still name an earlier
// one within a test.
struct FakeDialogs : HomeDialogUtil {
    // Must be set before the first refusal; resetting the struct makes it null again.
    FakeToasts *toasts = nullptr;
    QString opened;
    int max = 0;
    DialogText text;
    bool operable = false;
    KdsCardDisplayTemplateType templ = KdsCardDisplayTemplateType::middle;
    std::function<void(std::optional<int>)> number;
    std::function<void(bool)> recover;
    std::function<void(std::optional<CardDetailResult>)> detail;
    std::function<void(std::optional<QList<ItemList>>)> merge;

    // Leaves "opened" untouched, so a refusal can be told apart from a dialog.
    void showRefusal(const QString &key) override { toasts->texts << key; }
    void showNumOperationDialog(int m, const DialogText &t,
                                std::function<void(std::optional<int>)> done) override {
        opened = "number", max = m, text = t, number = std::move(done);
    }
    void showCardDishRecoverDialog(const DialogText &t, std::function<void(bool)> done) override {
        opened = "recover", text = t, recover = std::move(done);
    }
    void showCardDetailDialog(const QList<ItemList> &, bool op,
                              std::function<void(std::optional<CardDetailResult>)> done) override {
        opened = "detail", operable = op, detail = std::move(done);
    }
    void showCardMergeDetailDialog(KdsCardDisplayTemplateType t, const QList<ItemList> &,
                                   std::function<void(std::optional<QList<ItemList>>)> done) override {
        opened = "merge", templ = t, merge = std::move(done);
    }
    void showCountDownTimerDialog(CardCountDownTimerModel *) override { opened = "countdown"; }
    void showRefundDialog(const MqttKdsContent &) override { opened = "refund"; }
};

// The extra changes are applied last and so win over the base values. lifeCycle is itself a JSON
// text held in a string, not a list.
ItemList line(const QString &id, const ItemList::Changes &extra = {}) {
    ItemList::Changes base;
    base.itemId = id;
    base.skuName = QStringLiteral("宫保鸡丁");
    base.version = 4;
    base.lifeCycle = QStringLiteral("[\"1\",\"2\"]");
    return ItemList().copyWith(base).copyWith(extra);
}

// The JSON text of one request item of a line with the fixture's lifeCycle and version.
QString item(const QString &id, const QString &optNum) {
    // The inner quotes of lifeCycle are escaped twice, once for C++ and once for JSON. The amount
    // is passed as text because doubles are serialized in the form "3E0".
    return QStringLiteral(
               "{\"itemId\":\"%1\",\"optNum\":%2,\"lifeCycle\":\"[\\\"1\\\",\\\"2\\\"]\",\"version\":4}")
        .arg(id, optNum);
}

// n entries of one line, as the pipeline makes one entry per unit.
QList<ItemList> units(const ItemList &l, int n) {
    return QList<ItemList>(n, l);
}

} // namespace

// Test data columns hold their values by metatype, which these enums need in order to be used with
// addColumn and QFETCH.
Q_DECLARE_METATYPE(Batch)
Q_DECLARE_METATYPE(KdsCardTapAreaType)

class TestDishStatusTrans : public QObject {
    Q_OBJECT

    FakeToasts toasts;
    // The controller keeps the addresses of this link and of the dialogs, so init() resets both in
    // place and does not replace the objects.
    FakeLink link;
    FakeDialogs dialogs;
    // Empty stands for a setting that could not be read, which is a different case from noUse.
    std::optional<Batch> batch = Batch::noUse;
    KdsWorkModeType mode = KdsWorkModeType::sideIngredients;
    // Maps the stages handed over by the controller to an operation; an empty result means that no
    // operation applies.
    std::function<std::optional<Op>(const QStringList &)> statusType;
    std::unique_ptr<DishStatusTransController> controller;

    // Receives the log files, so the tests write nothing to the real support directory; it is
    // removed together with the test object.
    QTemporaryDir logDir;

private slots:
    // Has to come before the first log entry, hence once ahead of all tests.
    void initTestCase() { FileUtils::instance().setSupportDirOverride(logDir.path()); }

    // Runs before every test and data row. The toast pointer is set after the dialogs are reset,
    // because the reset clears it.
    void init() {
        toasts = {};
        link = {};
        dialogs = {};
        dialogs.toasts = &toasts;
        batch = Batch::noUse;
        mode = KdsWorkModeType::sideIngredients;
        // The fixture lines carry stages "1" and "2", yet unfinished taps are expected to give the
        // finish operation. That works because the controller passes no stages for an unfinished
        // view and the card's stages for a finished one.
        statusType = [](const QStringList &stages) -> std::optional<Op> {
            return stages.isEmpty() ? Op::sideIngredientsFinish : Op::recoverToSideIngredients;
        };
        // The closures read the fields at call time, so a test may change batch, mode or
        // statusType without building a new controller.
        controller = std::make_unique<DishStatusTransController>(
            DishStatusTransController::Inputs{
                [this] { return batch; }, [this](const QStringList &s) { return statusType(s); },
                [this] { return mode; }, [] { return KdsCardDisplayTemplateType::large; }},
            &dialogs, &link);
    }
    // Shows how setting and tap area decide between sending all units and asking for a number.
    // Without batches the middle sends all and the bottom does nothing; with "sometimes" the
    // bottom asks; with "always" both ask. One unit leaves nothing to choose, so it is sent
    // directly.
    void unfinishedTap_data() {
        QTest::addColumn<Batch>("setting");
        QTest::addColumn<KdsCardTapAreaType>("area");
        QTest::addColumn<int>("unitCount");
        QTest::addColumn<bool>("singlePiece");
        QTest::addColumn<QString>("expected"); // "sent:<items>", "dialog:<max>" or "nothing"
        const auto M = KdsCardTapAreaType::middle, B = KdsCardTapAreaType::bottom;
        const QString three = "sent:[" + item("11", "3E0") + "]";
        QTest::newRow("no batch, middle") << Batch::noUse << M << 3 << false << three;
        QTest::newRow("no batch, bottom") << Batch::noUse << B << 3 << false << "nothing";
        QTest::newRow("sometimes, middle") << Batch::sometimeUse << M << 3 << false << three;
        QTest::newRow("sometimes, bottom") << Batch::sometimeUse << B << 3 << false << "dialog:3";
        QTest::newRow("sometimes, bottom, one unit")
            << Batch::sometimeUse << B << 1 << false << "sent:[" + item("11", "1E0") + "]";
        QTest::newRow("always, middle") << Batch::alwaysUse << M << 3 << false << "dialog:3";
        QTest::newRow("always, bottom") << Batch::alwaysUse << B << 2 << false << "dialog:2";
        // A single piece skips the dialog even under "always", and its amount is goodsNum, 2.5,
        // not the count of entries, 1.
        QTest::newRow("always, single piece")
            << Batch::alwaysUse << M << 1 << true << "sent:[" + item("11", "2.5E0") + "]";
    }
    void unfinishedTap() {
        QFETCH(Batch, setting);
        QFETCH(KdsCardTapAreaType, area);
        QFETCH(int, unitCount);
        QFETCH(bool, singlePiece);
        QFETCH(QString, expected);
        batch = setting;
        const ItemList l =
            singlePiece ? line("11", {.goodsNum = 2.5, .itemGoodsType = QStringLiteral("2")}) : line("11");
        // The total of 7 differs from the unit count on purpose: the expected dialog maximum is 3,
        // the number of entries on the card.
        controller->cardDifferentAreaTap(units(l, unitCount), area, false, 7);
        // Reduces the result to one text. The link is looked at first, and neither branch taken
        // means that the tap had no effect.
        QString outcome = "nothing";
        if (!link.sent.isEmpty()) {
            QCOMPARE(link.sent.first().second, Op::sideIngredientsFinish);
            outcome = "sent:" + link.sent.first().first;
        } else if (dialogs.opened == "number") {
            outcome = "dialog:" + QString::number(dialogs.max);
        }
        QCOMPARE(outcome, expected);
        QVERIFY(toasts.texts.isEmpty());
    }

    // Choosing 2 of the entries 11, 12, 12 takes them from the front: one unit of 11 and one of
    // 12, so two items of amount 1 and not one item of amount 2.
    void numberDialogTakesTheFirstEntries() {
        batch = Batch::alwaysUse;
        const QList<ItemList> card{line("11"), line("12"), line("12")};
        controller->cardDifferentAreaTap(card, KdsCardTapAreaType::middle, false, 5);
        // The arguments "3" and "5" are the number of entries on the card and the total given to
        // the tap.
        QCOMPARE(dialogs.text, (DialogText{"kds_sideIngredients_cooking_delivery_num_title",
                                           {"kds_sideIngredients_num_title", "3", "5"}}));
        dialogs.number(2);
        QCOMPARE(link.sent.size(), 1);
        // The sent text is a bare array while parseObject wants an object, so it is wrapped under
        // a key first.
        const bj::array items =
            json_fields::parseObject(("{\"a\":" + link.sent.first().first + "}").toStdString())
                ->at("a")
                .as_array();
        QCOMPARE(items.size(), 2u);
        for (const bj::value &item : items) {
            // A whole amount must still travel as a double, so the JSON type is checked as well as
            // the value.
            QVERIFY(item.at("optNum").is_double());
            QCOMPARE(item.at("optNum").as_double(), 1.0);
        }
        // Nothing chosen: no operation.
        controller->cardDifferentAreaTap(card, KdsCardTapAreaType::bottom, false, 5);
        dialogs.number(std::nullopt);
        QCOMPARE(link.sent.size(), 1);
    }

    // Covers three ways to stop a tap: a waiting line gives a toast, an unreadable batch setting
    // gives a log entry, and a missing operation sends nothing.
    void refusedTaps() {
        batch = Batch::noUse;
        controller->cardDifferentAreaTap(units(line("11", {.waitFlag = QStringLiteral("1")}), 2),
                                         KdsCardTapAreaType::middle, false, 2);
        QCOMPARE(toasts.texts, QStringList{"kds_wait_dish_cannot_operate_tips"});

        batch.reset();
        // The spy must exist before the tap, or the entry's signal would be missed.
        QSignalSpy logs(&LogWork::instance(), &LogWork::entryWritten);
        controller->cardDifferentAreaTap(units(line("11"), 2), KdsCardTapAreaType::middle, false, 2);
        // Makes sure pending log output is written before the signals are counted.
        LogWork::instance().flush();
        QCOMPARE(logs.count(), 1);
        QVERIFY(logs.first().at(1).toString().contains(QStringLiteral("分批划菜类型获取失败")));
        QVERIFY(link.sent.isEmpty());
        QVERIFY(dialogs.opened.isEmpty());

        batch = Batch::noUse;
        statusType = [](const QStringList &) { return std::optional<Op>(); };
        controller->cardDifferentAreaTap(units(line("11"), 2), KdsCardTapAreaType::middle, false, 2);
        QVERIFY(link.sent.isEmpty());
    }

    // Each recover operation has its own refusal text for refunded dishes and its own stage name
    // for the confirmation.
    void finishedTap_data() {
        QTest::addColumn<Op>("operation");
        QTest::addColumn<QString>("refundToast");
        QTest::addColumn<QString>("stageKey");
        QTest::newRow("to side ingredients")
            << Op::recoverToSideIngredients << "kds_refund_cannot_recovery_to_sideIngredients_tips"
            << "kds_side_ingredients_wait_title";
        QTest::newRow("to cooking") << Op::recoverToCooking << "kds_refund_cannot_recovery_to_cooking_tips"
                                    << "kds_cooking_wait_title";
        QTest::newRow("to delivery") << Op::recoverToDelivery << "kds_refund_cannot_recovery_to_delivery_tips"
                                     << "kds_food_delivery_wait_title";
    }
    // In a finished view a tap asks before it recovers, and the tap area does not matter: the
    // bottom reaches the refund check and the middle reaches the confirmation.
    void finishedTap() {
        QFETCH(Op, operation);
        QFETCH(QString, refundToast);
        QFETCH(QString, stageKey);
        QStringList seenStages;
        statusType = [&](const QStringList &s) -> std::optional<Op> {
            seenStages = s;
            return operation;
        };
        batch.reset(); // ignored in finished views

        controller->cardDifferentAreaTap({line("11", {.isRefund = QStringLiteral("1")})},
                                         KdsCardTapAreaType::bottom, true, 1);
        QCOMPARE(toasts.texts, QStringList{refundToast});
        QVERIFY(dialogs.opened.isEmpty());

        // Both counts are 5 against 2 units, so the quantity check cannot refuse whichever
        // operation the row uses.
        const QList<ItemList> card = units(line("11", {.cookingNum = 5, .deliveringNum = 5}), 2);
        controller->cardDifferentAreaTap(card, KdsCardTapAreaType::middle, true, 2);
        // The lifeCycle text has been decoded into a list before the operation is looked up.
        QCOMPARE(seenStages, QStringList({"1", "2"}));
        QCOMPARE(dialogs.text, (DialogText{"kds_card_dish_recover_content", {"宫保鸡丁", stageKey}}));
        // Declining sends nothing; the same stored callback is then called again with consent,
        // which sends the one operation.
        dialogs.recover(false);
        QVERIFY(link.sent.isEmpty());
        dialogs.recover(true);
        QCOMPARE(link.sent.size(), 1);
        QCOMPARE(link.sent.first().second, operation);
    }

    // The variant goes in brackets after the dish name unless it is missing or equal to that name.
    // Without a dish name the variant stands alone.
    void recoverDishName_data() {
        QTest::addColumn<QString>("spu");
        QTest::addColumn<QString>("sku");
        QTest::addColumn<QString>("named");
        QTest::newRow("a variant of the dish") << "宫保鸡丁"
                                               << "中辣"
                                               << "宫保鸡丁(中辣)";
        QTest::newRow("the variant is the dish") << "宫保鸡丁"
                                                 << "宫保鸡丁"
                                                 << "宫保鸡丁";
        QTest::newRow("no variant") << "宫保鸡丁"
                                    << ""
                                    << "宫保鸡丁";
        QTest::newRow("only a variant") << ""
                                        << "宫保鸡丁"
                                        << "宫保鸡丁";
    }
    void recoverDishName() {
        QFETCH(QString, spu);
        QFETCH(QString, sku);
        QFETCH(QString, named);
        ItemList::Changes c;
        // An empty column leaves the field unset, so these rows test a missing name and not an
        // empty one.
        if (!spu.isEmpty()) c.spuName = spu;
        if (!sku.isEmpty()) c.skuName = sku;
        QCOMPARE(DishStatusTransController::recoverDishName(ItemList().copyWith(c)), named);
        // The recover confirmation names it so.
        statusType = [](const QStringList &) -> std::optional<Op> { return Op::recoverToCooking; };
        controller->cardDifferentAreaTap(
            {ItemList().copyWith(c).copyWith({.itemId = "9", .lifeCycle = "[\"1\",\"2\"]"})},
            KdsCardTapAreaType::middle, true, 1);
        QCOMPARE(dialogs.text.args.value(0), named);
    }

    // Before a recovery, the count of the stage that follows in the line's lifeCycle must cover
    // the units to take back. For three units going back to side ingredients with stages "1" and
    // "2", a cookingNum of 3 passes and 2 is refused, even with a deliveringNum of 9. With stages
    // "1" and "3" deliveringNum decides instead, and if no later stage is listed nothing is
    // checked. A cooking value of -1 means that the field is not set, which counts as too few.
    void recoverChecks_data() {
        QTest::addColumn<Op>("operation");
        QTest::addColumn<QString>("lifeCycle");
        QTest::addColumn<double>("cooking");
        QTest::addColumn<double>("delivering");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("cooked units are enough")
            << Op::recoverToSideIngredients << R"(["1","2"])" << 3.0 << 0.0 << "";
        QTest::newRow("fewer cooked units") << Op::recoverToSideIngredients << R"(["1","2"])" << 2.0 << 9.0
                                            << "kds_cooked_cannot_recovery_to_sideIngredients_tips";
        QTest::newRow("no cooking count") << Op::recoverToSideIngredients << R"(["1","2","3"])" << -1.0 << 9.0
                                          << "kds_cooked_cannot_recovery_to_sideIngredients_tips";
        QTest::newRow("side to delivery") << Op::recoverToSideIngredients << R"(["1","3"])" << 9.0 << 2.0
                                          << "kds_delivery_cannot_recovery_to_sideIngredients_tips";
        QTest::newRow("side to delivery, enough")
            << Op::recoverToSideIngredients << R"(["1","3"])" << 0.0 << 3.0 << "";
        QTest::newRow("cooking to delivery") << Op::recoverToCooking << R"(["2","3"])" << 9.0 << 1.0
                                             << "kds_delivery_cannot_recovery_to_cooking_tips";
        QTest::newRow("cooking without delivery")
            << Op::recoverToCooking << R"(["1","2"])" << 0.0 << 0.0 << "";
        QTest::newRow("to delivery is not checked")
            << Op::recoverToDelivery << R"(["3"])" << 0.0 << 0.0 << "";
    }
    void recoverChecks() {
        QFETCH(Op, operation);
        QFETCH(QString, lifeCycle);
        QFETCH(double, cooking);
        QFETCH(double, delivering);
        QFETCH(QString, refusal);
        ItemList::Changes d{.deliveringNum = delivering, .lifeCycle = lifeCycle};
        if (cooking >= 0) d.cookingNum = cooking;
        // Three entries of one line make three units, the number the counts are held against and
        // the amount expected in the request.
        const QList<ItemList> entries = units(line("11", d), 3);
        // Calls the operation directly, past the confirmation, so the quantity check alone
        // decides.
        controller->dishStatusTrans(entries, operation, DishStatusTransController::decodeStages(lifeCycle));
        if (refusal.isEmpty()) {
            QCOMPARE(link.sent.size(), 1);
            QVERIFY(link.sent.first().first.contains(R"("optNum":3E0)"));
        } else {
            QVERIFY(link.sent.isEmpty());
            QCOMPARE(toasts.texts, QStringList{refusal});
        }
    }

    // Entries of one line are merged at the place where the line first appears: 9, 30, 9 becomes 9
    // with amount 2, then 30. The single piece takes its goodsNum of 1.5. An entry without data
    // still counts as one unit, and its missing fields are sent as null.
    void requestItemsOnePerLineInOrder() {
        const QList<ItemList> entries{line("9"),
                                      line("30", {.goodsNum = 1.5, .itemGoodsType = QStringLiteral("2")}),
                                      line("9"), ItemList(ItemList::Data{})};
        QCOMPARE(json_fields::serialize(
                     CashierMessages::itemsToJson(DishStatusTransController::requestItems(entries))),
                 "[" + item("9", "2E0") + "," + item("30", "1.5E0") +
                     ",{\"itemId\":null,\"optNum\":1E0,\"lifeCycle\":null,\"version\":null}]");
    }

    // A card whose entries share one itemId opens the plain detail dialog. In a finished view it
    // is not operable, yet its result is still carried out: choosing 2 of 3 units sends amount 2.
    void detailTapOneLine() {
        statusType = [](const QStringList &s) -> std::optional<Op> {
            return s.isEmpty() ? Op::cookingFinish : Op::recoverToCooking;
        };
        const QList<ItemList> card = units(line("11", {.deliveringNum = 9}), 3);
        controller->cardDetailTap(card, true, 3);
        QCOMPARE(dialogs.opened, QStringLiteral("detail"));
        QVERIFY(!dialogs.operable);
        dialogs.detail(CardDetailResult{true, 2});
        QCOMPARE(link.sent.size(), 1);
        QCOMPARE(link.sent.first().second, Op::recoverToCooking); // the card's stages are passed
        QVERIFY(link.sent.first().first.contains(R"("optNum":2E0)"));

        controller->cardDetailTap(card, false, 3);
        QVERIFY(dialogs.operable);
        dialogs.detail(std::nullopt);
        // Closing without a result adds no operation, so the count stays at the one sent before.
        QCOMPARE(link.sent.size(), 1);
    }

    void detailTapSeveralLines() {
        const QList<ItemList> card{line("11"), line("12")};
        controller->cardDetailTap(card, false, 2);
        QCOMPARE(dialogs.opened, QStringLiteral("merge"));
        // The fake starts out with "middle", so "large" can only have come from the controller's
        // template input.
        QCOMPARE(dialogs.templ, KdsCardDisplayTemplateType::large);
        dialogs.merge(std::nullopt); // closed
        QVERIFY(link.sent.isEmpty());
        controller->cardDetailTap(card, false, 2);
        dialogs.merge(QList<ItemList>{line("12")}); // what the dialog showed at the end
        QCOMPARE(link.sent.size(), 1);
        QCOMPARE(link.sent.first().second, Op::sideIngredientsFinish);
        QCOMPARE(link.sent.first().first, "[" + item("12", "1E0") + "]");
        QVERIFY(
            !controller->pressMergeFinishAll({line("11"), line("12", {.waitFlag = QStringLiteral("1")})}));
        QCOMPARE(toasts.texts, QStringList{"kds_wait_dish_cannot_operate_tips"});
    }

    void detailDialogButtons() {
        QCOMPARE(DishStatusTransController::detailActionTitleKey(Op::recoverToSideIngredients),
                 QStringLiteral("kds_card_detail_sideIngredients_recover_title"));
        QCOMPARE(DishStatusTransController::detailActionTitleKey(Op::deliveryFinish),
                 QStringLiteral("kds_card_detail_delivery_title"));
        // The waiting line is turned down without a toast here, unlike in the merge dialog: the
        // list compared below holds the refund text alone.
        QVERIFY(!controller->pressDetailAction({line("1", {.waitFlag = QStringLiteral("1")})},
                                               Op::cookingFinish));
        QVERIFY(!controller->pressDetailAction({line("1", {.isRefund = QStringLiteral("1")})},
                                               Op::recoverToCooking));
        QCOMPARE(toasts.texts, QStringList{"kds_refund_cannot_recovery_to_cooking_tips"});
        // An empty quantity in an accepted result means that no number was picked.
        QCOMPARE(controller->pressDetailAction({line("1")}, Op::cookingFinish),
                 (CardDetailResult{true, std::nullopt}));

        // The quantity choice needs the flag to be true and more than one unit. A single piece has
        // none even with a goodsNum of 3, since that is an amount of one entry and not a number of
        // units.
        QVERIFY(DishStatusTransController::detailHasQuantityDropDown(units(line("1"), 2), true));
        QVERIFY(!DishStatusTransController::detailHasQuantityDropDown(units(line("1"), 2), false));
        QVERIFY(!DishStatusTransController::detailHasQuantityDropDown(units(line("1"), 1), true));
        QVERIFY(!DishStatusTransController::detailHasQuantityDropDown(
            {line("1", {.goodsNum = 3, .itemGoodsType = QStringLiteral("2")})}, true));

        std::optional<CardDetailResult> closedWith;
        // Changed after the controller was built; the title argument below shows that the mode is
        // read when the button is pressed.
        mode = KdsWorkModeType::foodDelivery;
        // The number dialog opens on top of the detail dialog, and its answer is passed on through
        // the callback: choosing 3 of 4 closes the detail with an accepted result of 3.
        controller->pressDetailQuantity(units(line("1"), 4), 4,
                                        [&](std::optional<CardDetailResult> r) { closedWith = r; });
        QCOMPARE(dialogs.max, 4);
        QCOMPARE(dialogs.text.args.first(), QStringLiteral("kds_delivery_num_title"));
        dialogs.number(3);
        QCOMPARE(closedWith, (CardDetailResult{true, 3}));
    }
};

QTEST_MAIN(TestDishStatusTrans)
#include "test_dish_status_trans.moc"
