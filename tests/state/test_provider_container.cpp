/*
 * Checks the container that derives the screen's values from the applied setup, the per-mode
 * configuration rows and the current work mode. The cases go from the untouched start values,
 * through a change of each source, to the same values read through Qt properties and QML bindings.
 * Each test slot builds its own container, so no state passes from one to the next. Signal spies
 * and bindings are set up before the state they watch is changed, because they only see what
 * happens afterwards.
 */
#include "state/provider_container.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

using M = KdsWorkModeType;

namespace {
// One mode's configuration as raw strings, so that a test can also pass values no option matches.
// Merging within an order is fixed at "1"; only merging across orders varies.
KdsSpecialConfigList row(const QString &mode, const QString &batch, const QString &templ,
                         const QString &across) {
    KdsSpecialConfigList r;
    r.workMode = mode;
    r.batchCheckOff = batch;
    r.dishDisplayTemplate = templ;
    r.mergeSameInOrder = QStringLiteral("1");
    r.mergeSameAcrossOrders = across;
    return r;
}
} // namespace

class TestProviderContainer : public QObject {
    Q_OBJECT

private slots:
    void startValues() {
        ProviderContainer c;
        QCOMPARE(c.baseSetupModelProvider().firstLevelTimeout, 15);
        QCOMPARE(c.baseSetupModelProvider().secondLevelTimeout, 30);
        QVERIFY(!c.useBaseSetupModelProvider());
        QCOMPARE(c.kdsNameProvider(), QString());
        QCOMPARE(c.kdsIdProvider(), QString());
        // The 15 and 30 above belong to the base setup model. The derived timeouts read the model
        // in use, which is absent until one is applied, so they start at 0.
        QCOMPARE(c.firstTimeoutProvider(), 0);
        QCOMPARE(c.secondTimeoutProvider(), 0);
        QVERIFY(!c.orderDisplayRangeProvider());
        QVERIFY(!c.voiceRemindersProvider() && !c.newOrderRemindersProvider() &&
                !c.timeoutRemindersProvider());
        QVERIFY(!c.dishReturnNotifyProvider());
        QCOMPARE(c.makeSetup()->useBatchCheckOff(), QStringLiteral("1"));
        QCOMPARE(c.passGoodsSetUp()->useDishDisplayTemplate(), QStringLiteral("1"));
        QVERIFY(!c.sideGoodsSetUp()->useMergeSameInOrder());
        QVERIFY(c.passGoodsSetUp()->useNonMergeSpuList().isEmpty());
        for (M mode : {M::sideIngredients, M::cooking, M::foodDelivery})
            QCOMPARE(c.specialSetUp(mode)->mode(), mode);
        // The done mode has no configuration of its own, so callers must expect null here.
        QVERIFY(!c.specialSetUp(M::done));
        QCOMPARE(c.setUpMainProvider(), 0);
        QVERIFY(c.getListStallProvider().isEmpty());

        QCOMPARE(c.kdsWorkModeProvider(),
                 QList<M>({M::sideIngredients, M::cooking, M::foodDelivery, M::done}));
        QCOMPARE(c.currentWorkModeProvider(), M::sideIngredients);
        QCOMPARE(c.kdsGoodsStatusTypeProvider(), KdsGoodsStatusType::all);
        QVERIFY(c.showProvider() && !c.cookingDropDownShowProvider());
        QCOMPARE(c.batchCheckOffProvider(), KdsBatchDishTransType::noUse);
        QCOMPARE(c.kdsCardDisplayTemplateProvider(), KdsCardDisplayTemplateType::middle);
        QVERIFY(c.existSideIngredientsFinishProvider() && c.existCookingFinishProvider());
    }

    void baseValuesFollowTheAppliedModel() {
        ProviderContainer c;
        QSignalSpy idSpy(&c, &ProviderContainer::kdsIdProviderChanged);
        QSignalSpy newOrderSpy(&c, &ProviderContainer::newOrderRemindersProviderChanged);
        BaseSetUpModel applied = BaseSetupProvider::modelFromBaseConfig(KdsBaseConfig{}, {});
        // The first timeout is left out on purpose, and both reminders are on while the voice
        // switch is off, so that the checks below can tell an absent value and a blocked one from
        // a set one.
        applied = applied.copyWith({.kdsName = QStringLiteral("热菜"),
                                    .voiceReminders = false,
                                    .dishReturnNotify = true,
                                    .secondLevelTimeout = 25,
                                    .newOrderReminders = true,
                                    .timeoutReminders = true,
                                    .orderDisplayRange = 3,
                                    .kdsId = QStringLiteral("7")});
        c.useBaseSetupModel()->setState(applied);
        QCOMPARE(c.kdsNameProvider(), QStringLiteral("热菜"));
        QCOMPARE(c.kdsIdProvider(), QStringLiteral("7"));
        // Exactly one signal for the step from the empty id to "7".
        QCOMPARE(idSpy.count(), 1);
        QCOMPARE(c.firstTimeoutProvider(), 0); // absent stays 0, not 15
        QCOMPARE(c.secondTimeoutProvider(), 25);
        QCOMPARE(c.orderDisplayRangeProvider(), 3);
        QVERIFY(c.dishReturnNotifyProvider());
        // The reminders need the voice master switch.
        QVERIFY(!c.newOrderRemindersProvider());
        QVERIFY(!c.timeoutRemindersProvider());
        // Only the voice switch differs from the model before, so the two reminders turning on can
        // come from nothing else.
        c.useBaseSetupModel()->setState(applied.copyWith({.voiceReminders = true}));
        QVERIFY(c.newOrderRemindersProvider());
        QVERIFY(c.timeoutRemindersProvider());
        QVERIFY(newOrderSpy.count() >= 1);
        // Taking the model away must bring back the start values, not leave the last applied ones
        // standing.
        c.useBaseSetupModel()->setState(std::nullopt);
        QCOMPARE(c.kdsIdProvider(), QString());
        QVERIFY(!c.newOrderRemindersProvider());
    }

