// Card list parsing, push application and the home screen's recomputation on generated card lists.
#include "app/app_cashier_link.h"
#include "device/file_utils.h"
#include "device/log_work.h"
#include "kitchen/card_source_applier.h"
#include "kitchen/display_pipeline.h"
#include "kitchen/event_bus_util.h"
#include "kitchen/home_card_source_data_notifier.h"
#include "link/web_socket_handle.h"
#include "spin_until.h"
#include "state/provider_container.h"
#include "ui/models/home_card_model.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QWebSocketServer>
#include <benchmark/benchmark.h>
#include <boost/json.hpp>
#include <random>

namespace {

constexpr qint64 kNow = 1'750'000'000'000;
constexpr qint64 kMin = 60'000;

const char *const kDishes[] = {"宫保鸡丁",   "鱼香肉丝",   "麻婆豆腐", "回锅肉",   "水煮鱼",   "酸菜鱼",
                               "小炒黄牛肉", "干锅花菜",   "清炒时蔬", "番茄炒蛋", "红烧排骨", "蒜蓉西兰花",
                               "扬州炒饭",   "酸辣土豆丝", "可乐鸡翅", "糖醋里脊"};
const char *const kProps[] = {"", "微辣", "中辣", "特辣", "少油"};
const char *const kRemarks[] = {"", "", "", "不要香菜", "打包带走", "快点上"};

// A realistic pull answer: orders of 1-6 lines, 1-4 units per line spread over the stages, dine-in and
// take-away sources, packed lines, set-menu items, one-piece lines, about 10% late, some held and called.
// prefix + number (spelled out: GCC 12 warns falsely on operator+ with a temporary std::string).
std::string tag(const char *prefix, long long n) {
    std::string s(prefix);
    s.append(std::to_string(n));
    return s;
}

std::string cardListJson(int lines) {
    std::mt19937 rng(20240501u + unsigned(lines));
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    boost::json::array items;
    items.reserve(std::size_t(lines));
    int order = 0;
    while (int(items.size()) < lines) {
        ++order;
        const int orderLines = 1 + pick(6);
        const bool takeout = pick(4) == 0;
        const std::string source =
            takeout ? std::to_string(std::array{4, 6, 7}[std::size_t(pick(3))]) : std::to_string(1 + pick(3));
        const bool late = pick(10) == 0;
        const qint64 created = kNow - (late ? 25 + pick(60) : pick(14)) * kMin - pick(60) * 1000;
        for (int l = 0; l < orderLines && int(items.size()) < lines; ++l) {
            const int dish = pick(16);
            const int units = 1 + pick(4);
            int left = units;
            const int done = pick(3) == 0 ? pick(left + 1) : 0;
            left -= done;
            const int delivering = pick(left + 1);
            left -= delivering;
            const int cooking = pick(left + 1);
            const int preparing = left - cooking;
            const int wait = pick(20);
            boost::json::object o;
            o["itemId"] = tag("", 1'000'000'000'000LL + qint64(items.size()) * 7);
            o["merchId"] = "m1";
            o["shopId"] = "s1";
            o["busiOrderId"] = tag("ord", order);
            o["goodsId"] = tag("g", dish);
            o["goodsNum"] = units;
            o["spuId"] = tag("spu", dish);
            o["spuName"] = kDishes[dish];
            o["skuId"] = tag("sku", dish);
            o["skuName"] = kDishes[dish];
            o["itemGoodsType"] = pick(25) == 0 ? "2" : "1";
            o["preparingNum"] = preparing;
            o["cookingNum"] = cooking;
            o["deliveringNum"] = delivering;
            o["completedNum"] = done;
            o["refundNum"] = pick(30) == 0 ? 1 : 0;
            o["tableDesc"] = takeout ? "" : tag("A", 1 + order % 40);
            o["pickupNum"] = takeout ? tag("", 100 + order % 900) : "";
            o["unitName"] = "份";
            o["propertyValue"] = kProps[pick(5)];
            o["method"] = "";
            o["attach"] = pick(6) == 0 ? "加饭" : "";
            o["orderSource"] = source;
            o["isPackageSubGoods"] = pick(8) == 0 ? "1" : "0";
            o["isBox"] = takeout || pick(10) == 0 ? "1" : "0";
            o["boxName"] = takeout ? "餐盒" : "";
            o["boxNum"] = takeout ? 1 : 0;
            o["isAdd"] = pick(10) == 0 ? "1" : "0";
            o["remark"] = kRemarks[pick(6)];
            o["createTime"] = created;
            o["version"] = 1 + pick(5);
            o["waitFlag"] = wait == 0 ? "1" : wait == 1 ? "2" : "0";
            o["urgentFlag"] = pick(15) == 0 ? "1" : "0";
            o["openTime"] = wait == 1 ? created + 3 * kMin : 0;
            o["lifeCycle"] = "[\"1\",\"2\",\"3\"]";
            o["preparedTime"] = created + 3 * kMin;
            o["cookedTime"] = created + 8 * kMin;
            o["deliveredTime"] = created + 12 * kMin;
            o["refundedTime"] = created + 5 * kMin;
            items.emplace_back(std::move(o));
        }
    }
    boost::json::object root;
    root["deviceId"] = "kds-bench";
    root["itemList"] = std::move(items);
    return boost::json::serialize(root);
}

DisplayConfig benchConfig() {
    DisplayConfig c;
    c.firstTimeoutMinutes = 15;
    c.secondTimeoutMinutes = 25;
    c.orderDisplayRangeHours = 2;
    c.timeoutReminders = true;
    c.sideGoods = {
        .sameInOrder = true, .acrossOrders = false, .comboItems = false, .nonMergeSpuIds = {"spu3"}};
    c.make = {.sameInOrder = true, .acrossOrders = true, .comboItems = true, .nonMergeSpuIds = {}};
    c.passGoods = {.sameInOrder = false, .acrossOrders = false, .comboItems = false, .nonMergeSpuIds = {}};
    return c;
}

// Log files go to a private directory for the whole run.
struct BenchLogs {
    BenchLogs() { FileUtils::instance().setSupportDirOverride(dir.path()); }
    QTemporaryDir dir;
};

void useLogs() {
    static BenchLogs logs;
}

struct LoadedStore {
    explicit LoadedStore(int lines) {
        useLogs();
        store.setState(*KdsCardItemList::fromJsonText(cardListJson(lines)));
        target = store.state()->itemList()->at(store.state()->itemList()->size() / 2);
    }
    // One push line for the middle line: a newer version with one unit moved on from cooking.
    MqttKdsContent nextPush() {
        PushDTOList::Data p;
        p.itemId = target.itemId();
        p.version = target.version().value_or(0) + (++pushes);
        p.cookingNum = double(pushes % 2);
        p.deliveringNum = double((pushes + 1) % 2);
        p.optNum = 1.0;
        MqttKdsContent::Data d;
        d.optType = QStringLiteral("2");
        d.pushDTOList = QList<PushDTOList>{PushDTOList(p)};
        return MqttKdsContent(d);
    }
    HomeCardSourceDataNotifier store;
    ItemList target;
    qint64 pushes = 0;
};

void BM_ParseCardList(benchmark::State &state) {
    const std::string json = cardListJson(int(state.range(0)));
    for (auto _ : state) {
        std::optional<KdsCardItemList> list = KdsCardItemList::fromJsonText(json);
        benchmark::DoNotOptimize(list);
    }
    state.counters["bytes"] = double(json.size());
}

void BM_ApplyPush(benchmark::State &state) {
    LoadedStore loaded(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        const MqttKdsContent push = loaded.nextPush();
        state.ResumeTiming();
        loaded.store.optKdsItem(push);
    }
}

// The program's own derived values: a container whose configuration cells hold the bench's set-up.
struct LoadedContainer {
    explicit LoadedContainer(int lines) : source(lines) {
        const DisplayConfig c = benchConfig();
        providers.useBaseSetupModel()->setState(BaseSetUpModel{
            .firstLevelTimeout = c.firstTimeoutMinutes,
            .secondLevelTimeout = c.secondTimeoutMinutes,
            .workStyleList = QList<KdsWorkModeType>{KdsWorkModeType::sideIngredients,
                                                    KdsWorkModeType::cooking, KdsWorkModeType::foodDelivery},
            .timeoutReminders = c.timeoutReminders,
            .orderDisplayRange = c.orderDisplayRangeHours});
        const auto code = [](bool on) { return std::optional<QString>(on ? "1" : "0"); };
        providers.sideGoodsSetUp()->setApplied(SideGoogsModel{
            .mergeSameInOrder = code(c.sideGoods.sameInOrder),
            .mergeSameAcrossOrders = code(c.sideGoods.acrossOrders),
            .mergeComboItems = code(c.sideGoods.comboItems),
            .nonMergeSpuList =
                NonMergeSpuLists{NonMergeSpuList(QStringLiteral("1"), c.sideGoods.nonMergeSpuIds.values())}});
        providers.makeSetup()->setApplied(MakeSetUpModel{.mergeSameInOrder = code(c.make.sameInOrder),
                                                         .mergeSameAcrossOrders = code(c.make.acrossOrders),
                                                         .mergeComboItems = code(c.make.comboItems)});
        providers.passGoodsSetUp()->setApplied(
            PassGoodsSetUpModel{.mergeSameInOrder = code(c.passGoods.sameInOrder),
                                .mergeSameAcrossOrders = code(c.passGoods.acrossOrders),
                                .mergeComboItems = code(c.passGoods.comboItems)});
        providers.kdsWorkMode()->changeWorkMode(*providers.useBaseSetupModelProvider()->workStyleList);
        providers.setCurrentWorkModeNotifierProvider(KdsWorkModeType::cooking);
        providers.homeCardData()->setClock([this] { return now; });
        providers.homeCardData()->setTimeoutAnnouncementPlayer([] {});
        providers.homeCardSourceData()->setState(*source.store.state());
    }
    // Reads everything the home screen shows, as its bindings do after a change.
    int readHome() {
        HomeCardDataProviders *h = providers.homeCardData();
        for (const SharedCardList &list :
             {h->unFinishSideIngredientsDataProvider(), h->unFinishDeliveringDataProvider(),
              h->finishSideIngredientsDataProvider(), h->finishCookingDataProvider(),
              h->completedDataProvider()})
            benchmark::DoNotOptimize(list);
        benchmark::DoNotOptimize(h->sideIngredientsRedDotCountProvider());
        benchmark::DoNotOptimize(h->cookingRedDotCountProvider());
        benchmark::DoNotOptimize(h->foodDeliveringRedDotCountProvider());
        benchmark::DoNotOptimize(h->allTimeoutAddRedDotCountListProvider());
        return int(h->cardDataProvider()->size());
    }
    LoadedStore source;
    ProviderContainer providers;
    qint64 now = kNow;
};

void BM_RecomputeHome(benchmark::State &state) {
    LoadedContainer loaded(int(state.range(0)));
    int cards = loaded.readHome();
    int recomputed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The value of the previous iteration's read (nothing changed since, so nothing recomputes here).
        const SharedKdsCardItemList before =
            loaded.providers.homeCardData()->kdsCardItemListFilterByTimeAndTimeoutProvider();
        const MqttKdsContent push = loaded.source.nextPush();
        loaded.now += 1000;
        state.ResumeTiming();
        // The push is timed with the reads: the container may recompute as soon as the store changes.
        loaded.providers.homeCardSourceData()->optKdsItem(push);
        cards = loaded.readHome();
        LogWork::instance().flush(); // the log lines are written as in production
        state.PauseTiming();
        recomputed +=
            loaded.providers.homeCardData()->kdsCardItemListFilterByTimeAndTimeoutProvider() != before;
        state.ResumeTiming();
    }
    state.counters["cards"] = cards;
    // Every iteration must have recomputed from the pushed store (a check on the benchmark itself).
    state.counters["recomputed"] = benchmark::Counter(recomputed, benchmark::Counter::kAvgIterations);
}

