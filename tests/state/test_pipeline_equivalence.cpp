// The container's derived values against a from-scratch run of the pipeline's pure functions, after every
// step of random push sequences: cards, badges, chip counts, log lines and timeout announcements must be
// identical, so that whatever the derived values keep between recomputations never changes an output.
#include "../kitchen/log_capture.h"
#include "state/provider_container.h"

#include <QtTest>
#include <random>

using namespace DisplayPipeline;

namespace {

constexpr qint64 kNow = 1'700'000'000'000;
constexpr qint64 kMin = 60'000;
const QString kLife = QStringLiteral("[\"1\",\"2\",\"3\"]");

struct Random {
    explicit Random(unsigned seed) : rng(seed) {}
    int pick(int n) { return int(rng() % unsigned(n)); }
    bool chance(int percent) { return pick(100) < percent; }
    std::mt19937 rng;
};

// Few dishes, orders and properties, so that lines merge often.
ItemList randomLine(Random &r, int id, qint64 now) {
    const int dish = r.pick(4);
    const qint64 created = now - qint64(r.pick(150)) * kMin - r.pick(60) * 1000;
    const int wait = r.pick(8);
    return ItemList().copyWith(
        {.itemId = QString::number(1000 + id),
         .busiOrderId = QStringLiteral("o%1").arg(r.pick(6)),
         .goodsNum = double(1 + r.pick(3)),
         .spuId = QStringLiteral("spu%1").arg(dish),
         .skuName = QStringLiteral("dish%1").arg(dish),
         .itemGoodsType = r.chance(10) ? "2" : "1",
         .preparingNum = double(r.pick(3)),
         .cookingNum = r.pick(3) + (r.chance(10) ? 0.5 : 0.0),
         .deliveringNum = double(r.pick(2)),
         .completedNum = double(r.pick(2)),
         .refundNum = double(r.chance(15) ? 1 : 0),
         .propertyValue = r.chance(30) ? "辣" : "",
         .orderSource = QString::number(1 + r.pick(9)),
         .isPackageSubGoods = r.chance(20) ? "1" : "0",
         .isBox = r.chance(20) ? "1" : "0",
         .isAdd = r.chance(15) ? "1" : "0",
         .createTime = created,
         .version = 1,
         .waitFlag = wait == 0   ? "1"
                     : wait == 1 ? "2"
                                 : "0",
         .urgentFlag = r.chance(10) ? "1" : "0",
         .openTime = r.chance(50) ? std::optional<qint64>(created + r.pick(20) * kMin) : std::nullopt,
         .lifeCycle = kLife,
         .preparedTime = created + r.pick(10) * kMin,
         .cookedTime = created + r.pick(20) * kMin,
         .deliveredTime = created + r.pick(30) * kMin,
         .refundedTime = created + r.pick(30) * kMin});
}

PushDTOList randomPush(Random &r, const QString &id, qint64 version) {
    PushDTOList::Data p;
    p.itemId = id;
    p.version = version;
    if (r.chance(70)) {
        p.preparingNum = double(r.pick(3));
        p.cookingNum = double(r.pick(3));
        p.deliveringNum = double(r.pick(2));
        p.completedNum = double(r.pick(3));
    }
    // Fields of the merge key change too, to values that sort before and after the old ones.
    const auto oneOf = [&r](std::initializer_list<const char *> values) {
        return QString::fromUtf8(values.begin()[r.pick(int(values.size()))]);
    };
    if (r.chance(20)) p.waitFlag = oneOf({"0", "1", "2"});
    if (r.chance(20)) p.urgentFlag = r.chance(50) ? "1" : "0";
    if (r.chance(15)) p.remark = oneOf({"", "快", "快点上", "分开装"});
    if (r.chance(10)) p.propertyValue = oneOf({"", "辣", "微辣"});
    if (r.chance(10)) p.method = oneOf({"", "蒸", "炒"});
    if (r.chance(10)) p.attach = oneOf({"", "加蛋", "不要葱"});
    if (r.chance(10)) p.tableDesc = oneOf({"A01", "B02", "C03"});
    if (r.chance(10)) p.isAdd = r.chance(50) ? "1" : "0";
    if (r.chance(10)) p.refundNum = 1.0;
    return PushDTOList(p);
}

struct Settings {
    DisplayConfig config;
    void apply(ProviderContainer &c) const {
        const auto code = [](bool on) { return std::optional<QString>(on ? "1" : "0"); };
        c.useBaseSetupModel()->setState(BaseSetUpModel{.voiceReminders = true,
                                                       .firstLevelTimeout = config.firstTimeoutMinutes,
                                                       .secondLevelTimeout = config.secondTimeoutMinutes,
                                                       .workStyleList = workModes(),
                                                       .timeoutReminders = config.timeoutReminders,
                                                       .orderDisplayRange = config.orderDisplayRangeHours});
        const auto never = [](const ModeMergeSettings &m) {
            return NonMergeSpuLists{NonMergeSpuList(QStringLiteral("1"), m.nonMergeSpuIds.values())};
        };
        c.sideGoodsSetUp()->setApplied(
            SideGoogsModel{.mergeSameInOrder = code(config.sideGoods.sameInOrder),
                           .mergeSameAcrossOrders = code(config.sideGoods.acrossOrders),
                           .mergeComboItems = code(config.sideGoods.comboItems),
                           .nonMergeSpuList = never(config.sideGoods)});
        c.makeSetup()->setApplied(MakeSetUpModel{.mergeSameInOrder = code(config.make.sameInOrder),
                                                 .mergeSameAcrossOrders = code(config.make.acrossOrders),
                                                 .mergeComboItems = code(config.make.comboItems),
                                                 .nonMergeSpuList = never(config.make)});
        c.passGoodsSetUp()->setApplied(
            PassGoodsSetUpModel{.mergeSameInOrder = code(config.passGoods.sameInOrder),
                                .mergeSameAcrossOrders = code(config.passGoods.acrossOrders),
                                .mergeComboItems = code(config.passGoods.comboItems),
                                .nonMergeSpuList = never(config.passGoods)});
        c.kdsWorkMode()->changeWorkMode(*c.useBaseSetupModelProvider()->workStyleList);
    }
    QList<KdsWorkModeType> workModes() const {
        QList<KdsWorkModeType> modes;
        if (config.showSideIngredients) modes << KdsWorkModeType::sideIngredients;
        if (config.showCooking) modes << KdsWorkModeType::cooking;
        if (config.showFoodDelivery) modes << KdsWorkModeType::foodDelivery;
        return modes.isEmpty() ? QList<KdsWorkModeType>{KdsWorkModeType::done} : modes;
    }
    static Settings random(Random &r) {
        Settings s;
        s.config.firstTimeoutMinutes = 5 + r.pick(20);
        s.config.secondTimeoutMinutes = s.config.firstTimeoutMinutes + r.pick(30);
        s.config.orderDisplayRangeHours = 1 + r.pick(3);
        s.config.timeoutReminders = r.chance(90);
        // Every set of configured stages, the done view alone included.
        const int stages = r.pick(8);
        s.config.showSideIngredients = stages & 1;
        s.config.showCooking = stages & 2;
        s.config.showFoodDelivery = stages & 4;
        const auto mode = [&] {
            return ModeMergeSettings{r.chance(70), r.chance(50), r.chance(50),
                                     r.chance(30) ? QSet<QString>{QStringLiteral("spu1")} : QSet<QString>{}};
        };
        s.config.sideGoods = mode();
        s.config.make = mode();
        s.config.passGoods = mode();
        return s;
    }
};

// The log entries without their time stamps, in a fixed order (the derived values are read lazily, so
// their lines come in another order than the plain run's).
QStringList entryTexts(const QStringList &entries) {
    QStringList texts;
    for (const QString &e : entries) {
        const QString text = e.mid(e.indexOf(QChar(0xFF1A)) + 1).trimmed();
        if (text.contains(QStringLiteral("长度为："))) texts << text; // the filters' lines, not the store's
    }
    texts.sort();
    return texts;
}

// Everything the screens read, in a form that compares whole entries.
struct Outputs {
    std::optional<QList<ItemList>> annotated;
    QList<std::optional<KdsCardList>> lists;
    KdsCardList cards;
    QList<int> counts;
    QList<std::optional<int>> badges;
    QList<int> chips;
    QStringList logs;
    bool operator==(const Outputs &) const = default;
};

std::optional<KdsCardList> opt(const SharedCardList &cards) {
    return cards ? std::optional<KdsCardList>(*cards) : std::nullopt;
}

Outputs fromContainer(ProviderContainer &c, LogCapture &log, const QStringList &earlier = {}) {
    HomeCardDataProviders *h = c.homeCardData();
    Outputs o;
    if (const SharedKdsCardItemList a = h->kdsCardItemListFilterByTimeAndTimeoutProvider())
        o.annotated = a->lines();
    o.lists = {opt(h->unFinishSideIngredientsDataProvider()),
               opt(h->unFinishCookingDataProvider()),
               opt(h->unFinishDeliveringDataProvider()),
               opt(h->finishSideIngredientsDataProvider()),
               opt(h->finishCookingDataProvider()),
               opt(h->completedDataProvider()),
               opt(h->unFinishSideIngredientsShowDataProvider()),
               opt(h->unFinishCookingShowDataProvider()),
               opt(h->unFinishDeliveringShowDataProvider()),
               opt(h->finishSideIngredientsShowDataProvider()),
               opt(h->finishCookingShowDataProvider()),
               opt(h->completedShowDataProvider())};
    o.cards = *h->cardDataProvider();
    o.counts = {h->unFinishSideIngredientsDataCountProvider(), h->unFinishCookingDataCountProvider(),
                h->unFinishDeliveringDataCountProvider(), h->foodDeliveringRedDotCountProvider()};
    o.badges = {h->sideIngredientsRedDotCountProvider(), h->cookingRedDotCountProvider()};
    o.chips = h->allTimeoutAddRedDotCountListProvider();
    for (KdsGoodsStatusType s : values<KdsGoodsStatusType>())
        o.chips << h->unFinishSideIngredientsAllTimeoutAddDataCountProvider(s)
                << h->unFinishCookingAllTimeoutAddDataCountProvider(s)
                << h->unFinishDeliveringAllTimeoutAddDataCountProvider(s);
    o.logs = entryTexts(earlier + log.take());
    return o;
}

// `announcer` is given when the time window is recomputed (the store or its settings changed).
Outputs fromScratch(const CardSourceState &store, const DisplayConfig &config, const HomeViewChoice &v,
                    qint64 now, TimeoutAnnouncer *announcer, LogCapture &log) {
    const std::optional<KdsCardItemList> annotated =
        filterByTimeAndTimeout(store ? std::optional<KdsCardItemList>(*store) : std::nullopt, config, now);
    if (announcer) announcer->check(annotated, config, now);
    const std::optional<KdsCardList> side = unFinishData(annotated, KdsWorkModeType::sideIngredients, config);
    const std::optional<KdsCardList> cook = unFinishData(annotated, KdsWorkModeType::cooking, config);
    const std::optional<KdsCardList> deliver = unFinishData(annotated, KdsWorkModeType::foodDelivery, config);
    const std::optional<KdsCardList> sideDone =
        finishData(annotated, KdsWorkModeFinishedType::sideIngredientsFinish, config);
    const std::optional<KdsCardList> cookDone =
        finishData(annotated, KdsWorkModeFinishedType::cookingFinish, config);
    const std::optional<KdsCardList> done =
        finishData(annotated, KdsWorkModeFinishedType::doneFinish, config);
    ShowData show{unFinishShowData(side, KdsWorkModeType::sideIngredients, v.source, v.status),
                  unFinishShowData(cook, KdsWorkModeType::cooking, v.source, v.status),
                  unFinishShowData(deliver, KdsWorkModeType::foodDelivery, v.source, v.status),
                  finishShowData(sideDone, v.source),
                  finishShowData(cookDone, v.source),
                  finishShowData(done, v.source)};
    Outputs o;
    if (annotated) o.annotated = annotated->lines();
    o.lists = {side,
               cook,
               deliver,
               sideDone,
               cookDone,
               done,
               show.unFinishSideIngredients,
               show.unFinishCooking,
               show.unFinishDelivering,
               show.finishSideIngredients,
               show.finishCooking,
               show.completed};
    o.cards = cardData(v, show);
    o.counts = {entryCount(side), entryCount(cook), entryCount(deliver), entryCount(deliver)};
    o.badges = {sideIngredientsRedDotCount(entryCount(side), v.sideIngredientsType),
                cookingRedDotCount(entryCount(cook), v.cookingType)};
    const std::optional<KdsCardList> current = v.mode == KdsWorkModeType::sideIngredients ? side
                                               : v.mode == KdsWorkModeType::cooking       ? cook
                                                                                          : deliver;
    if (v.mode != KdsWorkModeType::done)
        for (KdsGoodsStatusType s : values<KdsGoodsStatusType>())
            o.chips << statusChipCount(current, v.source, s);
    for (KdsGoodsStatusType s : values<KdsGoodsStatusType>())
        o.chips << statusChipCount(side, v.source, s) << statusChipCount(cook, v.source, s)
                << statusChipCount(deliver, v.source, s);
    o.logs = entryTexts(log.take());
    return o;
}

// Which of the outputs differ, for the failure message.
QString difference(const Outputs &a, const Outputs &b) {
    QStringList parts;
    if (a.annotated != b.annotated) parts << QStringLiteral("time window");
    for (qsizetype i = 0; i < a.lists.size(); ++i)
        if (a.lists.at(i) != b.lists.at(i)) parts << QStringLiteral("list %1").arg(i);
    if (a.cards != b.cards) parts << QStringLiteral("current cards");
    if (a.counts != b.counts) parts << QStringLiteral("counts");
    if (a.badges != b.badges) parts << QStringLiteral("badges");
    if (a.chips != b.chips) parts << QStringLiteral("chips");
    if (a.logs != b.logs) {
        QStringList onlyA = a.logs;
        QStringList onlyB = b.logs;
        for (const QString &l : a.logs)
            if (onlyB.removeOne(l)) onlyA.removeOne(l);
        parts << QStringLiteral("log lines only in the derived values: %1; only in the plain run: %2")
                     .arg(onlyA.join(QStringLiteral(" / ")), onlyB.join(QStringLiteral(" / ")));
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

class TestPipelineEquivalence : public QObject {
    Q_OBJECT

private slots:
    void randomPushSequences_data() {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed = 1; seed <= 12; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void randomPushSequences() {
        QFETCH(unsigned, seed);
        Random r(seed);
        qint64 now = kNow;
        ProviderContainer c;
        HomeCardDataProviders *h = c.homeCardData();
        h->setClock([&] { return now; });
        int announcedByContainer = 0;
        int announcedFromScratch = 0;
        h->setTimeoutAnnouncementPlayer([&] { ++announcedByContainer; });
        TimeoutAnnouncer scratchAnnouncer;
        scratchAnnouncer.setPlayer([&] { ++announcedFromScratch; });
        Settings settings = Settings::random(r);
        settings.apply(c);
        LogCapture log;

        const auto view = [&c] {
            return HomeViewChoice{c.currentWorkModeProvider(), c.kdsWorkModeSideIngredientsTypeProvider(),
                                  c.kdsWorkModeCookingTypeProvider(), c.kdsGoodsSourceTypeProvider(),
                                  c.kdsGoodsStatusTypeProvider()};
        };
        QList<ItemList> lines;
        const int count = 20 + r.pick(60);
        for (int i = 0; i < count; ++i)
            lines << randomLine(r, i, now);
        c.homeCardSourceData()->setState(KdsCardItemList(QStringLiteral("D1"), lines));
        int nextId = count;
        quint64 revision = c.homeCardSourceData()->state().revision();
        qint64 version = 1;

        {
            const Outputs container = fromContainer(c, log);
            const Outputs scratch = fromScratch(c.homeCardSourceDataProvider(), settings.config, view(), now,
                                                &scratchAnnouncer, log);
            QVERIFY2(container == scratch, qPrintable(difference(container, scratch)));
        }
        for (int step = 0; step < 150; ++step) {
            // The settings and the screen's choices change now and then; the store changes on most steps.
            if (r.chance(4)) {
                const Settings next = Settings::random(r);
                const bool window =
                    next.config.firstTimeoutMinutes != settings.config.firstTimeoutMinutes ||
                    next.config.secondTimeoutMinutes != settings.config.secondTimeoutMinutes ||
                    next.config.orderDisplayRangeHours != settings.config.orderDisplayRangeHours ||
                    next.config.timeoutReminders != settings.config.timeoutReminders ||
                    next.workModes() != settings.workModes();
                settings = next;
                settings.apply(c);
                // A new time window is announced on as the store's changes are; merge settings alone are not.
                Outputs container = fromContainer(c, log);
                Outputs scratch = fromScratch(c.homeCardSourceDataProvider(), settings.config, view(), now,
                                              window ? &scratchAnnouncer : nullptr, log);
                container.logs = scratch.logs = {}; // only the values that depend on the settings re-run
                QVERIFY2(container == scratch, qPrintable(QStringLiteral("step %1, new settings: %2")
                                                              .arg(step)
                                                              .arg(difference(container, scratch))));
                QCOMPARE(announcedByContainer, announcedFromScratch);
            }
            if (r.chance(15)) c.setCurrentWorkModeNotifierProvider(values<KdsWorkModeType>().at(r.pick(4)));
            if (r.chance(10))
                c.setKdsGoodsSourceTypeNotifierProvider(values<KdsGoodsSourceType>().at(r.pick(4)));
            if (r.chance(10))
                c.setKdsGoodsStatusTypeNotifierProvider(values<KdsGoodsStatusType>().at(r.pick(5)));
            if (r.chance(5))
                c.setKdsWorkModeCookingTypeNotifierProvider(values<KdsWorkModeCookingType>().at(r.pick(2)));
            if (r.chance(5))
                c.setKdsWorkModeSideIngredientsTypeNotifierProvider(
                    values<KdsWorkModeSideIngredientsType>().at(r.pick(2)));
            // Settle what the choices changed: the step then compares what one store change recomputes.
            fromContainer(c, log);
            // Seconds mostly; now and then minutes, across the timeout levels and out of the display range.
            const int jump = r.pick(100);
            now += jump < 60 ? r.pick(5000) : jump < 90 ? kMin : r.pick(40) * kMin + r.pick(60'000);

            HomeCardSourceDataNotifier *store = c.homeCardSourceData();
            const int op = r.pick(20);
            const QString known = QString::number(1000 + r.pick(nextId));
            if (op < 12) {
                QList<PushDTOList> push{randomPush(r, known, r.chance(80) ? ++version : 1)};
                if (r.chance(20)) push << randomPush(r, QString::number(1000 + nextId++), ++version);
                MqttKdsContent::Data d;
                d.optType = QStringLiteral("2");
                d.pushDTOList = push;
                store->optKdsItem(MqttKdsContent(d));
            } else if (op < 16) {
                const CardSourceState state = store->state();
                qint64 v = 0;
                for (const ItemList &l : *state->itemList())
                    if (l.itemId() == known) v = l.version().value_or(0);
                const DishStatusTransItem item{known, double(1 + r.pick(2)), kLife, r.chance(80) ? v : v + 1};
                store->dishStatusTransUpdateLocalSourceData({item},
                                                            values<KdsDishStatusTransType>().at(r.pick(6)));
            } else if (op < 19) {
                store->refreshCardItemListTimeoutLevel();
            } else {
                // A new pull answer: some lines gone, the others kept, new ones.
                const CardSourceState state = store->state();
                QList<ItemList> next;
                for (const ItemList &l : *state->itemList())
                    if (r.chance(80)) next << l;
                for (int i = 0; i < 5; ++i)
                    next << randomLine(r, nextId++, now);
                store->setState(KdsCardItemList(QStringLiteral("D1"), next));
            }
            // Nothing is recomputed while the store keeps its state (and "now" is read only then).
            const quint64 sets = store->state().revision() - revision;
            if (sets == 0) continue;
            revision = store->state().revision();

            Outputs container = fromContainer(c, log, log.take());
            Outputs scratch = fromScratch(c.homeCardSourceDataProvider(), settings.config, view(), now,
                                          &scratchAnnouncer, log);
            // A push of two lines sets the state twice, and an observer may read in between: its log lines
            // then come twice. Lines are compared for single changes.
            if (sets > 1) container.logs = scratch.logs = {};
            QVERIFY2(container == scratch,
                     qPrintable(QStringLiteral("step %1: %2").arg(step).arg(difference(container, scratch))));
            QCOMPARE(announcedByContainer, announcedFromScratch);
        }
    }
};

QTEST_MAIN(TestPipelineEquivalence)
#include "test_pipeline_equivalence.moc"
