/*
 * Builds the program's services in one pass and hands them their collaborators as pointers or
 * callbacks. wire() fills Parts step by step, and later steps read what earlier ones stored there.
 * After that the objects work together through signals and the callbacks given here, while this
 * class only keeps them and gives them out. The accessors dereference the stored pointers without
 * a check, so wire() has to run before any of them is used.
 */
#include "app/app_wiring.h"

#include "app/app_cashier_link.h"
#include "app/app_login_link_ports.h"
#include "app/card_dialog_bridge.h"
#include "app/cloud_toasts.h"
#include "app/connect_mian_cashier_dialog.h"
#include "app/guest_board_feed.h"
#include "app/login_view_controller.h"
#include "app/select_work_style_dialog.h"
#include "app/set_up_main_controller.h"
#include "cloud/base_set_up_sync.h"
#include "cloud/dio_manager.h"
#include "cloud/goods_browser.h"
#include "cloud/list_stall_sync.h"
#include "cloud/login_request_provider.h"
#include "cloud/set_up_main_sync.h"
#include "cloud/special_set_up_sync.h"
#include "cloud/takeout_managers.h"
#include "cloud/user_info_manager.h"
#include "device/base_url_manager.h"
#include "device/local_repository.h"
#include "device/log_uploader.h"
#include "device/loop_watchdog.h"
#include "device/offline_bump_store.h"
#include "device/sp_keys.h"
#include "device/sp_util.h"
#include "kitchen/board_snapshot_keeper.h"
#include "kitchen/card_count_down_timer_model.h"
#include "kitchen/card_highlight_settings.h"
#include "kitchen/card_source_applier.h"
#include "kitchen/dish_status_trans_controller.h"
#include "kitchen/event_bus_util.h"
#include "kitchen/kds_work_mode_notifier.h"
#include "kitchen/line_change_tracker.h"
#include "kitchen/offline_bump_queue.h"
#include "link/board_check_timer.h"
#include "link/cashier_session.h"
#include "link/device_ip_util.h"
#include "link/input_ip_model.h"
#include "link/lan_ip_scanner.h"
#include "link/link_status.h"
#include "link/login_ip_link_controller.h"
#include "state/home_card_event_handler.h"
#include "state/provider_container.h"

#include <QPointer>

// Everything wire() creates or looks up. The raw pointers do not own: most objects are built with
// the AppWiring as parent, while providers and cashier are process-wide instances that exist apart
// from it. A pointer stays null until its wiring step has run.
struct AppWiring::Parts {
    ProviderContainer *providers = nullptr;
    CashierSession *cashier = nullptr;
    CardSourceApplier *cardSourceApplier = nullptr;
    CardHighlightSettings *highlights = nullptr;
    LineChangeTracker *lineChanges = nullptr;
    AppCashierLink *cashierLink = nullptr;
    LinkStatus *linkStatus = nullptr;
    BoardCheckTimer *boardCheck = nullptr;
    LoopWatchdog *watchdog = nullptr;
    // Held by value, and its address is given to offlineBumps. Parts sits on the heap and is not
    // moved, so that address stays valid.
    OfflineBumpStore offlineBumpStore;
    OfflineBumpQueue *offlineBumps = nullptr;
    BoardSnapshotKeeper *boardSnapshot = nullptr;
    // Filled in wireConfiguration() before the syncs are built from it.
    SetUpTargets targets;
    BaseSetUpSync *baseSync = nullptr;
    SpecialSetUpSync *sideSync = nullptr;
    SpecialSetUpSync *makeSync = nullptr;
    SpecialSetUpSync *passSync = nullptr;
    SetUpMainSync *setUpMainSync = nullptr;
    SetUpMainController *setUpMainController = nullptr;
    TakeoutManagerProvider *meituan = nullptr;
    TakeoutManagerProvider *eleme = nullptr;
    TakeoutManagerProvider *jd = nullptr;
    GoodsBrowser *goodsBrowser = nullptr;
    GuestBoardFeed *guestBoard = nullptr;
    CardDialogBridge *cardDialogs = nullptr;
    CardCountDownNotices *countDownNotices = nullptr;
    DishStatusTransController *dishStatusTrans = nullptr;
    HomeCardEventHandler *cardEvents = nullptr;
    LoginViewController *loginView = nullptr;
    LanIpScanner *scanner = nullptr;
    ConnectMianCashierDialog *connectDialog = nullptr;
    SelectWorkStyleDialog *workStyleDialog = nullptr;
    // Owned here rather than through a parent; loginIpLink only borrows it.
    std::unique_ptr<AppLoginLinkPorts> loginLinkPorts;
    LoginIpLinkController *loginIpLink = nullptr;
    InputIpModel *inputIp = nullptr;
};

