/*
 * Exercises the conversion of server configuration records into settings models, and the providers
 * that hold those models. A base record goes through BaseSetupProvider, which needs the stall list
 * to turn stall ids into stalls; a row for one work mode goes through applySpecialRow, either
 * directly or inside a SpecialSetUp provider that ignores rows of other modes. Providers keep an
 * edited and a saved copy that start out equal, and the special ones also an applied copy with its
 * own update call. Each test builds its own providers, so the tests do not depend on their order.
 */
#include "config/base_setup_provider.h"
#include "config/special_set_up.h"
#include "config/use_base_setup_model_notifier.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

StallInfo stall(const QString &id, const QString &name) {
    StallInfo s;
    s.stallId = id;
    s.stallName = name;
    return s;
}

// Sets nothing but the mode, so the tests see what the conversion puts into fields that the row
// leaves out.
KdsSpecialConfigList row(const QString &mode) {
    KdsSpecialConfigList r;
    r.workMode = mode;
    return r;
}

// True when the assignment compiles for Model. Because Model is a template parameter, a missing
// field makes the requirement false instead of stopping the build.
template <typename Model> constexpr bool printSlipSettable = requires(Model m) {
    m.printOrderSlip = QString();
};
// Both assignments have to compile, so one missing field is enough to make this false.
template <typename Model> constexpr bool pickupSettable = requires(Model m) {
    m.notifyPickupReady = QString();
    m.autoConfirmDelivery = QString();
};
} // namespace

class TestConfigModels : public QObject {
    Q_OBJECT

private slots:
    void splitsTheServerName_data() {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        // The name ends at the first opening bracket and the id at the closing bracket after it.
        // In "A(B)(C)" that gives "A" and "B", and the second group is dropped.
        QTest::newRow("name and number") << "Kitchen1(3)"
                                         << "Kitchen1"
                                         << "3";
        QTest::newRow("two groups") << "A(B)(C)"
                                    << "A"
                                    << "B";
        // Without brackets the whole text is the name. The id is then an empty string, not an
        // absent value.
        QTest::newRow("no number") << "热菜档"
                                   << "热菜档"
                                   << "";
        // A missing closing bracket is tolerated: everything after the opening one is the id, here
        // "12".
        QTest::newRow("unclosed") << "Pass(12"
                                  << "Pass"
                                  << "12";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }
    void splitsTheServerName() {
        QFETCH(QString, server);
        QFETCH(QString, name);
        QFETCH(QString, id);
        KdsBaseConfig c;
        c.kdsName = server;
        // Splitting the name needs no stall data, so the second argument stays empty.
        const BaseSetUpModel m = BaseSetupProvider::modelFromBaseConfig(c, {});
        QCOMPARE(m.kdsName, name);
        QCOMPARE(m.kdsId, id);
    }

