/*
 * Carries the home screen's commands to the cashier session, the navigator, the log uploader and
 * the scanner, and collects the account facts for the drawer. It also runs the wait for the first
 * card list: loadCards starts it, and the session's busy changes and the store's state changes,
 * both connected in the constructor, move it on. The account facts are copies, empty until
 * loadAccount is called and as old as its last call.
 */
#include "ui/adapters/home_actions.h"

#include "app/app_navigator.h"
#include "app/app_wiring.h"
#include "cloud/set_up_main_sync.h"
#include "cloud/user_info_manager.h"
#include "device/global_scan_manager.h"
#include "device/log_work.h"
#include "device/logger_utils.h"
#include "device/package_info_util.h"
#include "device/sp_keys.h"
#include "device/sp_util.h"
#include "kitchen/home_card_source_data_notifier.h"
#include "link/cashier_session.h"
#include "link/device_ip_util.h"
#include "state/provider_container.h"
#include "ui/adapters/home_texts.h"
#include "ui/adapters/qml_instances.h"

// The connections live in the constructor: the QML engine may build its instance itself. The loading
// overlay's progressChanged is left unconnected here, as the engine's instance has always had it: while
// the link is down every pull stays pending, and a live overlay would hold every tap.
HomeActions::HomeActions(QObject *parent) : QObject(parent) {
    CashierSession *cashier = &QmlInstances::cashier();
    connect(cashier, &CashierSession::busyChanged, this, [this, cashier] {
        // The wait follows isBusy, not the holdsTaps behind the overlay, so the end of a quiet
        // request can end it as well.
        const bool busy = cashier->isBusy();
        updateFirstList([busy](FirstCardListWait &w) { w.requestInFlightChanged(busy); });
    });
    HomeCardSourceDataNotifier *store = QmlInstances::container().homeCardSourceData();
    connect(store, &HomeCardSourceDataNotifier::stateChanged, this, [this, store] {
        // A state change that leaves the store without a list does not count as an arrival.
        if (store->state()) updateFirstList([](FirstCardListWait &w) { w.listArrived(); });
    });
}

HomeActions *HomeActions::create(QQmlEngine *, QJSEngine *) {
    static HomeActions *actions = new HomeActions; // lives for the whole run
    return QmlInstances::keep(*actions);
}

QString HomeActions::softwareVersion() const {
    return PackageInfoUtil::instance().version();
}

bool HomeActions::busy() const {
    return QmlInstances::cashier().holdsTaps(); // a quiet board check shows nothing
}

bool HomeActions::refreshing() const {
    return QmlInstances::cashier().isRefreshing();
}

void HomeActions::loadCards() {
    HomeCardSourceDataNotifier *store = QmlInstances::container().homeCardSourceData();
    // The list is asked for before the two facts are read, so a request that this call starts at
    // once is already seen as busy. With no list and busy true, the wait ends when that request
    // ends; with busy false, a request must first start and then end.
    store->getKdsCardItemList();
    const bool hasList = store->state().has_value();
    const bool busy = QmlInstances::cashier().isBusy();
    updateFirstList([&](FirstCardListWait &w) { w.asked(hasList, busy); });
}

// The wait's events all pass through here. The answer is compared before and after, so an event
// that changes nothing, such as a second list arriving, sends no signal to QML.
void HomeActions::updateFirstList(const std::function<void(FirstCardListWait &)> &event) {
    const bool before = m_firstList.waiting();
    event(m_firstList);
    if (m_firstList.waiting() != before) emit waitingForCardsChanged();
}

void HomeActions::refresh() {
    QmlInstances::cashier().pullKdsCardData(true);
}

void HomeActions::logout() {
    QmlInstances::wiring().setUpMainSync().dropUnsavedEdits();
    QmlInstances::cashier().disconnect();
    // The login screen replaces the route last, when the edits are dropped and the session has
    // been told to disconnect.
    QmlInstances::navigator().replaceRoute(QStringLiteral("/login"));
}

void HomeActions::uploadLog() {
    LogWork::instance().upLoadedLog(); // the uploader shows its own success or failure toast
}

void HomeActions::loadAccount() {
    const auto &user = UserInfoManager::instance().user();
    // With no user the three facts become empty, which also wipes those of an account loaded
    // before.
    m_userName = user ? user->userName.value_or(QString()) : QString();
    m_shopId = user ? user->shopId.value_or(QString()) : QString();
    m_shopName = user ? user->shopName.value_or(QString()) : QString();
    const QString country = SpUtil::instance().getString(SpKeys::selectCountry);
    const QString phone = SpUtil::instance().getString(SpKeys::shopPhone);
    // The phone number is masked before it is stored, so QML gets only the masked form. A country
    // code of 44 gives "+44", a blank and the masked number.
    m_phoneText = QStringLiteral("+") + country + QLatin1Char(' ') + HomeTexts::maskPhone(phone);
    m_deviceIp = DeviceIpUtil::getConnectedIp().value_or(QString());
    // One signal serves all the account properties, so it is sent once the last of them is set.
    emit accountChanged();
}

void HomeActions::registerScan(QObject *screen) {
    if (!screen) return;
    // The screen object is the key of the registration; unregisterScan has to be given the same
    // one.
    GlobalScanManager::instance().registerCallback(
        screen, [](const QString &result) { LoggerUtils::d(QStringLiteral("扫码结果: ") + result); });
}

void HomeActions::unregisterScan(QObject *screen) {
    if (screen) GlobalScanManager::instance().unregisterCallback(screen);
}