    void perModeValuesFollowModeAndConfiguration() {
        ProviderContainer c;
        c.sideGoodsSetUp()->changeAppliedModel(row("1", "3", "2", "1"));
        // "7" and "x" match no option. Once cooking is the current mode, the batch setting
        // therefore reads as nullopt, while the card template falls back to middle.
        c.makeSetup()->changeAppliedModel(row("2", "7", "x", "0"));
        c.passGoodsSetUp()->changeAppliedModel(row("3", "2", "", "1"));
        QVERIFY(c.sideGoodsSetUp()->useMergeSameInOrder());
        QVERIFY(c.sideGoodsSetUp()->useMergeSameAcrossOrders());
        QVERIFY(!c.makeSetup()->useMergeSameAcrossOrders());
        QVERIFY(!c.makeSetup()->useMergeComboItems());
        // An empty template in an applied row stays empty; it is not replaced by the start value
        // "1".
        QCOMPARE(c.specialSetUp(M::foodDelivery)->useDishDisplayTemplate(), QString());

        // The current mode is still the first one, so the side row counts: batch "3" gives
        // alwaysUse, template "2" gives large, and across "1" turns the switch on.
        QCOMPARE(c.batchCheckOffProvider(), KdsBatchDishTransType::alwaysUse);
        QCOMPARE(c.kdsCardDisplayTemplateProvider(), KdsCardDisplayTemplateType::large);
        QVERIFY(c.differentOrderSwitchProvider());

        QSignalSpy batchSpy(&c, &ProviderContainer::batchCheckOffProviderChanged);
        c.setCurrentWorkModeNotifierProvider(M::cooking);
        QCOMPARE(batchSpy.count(), 1);
        QCOMPARE(c.batchCheckOffProvider(), std::nullopt); // "7" is no batch setting
        QCOMPARE(c.kdsCardDisplayTemplateProvider(), KdsCardDisplayTemplateType::middle);
        QVERIFY(!c.differentOrderSwitchProvider());

        c.setCurrentWorkModeNotifierProvider(M::foodDelivery);
        QCOMPARE(c.batchCheckOffProvider(), KdsBatchDishTransType::sometimeUse);
        c.setCurrentWorkModeNotifierProvider(M::done);
        // With no configuration behind the done mode, the batch setting is nullopt and the switch
        // is off, although the side and pass rows both have merging across orders on.
        QCOMPARE(c.batchCheckOffProvider(), std::nullopt);
        QVERIFY(!c.differentOrderSwitchProvider());
        QVERIFY(c.isEveryWorkModeFinishStatusProvider());
    }

