// The container's derived values against a from-scratch run of the pipeline's pure functions, after every
// step of random push sequences: cards, badges, chip counts, log lines and timeout announcements must be
// identical, so that whatever the derived values keep between recomputations never changes an output.
#include "pipeline_comparison.h"

#include <QtTest>

using namespace PipelineComparison;

namespace {

constexpr qint64 kNow = 1'700'000'000'000;
constexpr qint64 kMin = 60'000;
const QString kLife = QStringLiteral("[\"1\",\"2\",\"3\"]");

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

        const auto view = [&c] { return viewChoice(c); };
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
