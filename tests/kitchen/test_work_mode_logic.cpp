/*
 * Checks the work mode rules of a kitchen display: which status change a tap means in a given
 * view, how settings stored per mode are read, and how KdsWorkModeNotifier reacts to new modes and
 * to a screen reset. The first two are free functions tested on plain values. The notifier tests
 * call its setters in sequence on one object, so each expectation builds on the calls before it.
 * Mode sets are written as digit strings, one digit per mode, both as input and as expected
 * result.
 */
#include "kitchen/kds_work_mode_notifier.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kds_work_mode;
using M = KdsWorkModeType;
using Side = KdsWorkModeSideIngredientsType;
using Cook = KdsWorkModeCookingType;
using Op = KdsDishStatusTransType;
using OptOp = std::optional<KdsDishStatusTransType>;

// Lets addColumn and QFETCH carry the optional in a QVariant. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(OptOp)

namespace {
// For example, "24" gives cooking and done, in that order.
WorkModes modesOf(const QString &codes) {
    WorkModes out;
    for (QChar c : codes)
        out << kdsWorkModeTypeFromValue(QString(c));
    return out;
}
} // namespace

class TestWorkModeLogic : public QObject {
    Q_OBJECT

private slots:
    void dishStatusType_data() {
        // The mode travels as an int and is cast back to the enum in the test function.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("finishedSubView");
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QStringList>("stages");
        QTest::addColumn<OptOp>("expected");
        const QStringList none;
        QTest::newRow("side unfinished")
            << int(M::sideIngredients) << false << "1234" << none << OptOp(Op::sideIngredientsFinish);
        // The finished sub-view turns the action round: the same mode that finishes a stage in the
        // unfinished sub-view now takes the dish back to it.
        QTest::newRow("side finished") << int(M::sideIngredients) << true << "1234" << QStringList{"1", "2"}
                                       << OptOp(Op::recoverToSideIngredients);
        QTest::newRow("cooking unfinished")
            << int(M::cooking) << false << "24" << none << OptOp(Op::cookingFinish);
        QTest::newRow("cooking finished")
            << int(M::cooking) << true << "234" << none << OptOp(Op::recoverToCooking);
        // The finished flag is set here on purpose; delivery has no such sub-view, so the result
        // is still the finish action.
        QTest::newRow("delivery") << int(M::foodDelivery) << true << "34" << none
                                  << OptOp(Op::deliveryFinish);
        // In done mode the dish goes back to the latest stage that is both in its own stages and
        // configured on this display. Here that is 3, delivery; with "124" and stages 1 and 2 it
        // is cooking, and with "14" only side ingredients remain.
        QTest::newRow("done, delivery stage first")
            << int(M::done) << false << "1234" << QStringList{"1", "2", "3"} << OptOp(Op::recoverToDelivery);
        QTest::newRow("done, side and cooking here")
            << int(M::done) << false << "124" << QStringList{"1", "2"} << OptOp(Op::recoverToCooking);
        QTest::newRow("done, side only here")
            << int(M::done) << false << "14" << QStringList{"1", "2"} << OptOp(Op::recoverToSideIngredients);
        // Stages 1 and 2 share nothing with the configured 3 and 4, so there is no action, and
        // callers have to handle the empty optional.
        QTest::newRow("done, no stage here")
            << int(M::done) << false << "34" << QStringList{"1", "2"} << OptOp();
        QTest::newRow("done, no stages") << int(M::done) << false << "1234" << none << OptOp();
    }
    void dishStatusType() {
        QFETCH(int, mode);
        QFETCH(bool, finishedSubView);
        QFETCH(QString, configured);
        QFETCH(QStringList, stages);
        QFETCH(OptOp, expected);
        // One flag drives both sub-view types; the mode decides which of them counts.
        const View view{M(mode), finishedSubView ? Side::finished : Side::unFinish,
                        finishedSubView ? Cook::finished : Cook::unFinish, modesOf(configured)};
        QCOMPARE(kds_work_mode::dishStatusType(view, stages), expected);
    }