AppWiring &AppWiring::instance() {
    static AppWiring *wiring = new AppWiring; // lives to the end of the run, like the services it connects
    return *wiring;
}

AppWiring::AppWiring() = default;

AppWiring::~AppWiring() = default;

// A signed-in user whose name is missing gives the same empty string as no user at all.
QString AppWiring::signedInUserName() {
    const auto &user = UserInfoManager::instance().user();
    return user ? user->userName.value_or(QString()) : QString();
}

void AppWiring::wire() {
    // m is set before the steps run, so a call made from inside one of them also returns here, and
    // isWired() is already true while the wiring is still under way.
    if (m) return;
    m = std::make_unique<Parts>();
    m->providers = &ProviderContainer::instance();
    // Stalls of the event loop go to the log with what was running.
    m->watchdog = new LoopWatchdog(this);
    m->watchdog->start();
    // The order matters. The offline, configuration and card steps take cashierLink from
    // wireCashierLink(), the card step also passes on lineChanges and highlights, and wireSignIn()
    // needs the baseSync made by wireConfiguration(). A step moved ahead of its source would hand
    // on a null pointer.
    wireCloud();
    wireCashierLink();
    wireOfflineBumps();
    wireLogUpload();
    wireConfiguration();
    wireCardScreens();
    wireSignIn();
    m->guestBoard =
        new GuestBoardFeed(m->providers, GuestBoardSettings::fromPreferences(SpUtil::instance()), this);
}

GuestBoardFeed &AppWiring::guestBoard() const {
    return *m->guestBoard;
}

void AppWiring::wireSignIn() {
    // The local copies here and in the other steps are for the lambdas: they capture one pointer
    // by value instead of reaching through m on each call.
    ProviderContainer *providers = m->providers;
    LoginViewIndexNotifier *view = providers->loginViewShowIndexProvider();
    providers->ipNotifierProvider()->setSource(&DeviceIpUtil::getConnectedIp);
    LoginViewController::Steps steps;
    steps.login = [](bool remember, const QString &phone, const QString &type, const QString &secret,
                     const QString &shopId, std::function<void(std::optional<LoginResponseEntity>)> then) {
        LoginRequestProvider::instance().login(remember, phone, type, secret, shopId, std::move(then));
    };
    // keepSignedInUser is static and can be passed as it is; login and addDevice need the instance
    // and so are wrapped in lambdas.
    steps.keepSignedInUser = &LoginRequestProvider::keepSignedInUser;
    steps.addDevice = [](std::function<void(bool)> then) {
        LoginRequestProvider::instance().addDevice(std::move(then));
    };
    steps.setLoginView = [view](LoginViewShowType index) { view->setState(index); };
    steps.cleanShopData = [] { return LocalRepository::instance().cleanShopData(); };
    m->loginView = new LoginViewController(std::move(steps), this);

    // The value is copied into the dialog's lambda, so baseSync must exist by now; a null taken
    // here would stay null.
    BaseSetUpSync *baseSync = m->baseSync;
    m->connectDialog = new ConnectMianCashierDialog(
        [baseSync](std::function<void()> done) { baseSync->listKdsAllConfig(std::move(done)); }, this);
    m->workStyleDialog = new SelectWorkStyleDialog(this);
    // Comes after both dialogs because it takes their pointers, and before loginIpLink, which
    // borrows the ports through get().
    m->loginLinkPorts =
        std::make_unique<AppLoginLinkPorts>(providers, baseSync, m->connectDialog, m->workStyleDialog);
    m->scanner = new LanIpScanner({}, this);
    m->loginIpLink = new LoginIpLinkController(m->cashier, m->scanner, m->loginLinkPorts.get(), this);
    m->inputIp = new InputIpModel(this);
}