    void convertsTheBaseRecord() {
        ListStallProvider stalls;
        stalls.setStalls({stall("st1", "凉菜"), stall("st2", "热菜"), stall("st3", "面点")});
        BaseSetupProvider provider(&stalls);
        KdsBaseConfig c;
        // The unknown mode "9" is not dropped. It comes out as sideIngredients in its own
        // position, so the result keeps the length and order of the input.
        c.workModeList = QStringList{"2", "9", "4"};
        c.stallIdList = QStringList{"st2", "st9", "st1"};
        // Deliberately not in table order: the expected items below have "0" before "6", which
        // shows that the order source table sets the order, not the record.
        c.orderSourceList = QStringList{"6", "0"};
        c.voiceReminders = "1";
        c.newOrderReminders = "1";
        c.timeoutReminders = "0";
        // Only "1" switches a reminder on here. "0", any other text such as "yes", and the unset
        // winReminders all give false.
        c.dishReturnNotify = "yes";
        c.secondLevelTimeout = 25;
        provider.setkdsBaseConfig(c);

        const BaseSetUpModel m = provider.state();
        QCOMPARE(*m.workStyleList,
                 QList<KdsWorkModeType>(
                     {KdsWorkModeType::cooking, KdsWorkModeType::sideIngredients, KdsWorkModeType::done}));
        // Stall list order; the unknown id stays only in stallIdList.
        QCOMPARE(m.selectStallInfoList->size(), 2);
        QCOMPARE(m.selectStallInfoList->at(0).stallId, QStringLiteral("st1"));
        QCOMPARE(m.selectStallInfoList->at(1).stallId, QStringLiteral("st2"));
        QCOMPARE(m.stallIdList, QStringList({"st2", "st9", "st1"}));
        QCOMPARE(*m.selectSourceItemList, SourceItemList({{"全部", "0"}, {"美团外卖", "6"}}));
        QCOMPARE(m.voiceReminders, true);
        QCOMPARE(m.newOrderReminders, true);
        QCOMPARE(m.timeoutReminders, false);
        QCOMPARE(m.dishReturnNotify, false);
        QCOMPARE(m.winReminders, false);
        // No 15/30 fallback in the conversion.
        QVERIFY(!m.firstLevelTimeout);
        QCOMPARE(m.secondLevelTimeout, 25);
        QVERIFY(!m.orderDisplayRange);
        // Edited and saved copies start out the same.
        QVERIFY(provider.oldSetting() == m);
    }

    void missingBaseRecordGivesSwitchesOff() {
        ListStallProvider stalls;
        BaseSetupProvider provider(&stalls);
        // Before a record arrives the provider holds the initial model with its 15 and 30 minute
        // limits.
        QCOMPARE(provider.state().firstLevelTimeout, 15);
        QCOMPARE(provider.state().secondLevelTimeout, 30);
        // A missing record still replaces the whole state, so the initial 15 does not survive.
        // Switches become false and plain values absent.
        provider.setkdsBaseConfig(std::nullopt);
        const BaseSetUpModel m = provider.state();
        QCOMPARE(m.voiceReminders, false);
        QCOMPARE(m.dishReturnNotify, false);
        QVERIFY(!m.kdsName && !m.kdsId && !m.workStyleList && !m.firstLevelTimeout && !m.stallIdList);
        // Unlike stallIdList, the two selection lists are present but empty, so dereferencing them
        // here is valid.
        QVERIFY(m.selectStallInfoList->isEmpty());
        QVERIFY(m.selectSourceItemList->isEmpty());
    }

    void stallSelectionNeedsIds() {
        ListStallProvider stalls;
        stalls.setStalls({stall("st1", "凉菜")});
        BaseSetupProvider provider(&stalls);
        // No ids means no stalls: an absent and an empty id list both give an empty selection, not
        // the full stall list.
        QVERIFY(provider.getSelectStallInfoList(std::nullopt).isEmpty());
        QVERIFY(provider.getSelectStallInfoList(QStringList{}).isEmpty());
        QCOMPARE(provider.getSelectStallInfoList(QStringList{"st1"}).size(), 1);
    }

    void sourceItemsInTableOrder() {
        // The unknown "x" is skipped and the rest follow the table, so "a", asked for first, comes
        // out last after "1" and "9".
        const SourceItemList items = OrderSourceConfig::getSourceItemListByValues({"a", "9", "x", "1"});
        QCOMPARE(items, SourceItemList({{"收银机点餐", "1"}, {"京东外卖", "9"}, {"云店自助点单", "a"}}));
        QCOMPARE(OrderSourceConfig::sourceList().size(), 11);
    }