// From a push frame leaving a loopback main cashier until the home screen's card model has told its view
// of the changed rows: the link, the store, the derived values and the model, as the program wires them.
void BM_PushToCardModel(benchmark::State &state) {
    LoadedContainer loaded(int(state.range(0)));
    HomeCardModel model(&loaded.providers);
    QWebSocketServer server(QStringLiteral("bench"), QWebSocketServer::NonSecureMode);
    server.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    QWebSocket *peer = nullptr;
    QObject::connect(&server, &QWebSocketServer::newConnection, [&] {
        peer = server.nextPendingConnection();
        QObject::connect(peer, &QWebSocket::textMessageReceived, [&](const QString &text) {
            if (text.contains(QStringLiteral("\"type\":\"auth\"")))
                peer->sendTextMessage(
                    QStringLiteral(R"({"type":"auth","data":{"clientId":"b1","message":{"status":"00"}}})"));
        });
    });
    WebSocketClient client;
    WebSocketHandle handle(&client);
    EventBusUtil bus;
    CardSourceApplier applier(loaded.providers.homeCardSourceData(), &bus);
    AppCashierLink link(&handle, &applier, loaded.providers.homeCardSourceData());
    bool up = false;
    bool authed = false;
    handle.connect(QStringLiteral("127.0.0.1"), server.serverPort(), [&](bool ok) { up = ok; });
    if (!spinUntil([&] { return up; })) return state.SkipWithError("no link");
    handle.authenticate([](const QString &) {}, [&] { authed = true; });
    if (!spinUntil([&] { return authed; })) return state.SkipWithError("no auth");

    bool shown = false;
    const auto seen = [&] { shown = true; };
    QObject::connect(&model, &QAbstractItemModel::dataChanged, seen);
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, seen);
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, seen);
    QObject::connect(&model, &QAbstractItemModel::rowsMoved, seen);
    for (auto _ : state) {
        boost::json::object data{
            {"clientId", "b1"}, {"retCode", "00"}, {"message", loaded.source.nextPush().toJson()}};
        data["message"].as_object()["optKdsDeviceId"] = "other";
        const QString frame = QString::fromStdString(
            boost::json::serialize(boost::json::object{{"type", "mqttResponse"}, {"data", std::move(data)}}));
        loaded.now += 1000;
        shown = false;
        QElapsedTimer t;
        t.start();
        peer->sendTextMessage(frame);
        if (!spinUntil([&] { return shown; })) return state.SkipWithError("no row change");
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        LogWork::instance().flush(); // the log lines are written as in production, outside the timing
    }
    state.counters["rows"] = model.count();
    handle.disconnect();
}

} // namespace

BENCHMARK(BM_PushToCardModel)->Arg(2000)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseCardList)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyPush)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecomputeHome)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