void AppWiring::wireCloud() {
    // Start-up has decided the base URL (a new build resets a remembered one); the HTTP layer uses it.
    DioManager::instance().setBaseUrl(BaseUrlManager::instance().baseUrl());
    CloudToasts::showCloudNotices();
}

void AppWiring::wireCashierLink() {
    ProviderContainer *providers = m->providers;
    m->cashier = &CashierSession::instance();
    // A function is given rather than a name, since nobody needs to be signed in yet and the user
    // can change during the run.
    m->cashier->setUserNameSource(&AppWiring::signedInUserName);
    m->cardSourceApplier =
        new CardSourceApplier(providers->homeCardSourceData(), &EventBusUtil::instance(), this);
    // Read through a callback as well, so the applier gets the id as it stands at the time of
    // asking.
    m->cardSourceApplier->setKdsIdSource([providers] { return providers->kdsIdProvider(); });
    // The cards' change marks follow every change the cashier makes to a line on the board.
    m->highlights = new CardHighlightSettings(this);
    m->lineChanges = new LineChangeTracker(this);
    // The signal below reports only later changes, so the present setting has to be applied once
    // by hand.
    m->lineChanges->setEnabled(m->highlights->changeMarks());
    CardHighlightSettings *highlights = m->highlights;
    LineChangeTracker *lineChanges = m->lineChanges;
    // lineChanges is the context object, so Qt drops the connection when either side is destroyed
    // and the captured pointers are not used after that.
    connect(highlights, &CardHighlightSettings::changeMarksChanged, lineChanges,
            [highlights, lineChanges] { lineChanges->setEnabled(highlights->changeMarks()); });
    // The tracker is in place before the link below receives the applier, so no board change can
    // arrive through the link without it.
    m->cardSourceApplier->setChangeTracker(m->lineChanges);
    m->cashierLink =
        new AppCashierLink(m->cashier, m->cardSourceApplier, providers->homeCardSourceData(), this);
    // The reminder setting is asked for at the time of use, so a change needs no new wiring.
    m->cashierLink->setNewOrderRemindersSource(
        [providers] { return providers->newOrderRemindersProvider(); });
    // The clock is passed in as a function, which leaves LinkStatus free of a fixed time source.
    m->linkStatus = new LinkStatus(&QDateTime::currentDateTime, this);
    m->linkStatus->follow(m->cashier);
    // The board is checked quietly every few minutes; what a check corrects shows in the link status.
    m->boardCheck = new BoardCheckTimer(m->cashier, this);
    m->boardCheck->setIntervalMs(BoardCheckTimer::intervalFromPreferences());
    LinkStatus *status = m->linkStatus;
    // The number of differences is passed on as it is, zero included, so a check that found
    // nothing to correct is noted too.
    connect(m->cardSourceApplier, &CardSourceApplier::boardVerified, status,
            [status](const BoardDifference &difference) { status->noteVerified(int(difference.count())); });
}

LinkStatus &AppWiring::linkStatus() const {
    return *m->linkStatus;
}

