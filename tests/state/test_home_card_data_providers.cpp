/*
 * Drives the derived home card values through a real container: a test sets a base model and a
 * card list, then changes the time, the merge settings or the view choices and reads counts, chips
 * and cards back. An injected clock supplies the time, so whether a line is late follows from its
 * create time and the configured minutes. Where announcements matter a counter takes the place of
 * the sound, and captured log lines show which filters ran. State carries over from step to step
 * within a test, so the order of the steps matters.
 */
#include "../kitchen/log_capture.h"
#include "state/provider_container.h"

#include <QtTest>

namespace {

constexpr qint64 kNow = 1'700'000'000'000;
constexpr qint64 kMin = 60'000;

ItemList line(const ItemList::Changes &c) {
    return ItemList().copyWith(c);
}

// Joins the ids within a card by commas and the cards by bars: "1,2|3" is one card of two entries
// and one of a single entry. An entry without an id shows as "?". The pointer must not be null.
QString ids(const SharedCardList &cards) {
    QStringList out;
    for (const KdsCard &card : *cards) {
        QStringList entries;
        for (const ItemList &e : card)
            entries << e.itemId().value_or("?");
        out << entries.join(',');
    }
    return out.join('|');
}

} // namespace

class TestHomeCardDataProviders : public QObject {
    Q_OBJECT

private slots:
    void derivedValuesFollowStoreConfigAndChoices() {
        ProviderContainer c;
        HomeCardDataProviders *h = c.homeCardData();
        qint64 now = kNow;
        // Captures `now` by reference, so adding to it later moves the time the pipeline sees.
        // That alone signals nothing, which is why the refresh call has to follow it further down.
        h->setClock([&] { return now; });
        int announced = 0;
        h->setTimeoutAnnouncementPlayer([&] { ++announced; });

        // Before a store is set the time window is null, while the card list is a real, empty list
        // that can be dereferenced at once.
        QVERIFY(!h->kdsCardItemListFilterByTimeAndTimeoutProvider());
        QVERIFY(h->cardDataProvider()->isEmpty());
        QCOMPARE(h->sideIngredientsRedDotCountProvider(), 0);

        BaseSetUpModel base = BaseSetupProvider::modelFromBaseConfig(KdsBaseConfig{}, {});
        c.useBaseSetupModel()->setState(base.copyWith({.voiceReminders = true,
                                                       .firstLevelTimeout = 10,
                                                       .secondLevelTimeout = 20,
                                                       .timeoutReminders = true}));
        c.homeCardSourceData()->setState(KdsCardItemList(
            "D1",
            QList<ItemList>{
                // The ages are 5:00 and 9:30 minutes against a first timeout of 10, so neither
                // line is late yet. One more minute brings the second to 10:30 and past the limit,
                // while the first stays at 6:00.
                line({.itemId = "1", .preparingNum = 2.0, .orderSource = "1", .createTime = kNow - 5 * kMin}),
                line({.itemId = "2",
                      .cookingNum = 1.0,
                      .orderSource = "4",
                      .createTime = kNow - 9 * kMin - 30'000})}));
        QCOMPARE(ids(h->cardDataProvider()), QStringLiteral("1|1"));
        QCOMPARE(h->sideIngredientsRedDotCountProvider(), 2);
        QCOMPARE(h->cookingRedDotCountProvider(), 1);
        QCOMPARE(h->allTimeoutAddRedDotCountListProvider(), (QList<int>{2, 0, 0, 0, 0}));
        QCOMPARE(announced, 0);

        // A minute later the refresh makes line 2 late: the levels advance and it is announced once.
        QSignalSpy cardsChanged(h, &HomeCardDataProviders::cardDataProviderChanged);
        now += kMin;
        c.homeCardSourceData()->refreshCardItemListTimeoutLevel();
        QCOMPARE(h->unFinishCookingAllTimeoutAddDataCountProvider(KdsGoodsStatusType::timeout), 1);
        QVERIFY(cardsChanged.count() >= 1);
        QCOMPARE(announced, 1);

        // Choices: the source filter and the cooking view.
        LogCapture logs;
        c.setKdsGoodsSourceTypeNotifierProvider(KdsGoodsSourceType::takeout);
        QVERIFY(h->cardDataProvider()->isEmpty());
        QVERIFY(!logs.take().isEmpty()); // every filter run writes its lines
        c.setCurrentWorkModeNotifierProvider(KdsWorkModeType::cooking);
        QCOMPARE(ids(h->cardDataProvider()), QStringLiteral("2"));
        QCOMPARE(h->allTimeoutAddRedDotCountProvider(KdsGoodsStatusType::timeout), 1);
        c.setKdsWorkModeCookingTypeNotifierProvider(KdsWorkModeCookingType::finished);
        // Unset and not 0: the badge has no value at all while the finished cooking list is
        // chosen.
        QCOMPARE(h->cookingRedDotCountProvider(), std::nullopt);
        c.setCurrentWorkModeNotifierProvider(KdsWorkModeType::done);
        QCOMPARE(h->allTimeoutAddRedDotCountProvider(KdsGoodsStatusType::all), std::nullopt);
        QVERIFY(h->allTimeoutAddRedDotCountListProvider().isEmpty());

        // A push reaches the views.
        c.setCurrentWorkModeNotifierProvider(KdsWorkModeType::sideIngredients);
        c.setKdsGoodsSourceTypeNotifierProvider(KdsGoodsSourceType::all);
        PushDTOList::Data p;
        p.itemId = "1";
        p.preparingNum = 1.0;
        p.cookingNum = 1.0;
        MqttKdsContent::Data content;
        content.pushDTOList = QList<PushDTOList>{PushDTOList(p)};
        c.homeCardSourceData()->optKdsItem(MqttKdsContent(content));
        QCOMPARE(ids(h->cardDataProvider()), QStringLiteral("1"));
        QCOMPARE(h->unFinishCookingDataCountProvider(), 2);
    }

    void statusChipsFollowTheMode() {
        ProviderContainer c;
        HomeCardDataProviders *h = c.homeCardData();
        h->setClock([] { return kNow; });
        c.useBaseSetupModel()->setState(BaseSetUpModel{.firstLevelTimeout = 10, .secondLevelTimeout = 20});
        // Both lines are created at the clock's own time, so no timeout counts. Chips add up
        // quantities and not lines: the added line with 2 to prepare gives 2 under "all" and 2
        // under "added". The cooking line stays out, as the mode is side ingredients.
        c.homeCardSourceData()->setState(KdsCardItemList(
            "D1",
            QList<ItemList>{line({.itemId = "1", .preparingNum = 2.0, .isAdd = "1", .createTime = kNow}),
                            line({.itemId = "2", .cookingNum = 1.0, .createTime = kNow})}));
        // all, timeout, hurried, added, pending
        QCOMPARE(h->allTimeoutAddRedDotCountListProvider(), (QList<int>{2, 0, 0, 2, 0}));
        QCOMPARE(h->sideIngredientsRedDotCountProvider(), 2);
        QCOMPARE(h->cookingRedDotCountProvider(), 1);
        c.setCurrentWorkModeNotifierProvider(KdsWorkModeType::done);
        QVERIFY(h->allTimeoutAddRedDotCountListProvider().isEmpty());
    }

    // A merge save re-runs the merging, not the time window: no second timeout announcement (the clock
    // has moved on, so a re-run would announce again); a tab switch re-runs no view's filter.
    void eachStageRecomputesOnItsOwnInputs() {
        ProviderContainer c;
        HomeCardDataProviders *h = c.homeCardData();
        qint64 now = kNow;
        h->setClock([&] { return now; });
        int announced = 0;
        h->setTimeoutAnnouncementPlayer([&] { ++announced; });
        c.useBaseSetupModel()->setState(BaseSetUpModel{.voiceReminders = true,
                                                       .firstLevelTimeout = 10,
                                                       .secondLevelTimeout = 20,
                                                       .timeoutReminders = true});
        c.homeCardSourceData()->setState(KdsCardItemList(
            "D1",
            QList<ItemList>{line({.itemId = "1", .cookingNum = 1.0, .createTime = kNow - 10 * kMin - 5'000}),
                            line({.itemId = "2", .cookingNum = 1.0, .createTime = kNow})}));
        QCOMPARE(h->cookingRedDotCountProvider(), 2);
        QCOMPARE(announced, 1); // line 1 has just passed its first timeout

        LogCapture logs;
        now += 5'000;
        // Holding the old list keeps it alive, so its address cannot be reused and the pointer
        // comparison below proves that a new list was built.
        const SharedCardList merged = h->unFinishCookingDataProvider();
        c.makeSetup()->setApplied(MakeSetUpModel{.mergeSameInOrder = QStringLiteral("1"),
                                                 .mergeSameAcrossOrders = QStringLiteral("1")});
        QVERIFY(h->unFinishCookingDataProvider() != merged); // the merging did re-run
        // Checked after the read above, since a value derived on reading would not have been
        // recomputed any earlier.
        QCOMPARE(announced, 1);

        // Every view's filtered list has been shown once; switching tabs must not filter again.
        (void)h->unFinishSideIngredientsShowDataProvider();
        (void)h->unFinishCookingShowDataProvider();
        (void)h->unFinishDeliveringShowDataProvider();
        // Discards the lines written by the reads above, so that the final check sees only what
        // the tab switch causes.
        logs.take();
        c.setCurrentWorkModeNotifierProvider(KdsWorkModeType::cooking);
        QCOMPARE(h->cardDataProvider()->size(), 1); // the two dishes, merged across orders
        // Only the new tab's chip counts are computed; no view's list is filtered again.
        QCOMPARE(logs.take().filter(QStringLiteral("处理后数据长度为")), QStringList());
    }
};

QTEST_MAIN(TestHomeCardDataProviders)
#include "test_home_card_data_providers.moc"
