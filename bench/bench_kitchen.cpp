// Card list parsing, push application and the home screen's recomputation on boards the simulator's
// order generator makes, with pushes to random lines in every stage.
#include "app/app_cashier_link.h"
#include "device/file_utils.h"
#include "device/log_work.h"
#include "kitchen/card_source_applier.h"
#include "kitchen/display_pipeline.h"
#include "kitchen/event_bus_util.h"
#include "kitchen/home_card_source_data_notifier.h"
#include "kitchen_board.h"
#include "link/cashier_messages.h"
#include "link/web_socket_handle.h"
#include "spin_until.h"
#include "state/provider_container.h"
#include "ui/adapters/all_day_state.h"
#include "ui/models/home_card_model.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QWebSocketServer>
#include <benchmark/benchmark.h>
#include <boost/json.hpp>

namespace {

constexpr qint64 kNow = 1'750'000'000'000;

DisplayConfig benchConfig() {
    DisplayConfig c;
    c.firstTimeoutMinutes = 15;
    c.secondTimeoutMinutes = 25;
    c.orderDisplayRangeHours = 2;
    c.timeoutReminders = true;
    // The simulator's settings: merged within an order, neither across orders nor with set-menu items.
    const ModeMergeSettings inOrder{
        .sameInOrder = true, .acrossOrders = false, .comboItems = false, .nonMergeSpuIds = {}};
    c.sideGoods = inOrder;
    c.make = inOrder;
    c.passGoods = inOrder;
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
    explicit LoadedStore(int lines) : board(lines, kNow) {
        useLogs();
        store.setState(*KdsCardItemList::fromJsonText(board.pullAnswer()));
    }
    KitchenBoard board;
    HomeCardSourceDataNotifier store;
};

void BM_ParseCardList(benchmark::State &state) {
    const std::string json = KitchenBoard(int(state.range(0)), kNow).pullAnswer();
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
        const MqttKdsContent push = loaded.board.nextPush(kNow);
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
        loaded.now += 1000;
        const MqttKdsContent push = loaded.source.board.nextPush(loaded.now);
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

    // Every push changes the store, so the model applies a new list for each, whether or not the push
    // touched a card of the shown view (pushes go to lines in every stage).
    bool applied = false;
    QObject::connect(&model, &HomeCardModel::cardsApplied, [&] { applied = true; });
    for (auto _ : state) {
        loaded.now += 1000;
        const QString frame = loaded.source.board.nextPushFrame(loaded.now);
        applied = false;
        QElapsedTimer t;
        t.start();
        peer->sendTextMessage(frame);
        if (!spinUntil([&] { return applied; })) return state.SkipWithError("no new list applied");
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        LogWork::instance().flush(); // the log lines are written as in production, outside the timing
    }
    state.counters["rows"] = model.count();
    handle.disconnect();
}

// Reads what the home screen binds to besides the card model (which follows its own signal): the tab
// badges and the status chips.
void readScreen(HomeCardDataProviders *h) {
    benchmark::DoNotOptimize(h->sideIngredientsRedDotCountProvider());
    benchmark::DoNotOptimize(h->cookingRedDotCountProvider());
    benchmark::DoNotOptimize(h->foodDeliveringRedDotCountProvider());
    benchmark::DoNotOptimize(h->allTimeoutAddRedDotCountListProvider());
}

// One push applied to the store until everything the home screen binds to is up to date: the card model,
// the tab badges, the status chips and the all-day panel (without QML and without the link).
void BM_PushToScreen(benchmark::State &state) {
    LoadedContainer loaded(int(state.range(0)));
    HomeCardModel model(&loaded.providers);
    AllDayState allDay(&loaded.providers, &model);
    readScreen(loaded.providers.homeCardData());
    for (auto _ : state) {
        state.PauseTiming();
        loaded.now += 1000;
        const MqttKdsContent push = loaded.source.board.nextPush(loaded.now);
        state.ResumeTiming();
        loaded.providers.homeCardSourceData()->optKdsItem(push);
        readScreen(loaded.providers.homeCardData());
        state.PauseTiming();
        LogWork::instance().flush();
        state.ResumeTiming();
    }
    state.counters["rows"] = model.count();
    state.counters["dishes"] = double(allDay.dishes().size());
}

// A pull answer's frame until the home screen's card model holds its cards: reading the lines from the
// frame's bytes as the link does, the store, the card lists and every row of the model, from an empty
// board (as at start).
void BM_LoadCardList(benchmark::State &state) {
    LoadedContainer loaded(int(state.range(0)));
    const std::string bytes = R"({"type":"response","data":{"clientId":"c","api":")" +
                              CashierMessages::pullApi.toStdString() + R"(","retCode":"00","message":)" +
                              loaded.source.board.pullAnswer() + "}}";
    HomeCardModel model(&loaded.providers);
    HomeCardSourceDataNotifier *store = loaded.providers.homeCardSourceData();
    for (auto _ : state) {
        state.PauseTiming();
        store->setStateFromJson(R"({"deviceId":"kds-bench","itemList":[]})");
        LogWork::instance().flush();
        state.ResumeTiming();
        std::optional<CashierMessages::PulledFrame> frame = CashierMessages::readPulledFrame(bytes);
        if (!frame) return state.SkipWithError("unreadable card list");
        store->setState(frame->cardList);
        readScreen(loaded.providers.homeCardData());
    }
    state.counters["rows"] = model.count();
    state.counters["bytes"] = double(bytes.size());
}

// The parser alone over the card list's bytes, into a document tree: the floor for reading a card list.
void BM_RawParse(benchmark::State &state) {
    const std::string bytes = KitchenBoard(int(state.range(0)), kNow).pullAnswer();
    for (auto _ : state) {
        boost::json::value v = boost::json::parse(bytes);
        benchmark::DoNotOptimize(v);
    }
    state.counters["bytes"] = double(bytes.size());
}

} // namespace

BENCHMARK(BM_PushToScreen)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCardList)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawParse)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PushToCardModel)->Arg(2000)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseCardList)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyPush)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecomputeHome)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