void AppWiring::wireOfflineBumps() {
    // The queue and the snapshot keeper share one clock. It counts milliseconds since the epoch
    // rather than since start-up, so times stored in one run can still be compared in the next.
    const auto now = &QDateTime::currentMSecsSinceEpoch;
    m->offlineBumps = new OfflineBumpQueue(&m->offlineBumpStore, now, this);
    const SpUtil &sp = SpUtil::instance();
    OfflineBumpQueue::Limits limits;
    // A setting that is not a positive number keeps the default.
    if (const qint64 n = sp.getInt(SpKeys::offlineBumpLimit, 0); n > 0) limits.maxOperations = int(n);
    // The preference is in minutes and the limit in milliseconds, so 30 becomes 1,800,000.
    if (const qint64 min = sp.getInt(SpKeys::offlineBumpMaxMinutes, 0); min > 0)
        limits.maxAgeMs = min * 60000;
    // Set before load(), so that the limits already apply when the stored operations are read.
    m->offlineBumps->setLimits(limits);
    m->offlineBumps->load();
    m->boardSnapshot = new BoardSnapshotKeeper(m->providers->homeCardSourceData(), now, this);
    // Given before restore(), so that the shop can be asked for while the stored board is read.
    m->boardSnapshot->setShopIdSource([] { return LocalRepository::instance().getShopId(); });
    m->boardSnapshot->restore();
    // Handed over last, so the link meets a queue that is already loaded and a board that is
    // already restored.
    m->cashierLink->setOfflineBumps(m->offlineBumps, m->boardSnapshot);
}

CardHighlightSettings &AppWiring::cardHighlights() const {
    return *m->highlights;
}
LineChangeTracker &AppWiring::lineChanges() const {
    return *m->lineChanges;
}
OfflineBumpQueue &AppWiring::offlineBumps() const {
    return *m->offlineBumps;
}
BoardSnapshotKeeper &AppWiring::boardSnapshot() const {
    return *m->boardSnapshot;
}

void AppWiring::wireLogUpload() {
    // Asked at the time of an upload, not now. Without a user the answer is nullopt; a user with
    // missing fields still gives a pair, with empty strings in their place. The shop's name comes
    // first and its id second, and as both are strings a swap would compile.
    LogUploader::instance().setSignedInShopSource([]() -> std::optional<std::pair<QString, QString>> {
        const auto &user = UserInfoManager::instance().user();
        if (!user) return std::nullopt;
        return std::pair{user->shopName.value_or(QString()), user->shopId.value_or(QString())};
    });
}

// The caller gets a copy of the struct, but the pointers in it still lead to the same shared
// models.
SetUpTargets AppWiring::setupTargets() const {
    return m->targets;
}

void AppWiring::wireConfiguration() {
    ProviderContainer &c = *m->providers;
    // A reference, so the assignments below fill the stored targets that setupTargets() returns,
    // not a local copy.
    SetUpTargets &t = m->targets;
    t = SetUpTargets{.base = c.baseSetup(),
                     .useBase = c.useBaseSetupModel(),
                     .side = c.sideGoodsSetUp(),
                     .make = c.makeSetup(),
                     .pass = c.passGoodsSetUp(),
                     .stalls = c.listStall(),
                     .setUpMain = c.setUpMain()};
    // The callback travels with copies of the targets and may be called late; the QPointer turns
    // null if the notifier has been deleted, and the call is then dropped.
    QPointer<KdsWorkModeNotifier> workMode(c.kdsWorkMode());
    t.changeWorkMode = [workMode](const QList<KdsWorkModeType> &modes) {
        if (workMode) workMode->changeWorkMode(modes);
    };
    AppCashierLink *link = m->cashierLink;
    t.pullKdsCardData = [link] { link->pullKdsCardData(); };

    // Both callbacks must be set by this line, because the syncs receive the targets in their
    // constructors and a copy taken earlier would lack them.
    m->baseSync = new BaseSetUpSync(t, this);
    m->sideSync = new SpecialSetUpSync(t, KdsWorkModeType::sideIngredients, this);
    m->makeSync = new SpecialSetUpSync(t, KdsWorkModeType::cooking, this);
    m->passSync = new SpecialSetUpSync(t, KdsWorkModeType::foodDelivery, this);
    // The last three syncs have the same type, so the compiler would not notice a changed order;
    // it is side, make, pass, also in the call below.
    m->setUpMainSync = new SetUpMainSync(t, m->baseSync, m->sideSync, m->makeSync, m->passSync, this);
    CloudToasts::showSetUpNotices(*m->baseSync, {m->sideSync, m->makeSync, m->passSync}, *m->setUpMainSync);
    ListStallProvider *stalls = c.listStall();
    BaseSetUpSync *baseSync = m->baseSync;
    // Fetching the stalls reports back through done, while loading the configuration is started
    // without a completion callback.
    SetUpMainController::Loaders loaders{
        .fetchStalls = [stalls](std::function<void()> done) { ListStallSync::fetchListStall(stalls, done); },
        .loadConfig = [baseSync] { baseSync->listKdsAllConfig(); }};
    m->setUpMainController = new SetUpMainController(t, m->setUpMainSync, std::move(loaders), this);
    m->meituan = new MeituanManagerProvider(this);
    m->eleme = new ElenManagerProvider(this);
    m->jd = new JdManagerProvider(this);
    // The managers share a base type, so here too only the order of the arguments tells them
    // apart.
    m->goodsBrowser = new GoodsBrowser(m->meituan, m->eleme, m->jd, this);
}