    // An absent field in the argument means "keep the old value", so copyWith cannot be used to
    // reset a field to absent. Below, n takes the new limit of 20 and still has the name "Pass"
    // from m.
    void copyWithNeverClears() {
        const BaseSetUpModel m = BaseSetUpModel::initial().copyWith({.kdsName = QStringLiteral("Pass")});
        QCOMPARE(m.kdsName, QStringLiteral("Pass"));
        QCOMPARE(m.firstLevelTimeout, 15);
        const BaseSetUpModel n = m.copyWith({.firstLevelTimeout = 20});
        QCOMPARE(n.kdsName, QStringLiteral("Pass"));
        QCOMPARE(n.firstLevelTimeout, 20);
        const MakeSetUpModel make = MakeSetUpModel{.printOrderSlip = QStringLiteral("1")}.copyWith(
            {.batchCheckOff = QStringLiteral("3")});
        QCOMPARE(make.printOrderSlip, QStringLiteral("1"));
        QCOMPARE(make.batchCheckOff, QStringLiteral("3"));
    }

    void replacedListsAreChanges() {
        const BaseSetUpModel a = BaseSetUpModel::initial().copyWith(
            {.selectSourceItemList = OrderSourceConfig::getSourceItemListByValues({"1"})});
        // The copy shares its list with a, and that is what makes the two equal.
        const BaseSetUpModel copy = a;
        QVERIFY(copy == a);
        // This call builds a new list with the same single item. Operator == treats it as a
        // change, while contentEquals looks at the items and finds none. Code that detects changes
        // with == therefore reacts to a replaced list even when its content is the same.
        const BaseSetUpModel b =
            a.copyWith({.selectSourceItemList = OrderSourceConfig::getSourceItemListByValues({"1"})});
        QVERIFY(!(b == a));
        QVERIFY(b.contentEquals(a));

        // For exempt dishes, identity is judged per dish, not per list: two separate lists holding
        // this same dish object compare equal, but a dish rebuilt from the same values does not.
        const NonMergeSpuList dish(QStringLiteral("1"), QStringList{"g1"});
        const SideGoogsModel side{.nonMergeSpuList = NonMergeSpuLists{dish}};
        QVERIFY(side == SideGoogsModel{.nonMergeSpuList = NonMergeSpuLists{dish}});
        const SideGoogsModel rebuilt{
            .nonMergeSpuList = NonMergeSpuLists{NonMergeSpuList(QStringLiteral("1"), QStringList{"g1"})}};
        QVERIFY(!(side == rebuilt));
        QVERIFY(side.contentEquals(rebuilt));
        // An absent list differs from one with a dish in it.
        QVERIFY(!(side == SideGoogsModel{}));
    }

    void specialRowFillsDefaults() {
        // The row sets the mode and one merge flag. The flag must come through as "1", while the
        // absent fields get their defaults: "0" for the slip and the merge across orders, "1" for
        // the template and the batch setting.
        KdsSpecialConfigList cooking = row("2");
        cooking.mergeSameInOrder = "1";
        const MakeSetUpModel make = applySpecialRow(MakeSetUpModel{}, cooking);
        QCOMPARE(make.printOrderSlip, QStringLiteral("0"));
        QCOMPARE(make.dishDisplayTemplate, QStringLiteral("1"));
        QCOMPARE(make.batchCheckOff, QStringLiteral("1"));
        QCOMPARE(make.mergeSameInOrder, QStringLiteral("1"));
        QCOMPARE(make.mergeSameAcrossOrders, QStringLiteral("0"));
        // The exempt dishes get no default and stay absent, which lets a later row leave them
        // untouched.
        QVERIFY(!make.nonMergeSpuList);

        const PassGoodsSetUpModel pass = applySpecialRow(PassGoodsSetUpModel{}, row("3"));
        QCOMPARE(pass.notifyPickupReady, QStringLiteral("0"));
        QCOMPARE(pass.autoConfirmDelivery, QStringLiteral("0"));
        QCOMPARE(pass.mergeComboItems, QStringLiteral("0"));
    }