    void perModeValues() {
        // The three values belong to side ingredients, cooking and delivery, in that order. The
        // empty one and the unknown "9" both fall back to middle.
        const PerMode<QString> templates{QStringLiteral("2"), QString(), QStringLiteral("9")};
        QCOMPARE(cardDisplayTemplate(M::sideIngredients, templates), KdsCardDisplayTemplateType::large);
        QCOMPARE(cardDisplayTemplate(M::cooking, templates), KdsCardDisplayTemplateType::middle);
        QCOMPARE(cardDisplayTemplate(M::foodDelivery, templates), KdsCardDisplayTemplateType::middle);
        // Done has no value of its own: it gets middle even when all three others say "2", which
        // means large.
        QCOMPARE(
            cardDisplayTemplate(M::done, {QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2")}),
            KdsCardDisplayTemplateType::middle);

        // Unlike the template, an unknown code such as "7" has no fallback here and gives nullopt.
        const PerMode<QString> batch{QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("1")};
        QCOMPARE(batchCheckOff(M::sideIngredients, batch), KdsBatchDishTransType::alwaysUse);
        QCOMPARE(batchCheckOff(M::cooking, batch), std::nullopt);
        QCOMPARE(batchCheckOff(M::foodDelivery, batch), KdsBatchDishTransType::noUse);
        QCOMPARE(batchCheckOff(M::done, batch), std::nullopt);

        QVERIFY(perModeSwitch(M::cooking, {false, true, false}));
        // Done is off even with all three switches on.
        QVERIFY(!perModeSwitch(M::done, {true, true, true}));
    }

    void changeWorkMode() {
        KdsWorkModeNotifier n;
        QCOMPARE(n.workModes(), modesOf("1234"));
        QCOMPARE(n.currentWorkMode(), M::sideIngredients);
        // Attached after the constructor has set the default modes, so it counts only the changes
        // below.
        QSignalSpy modesSpy(&n, &KdsWorkModeNotifier::workModesChanged);

        // An empty set is ignored: no signal, and the modes stay as they were.
        n.changeWorkMode({});
        QCOMPARE(modesSpy.count(), 0);

        n.changeCookingType(Cook::finished);
        // Done is added to the set by itself, giving "24". The current mode, side ingredients, is
        // no longer in it, so the first mode takes over, and the finished sub-view chosen above is
        // reset.
        n.changeWorkMode({M::cooking});
        QCOMPARE(n.workModes(), modesOf("24"));
        QCOMPARE(n.currentWorkMode(), M::cooking);
        QCOMPARE(n.cookingType(), Cook::unFinish);
        QVERIFY(!existCookingFinish(n.workModes()));

        // The same modes again leave the sub-views alone.
        n.changeCookingType(Cook::finished);
        n.changeCurrentWorkMode(M::done);
        // The set equals the current one once done has been added, so it is no change: the
        // sub-view and the current mode stay, and the signal count remains 1.
        n.changeWorkMode({M::cooking, M::done});
        QCOMPARE(n.cookingType(), Cook::finished);
        QCOMPARE(n.currentWorkMode(), M::done);
        QCOMPARE(modesSpy.count(), 1);

        // A real change moves the current mode to the first of the set, although done was current
        // until now.
        n.changeWorkMode(modesOf("13"));
        QCOMPARE(n.currentWorkMode(), M::sideIngredients);
        QVERIFY(existSideIngredientsFinish(n.workModes()));
        QVERIFY(!existCookingFinish(n.workModes()));
        // Done is already in the set and is not added twice; as the only mode it also becomes the
        // current one.
        n.changeWorkMode(modesOf("4"));
        QCOMPARE(n.workModes(), modesOf("4"));
        QCOMPARE(n.currentWorkMode(), M::done);
    }

    void resetScreenStateKeepsModes() {
        KdsWorkModeNotifier n;
        n.changeWorkMode(modesOf("23"));
        // This and the setters below move each value away from its default, so that the checks
        // after the reset can fail if one is missed.
        n.changeCurrentWorkMode(M::foodDelivery);
        n.changeSideIngredientsType(Side::finished);
        n.changeGoodsSourceType(KdsGoodsSourceType::pack);
        n.changeGoodsStatusType(KdsGoodsStatusType::pendingCall);
        n.changeShow(false);
        n.changeCookingDropDownShow(true);
        n.resetScreenState();
        // The configured modes survive the reset, with done added to "23", but the current mode
        // goes back to the first of them, cooking, not to delivery.
        QCOMPARE(n.workModes(), modesOf("234"));
        QCOMPARE(n.currentWorkMode(), M::cooking);
        QCOMPARE(n.sideIngredientsType(), Side::unFinish);
        QCOMPARE(n.goodsSourceType(), KdsGoodsSourceType::all);
        QCOMPARE(n.goodsStatusType(), KdsGoodsStatusType::all);
        QVERIFY(n.show());
        QVERIFY(!n.cookingDropDownShow());
    }
};

QTEST_MAIN(TestWorkModeLogic)
#include "test_work_mode_logic.moc"