    void workModeChangesRebuildTheView() {
        ProviderContainer c;
        QSignalSpy currentSpy(&c, &ProviderContainer::currentWorkModeProviderChanged);
        // The done mode is appended to whatever list is given. The current mode, sideIngredients,
        // is no longer in the list, so it moves to cooking with a single signal.
        c.kdsWorkMode()->changeWorkMode({M::cooking});
        QCOMPARE(c.kdsWorkModeProvider(), QList<M>({M::cooking, M::done}));
        QCOMPARE(c.currentWorkModeProvider(), M::cooking);
        QCOMPARE(currentSpy.count(), 1);
        QVERIFY(!c.showSideIngredientsProvider() && c.showCookingProvider() && !c.showFoodDeliveryProvider());
        QVERIFY(!c.existCookingFinishProvider());
        QVERIFY(!c.isEveryWorkModeFinishStatusProvider());
        QCOMPARE(c.dishStatusTypeProvider({}), KdsDishStatusTransType::cookingFinish);

        c.setCurrentWorkModeNotifierProvider(M::done);
        QVERIFY(c.isEveryWorkModeFinishStatusProvider());
        // In the done view the argument decides: {"1", "2"} gives a recovery to cooking, {"1"}
        // alone gives no operation, so callers must handle nullopt.
        QCOMPARE(c.dishStatusTypeProvider({"1", "2"}), KdsDishStatusTransType::recoverToCooking);
        QCOMPARE(c.dishStatusTypeProvider({"1"}), std::nullopt);

        c.kdsWorkMode()->changeWorkMode({M::sideIngredients});
        // A view can count as finished without the done mode: the current mode stays
        // sideIngredients and its own finished choice is enough. The same {"1", "2"} then recovers
        // to side ingredients instead of cooking.
        c.setKdsWorkModeSideIngredientsTypeNotifierProvider(KdsWorkModeSideIngredientsType::finished);
        QVERIFY(c.isEveryWorkModeFinishStatusProvider());
        QCOMPARE(c.dishStatusTypeProvider({"1", "2"}), KdsDishStatusTransType::recoverToSideIngredients);

        // The gestures get their choices through these callables, which must agree with the
        // container's own values.
        const DishStatusTransController::Inputs inputs = c.gestureInputs();
        QCOMPARE(inputs.dishStatusType({}), KdsDishStatusTransType::recoverToSideIngredients);
        QCOMPARE(inputs.batchCheckOff(), KdsBatchDishTransType::noUse);
        QCOMPARE(inputs.currentWorkMode(), M::sideIngredients);

        c.setKdsGoodsSourceTypeNotifierProvider(KdsGoodsSourceType::takeout);
        // The reset puts the source and the finished choice back to their start values but keeps
        // the configured work modes, as the last check shows.
        c.resetHomeScreenState();
        QCOMPARE(c.kdsWorkModeSideIngredientsTypeProvider(), KdsWorkModeSideIngredientsType::unFinish);
        QCOMPARE(c.kdsGoodsSourceTypeProvider(), KdsGoodsSourceType::all);
        QCOMPARE(c.kdsWorkModeProvider(), QList<M>({M::sideIngredients, M::done}));
    }

    void qmlBindingsFollowDerivedValues() {
        ProviderContainer c;
        // Declared after the container and before the item: locals are destroyed in reverse order,
        // so the bindings go first and the container they read goes last.
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("providers"), &c);
        QQmlComponent component(&engine);
        // A binding runs again only when a property it read sends its change signal, so a derived
        // value that changed silently would keep its old value here.
        component.setData("import QtQuick\nItem { property string id: providers.kdsIdProvider;"
                          " property bool remind: providers.newOrderRemindersProvider;"
                          " property bool finished: providers.isEveryWorkModeFinishStatusProvider }",
                          QUrl());
        std::unique_ptr<QObject> item(component.create());
        QVERIFY2(item, qPrintable(component.errorString()));
        QCOMPARE(item->property("id").toString(), QString());
        c.useBaseSetupModel()->setState(
            BaseSetUpModel{.voiceReminders = true, .newOrderReminders = true, .kdsId = QStringLiteral("4")});
        QCOMPARE(item->property("id").toString(), QStringLiteral("4"));
        QVERIFY(item->property("remind").toBool());
        QVERIFY(!item->property("finished").toBool());
        c.setCurrentWorkModeNotifierProvider(M::done);
        QVERIFY(item->property("finished").toBool());
    }

    void qmlReadsTheSameValues() {
        ProviderContainer c;
        KdsBaseConfig config;
        // The configured name carries the id in brackets: "Pass(12)" is split into the name "Pass"
        // and the id "12".
        config.kdsName = QStringLiteral("Pass(12)");
        c.baseSetup()->setkdsBaseConfig(config);
        // The derived values read the model in use, so the parsed state has to be handed over
        // before they show it.
        c.useBaseSetupModel()->setState(c.baseSetup()->state());
        QCOMPARE(c.property("kdsIdProvider").toString(), QStringLiteral("12"));
        QCOMPARE(c.property("kdsNameProvider").toString(), QStringLiteral("Pass"));
        // Written by name through the meta-object; the work mode notifier must then report the new
        // value, as checked at the end.
        QVERIFY(c.setProperty("showProvider", false));
        QSignalSpy storeSpy(&c, &ProviderContainer::homeCardSourceDataProviderChanged);
        QVERIFY(!c.homeCardSourceDataProvider());
        // A pull without lines still makes a state: the store goes from absent to one with a
        // device id, and signals once.
        c.homeCardSourceData()->setState(KdsCardItemList(QStringLiteral("D1"), QList<ItemList>{}));
        QCOMPARE(c.homeCardSourceDataProvider()->deviceId(), QStringLiteral("D1"));
        QCOMPARE(storeSpy.count(), 1);
        QVERIFY(!c.kdsWorkMode()->show());
    }
};

// Creates the application object that the QML engine and its items need, then runs the private
// slots in the order they are declared.
QTEST_MAIN(TestProviderContainer)
#include "test_provider_container.moc"