    void rowWithoutExemptDishesKeepsThem() {
        SideGoodsSetUpProvider setUp;
        KdsSpecialConfigList first = row("1");
        first.nonMergeSpuList = NonMergeSpuLists{NonMergeSpuList(QStringLiteral("1"), QStringList{"g1"})};
        setUp.changeAppliedModel(first);
        // This row has no exempt dish list at all. Its batchCheckOff is taken over, yet the dishes
        // of the first row remain, because absent means "not mentioned" and only a list that is
        // present replaces them.
        KdsSpecialConfigList second = row("1");
        second.batchCheckOff = "2";
        setUp.changeAppliedModel(second);
        QCOMPARE(setUp.applied().batchCheckOff, QStringLiteral("2"));
        QCOMPARE(setUp.applied().nonMergeSpuList->first().spuIdList(), QStringList{"g1"});
        // An explicit empty list does replace them.
        second.nonMergeSpuList = NonMergeSpuLists{};
        setUp.changeAppliedModel(second);
        QVERIFY(setUp.applied().nonMergeSpuList->isEmpty());
    }

    void rowsOfOtherModesChangeNothing() {
        MakeSetupProvider setUp;
        // Both spies are connected before the first update, so the zero counts below cover every
        // call in the loop.
        QSignalSpy appliedSpy(&setUp, &SpecialSetUp::appliedChanged);
        QSignalSpy editedSpy(&setUp, &SpecialSetUp::stateChanged);
        // This provider accepts mode "2". The loop tries two other known modes, an unknown one and
        // an empty one, through both update calls.
        for (const char *mode : {"1", "3", "7", ""}) {
            setUp.updateConfig(row(mode));
            setUp.changeAppliedModel(row(mode));
        }
        // The template is a good probe, since a row that was accepted would fill it with "1" even
        // though these rows leave it out.
        QVERIFY(!setUp.state().dishDisplayTemplate && !setUp.oldSetting().dishDisplayTemplate);
        QCOMPARE(appliedSpy.count(), 0);
        QCOMPARE(editedSpy.count(), 0);

        KdsSpecialConfigList cooking = row("2");
        cooking.batchCheckOff = "3";
        // One call writes the edited and the saved copy together and emits stateChanged once, so
        // both must show "3" and compare equal.
        setUp.updateConfig(cooking);
        QCOMPARE(setUp.state().batchCheckOff, QStringLiteral("3"));
        QCOMPARE(setUp.oldSetting().batchCheckOff, QStringLiteral("3"));
        QCOMPARE(editedSpy.count(), 1);
        QVERIFY(setUp.state() == setUp.oldSetting());
        QVERIFY(!setUp.applied().batchCheckOff); // the applied copy has its own operation
        // useBatchCheckOff() reads the applied copy, not the edited one. As long as that copy has
        // no value it answers "1", even though the edited copy already says "3".
        QCOMPARE(setUp.useBatchCheckOff(), QStringLiteral("1"));
        setUp.changeAppliedModel(cooking);
        QCOMPARE(appliedSpy.count(), 1);
        QCOMPARE(setUp.useBatchCheckOff(), QStringLiteral("3"));
    }

    // Each mode's model has only its own fields, and a row fills only those.
    void modelsKeepTheirOwnFields() {
        // Checked while compiling, so giving a model a field of another mode breaks the build
        // before any test runs.
        static_assert(!printSlipSettable<SideGoogsModel> && printSlipSettable<MakeSetUpModel>);
        static_assert(!pickupSettable<MakeSetUpModel> && pickupSettable<PassGoodsSetUpModel>);
        KdsSpecialConfigList side = row("1");
        // The side row carries a value for a field that its model lacks. The conversion has to
        // ignore it, and toString() shows that it left no trace.
        side.printOrderSlip = "1";
        const SideGoogsModel model = applySpecialRow(SideGoogsModel{}, side);
        QVERIFY(!model.toString().contains(QStringLiteral("printOrderSlip")));
        QVERIFY(model.toString().startsWith(QStringLiteral("SideGoogsModel{dishDisplayTemplate: 1")));
        QVERIFY(applySpecialRow(PassGoodsSetUpModel{}, row("3"))
                    .toString()
                    .contains(QStringLiteral("notifyPickupReady: 0")));
    }
};

QTEST_MAIN(TestConfigModels)
#include "test_config_models.moc"