void AppWiring::wireCardScreens() {
    AppCashierLink *link = m->cashierLink;
    // The bridge and the gesture controller need each other. The bridge is built first and passed
    // to the controller, then attach() gives it the controller; until that call its detail buttons
    // do nothing.
    m->cardDialogs = new CardDialogBridge(this);
    m->countDownNotices = new CardCountDownNotices(link, this);
    m->dishStatusTrans =
        new DishStatusTransController(m->providers->gestureInputs(), m->cardDialogs, link, this);
    m->cardDialogs->attach(m->dishStatusTrans, m->providers);
    m->cardDialogs->setHighlightSources(m->lineChanges, m->highlights);
    // The event bus's card events reach the screens' notices and the minute timeout refresh.
    m->cardEvents = new HomeCardEventHandler(m->providers, &EventBusUtil::instance(), m->cardDialogs,
                                             m->countDownNotices, this);
}

ProviderContainer &AppWiring::providers() const {
    return *m->providers;
}
CashierSession &AppWiring::cashier() const {
    return *m->cashier;
}
AppCashierLink &AppWiring::cashierLink() const {
    return *m->cashierLink;
}
BaseSetUpSync &AppWiring::baseSetUpSync() const {
    return *m->baseSync;
}
SetUpMainSync &AppWiring::setUpMainSync() const {
    return *m->setUpMainSync;
}
SetUpMainController &AppWiring::setUpMainController() const {
    return *m->setUpMainController;
}
TakeoutManagerProvider &AppWiring::meituan() const {
    return *m->meituan;
}
TakeoutManagerProvider &AppWiring::eleme() const {
    return *m->eleme;
}
TakeoutManagerProvider &AppWiring::jd() const {
    return *m->jd;
}
GoodsBrowser &AppWiring::goodsBrowser() const {
    return *m->goodsBrowser;
}
DishStatusTransController &AppWiring::dishStatusTrans() const {
    return *m->dishStatusTrans;
}
CardCountDownNotices &AppWiring::countDownNotices() const {
    return *m->countDownNotices;
}
CardDialogBridge &AppWiring::cardDialogs() const {
    return *m->cardDialogs;
}
LoginViewController &AppWiring::loginView() const {
    return *m->loginView;
}
LoginIpLinkController &AppWiring::loginIpLink() const {
    return *m->loginIpLink;
}
InputIpModel &AppWiring::inputIp() const {
    return *m->inputIp;
}
ConnectMianCashierDialog &AppWiring::connectDialog() const {
    return *m->connectDialog;
}
SelectWorkStyleDialog &AppWiring::workStyleDialog() const {
    return *m->workStyleDialog;
}

SpecialSetUpSync &AppWiring::specialSetUpSync(KdsWorkModeType mode) const {
    switch (mode) {
    case KdsWorkModeType::sideIngredients:
        return *m->sideSync;
    case KdsWorkModeType::cooking:
        return *m->makeSync;
    // Modes other than the two above, not just foodDelivery, get the pass sync, so the function
    // returns a valid object for whatever mode it is asked.
    default:
        return *m->passSync;
    }
}
