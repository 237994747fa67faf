/*
 * Decides what a tab tap or the back control does on the settings screen. The open tab is held by
 * the setUpMain notifier and the tab list comes from the base provider's state; this class relays
 * their change signals. tapTab() and back() first apply the kitchen guard, then ask the sync
 * object about unsaved changes. If there are some, prompt() takes over and answerSave() or
 * answerExit() finishes the action later.
 */
#include "app/set_up_main_controller.h"

#include "cloud/set_up_main_sync.h"
#include "device/ui_seams.h"

#include <QPointer>
#include <utility>

SetUpMainController::SetUpMainController(SetUpTargets targets, SetUpMainSync *sync, Loaders loaders,
                                         QObject *parent)
    : QObject(parent), m_t(std::move(targets)), m_sync(sync), m_loaders(std::move(loaders)) {
    connect(m_t.setUpMain, &SetUpMainNotifier::stateChanged, this, &SetUpMainController::currentTabChanged);
    connect(m_t.base, &BaseSetupProvider::stateChanged, this, &SetUpMainController::tabsChanged);
}

int SetUpMainController::currentTab() const {
    return m_t.setUpMain->state();
}

QString SetUpMainController::tabTitle(KdsWorkModeType mode) {
    switch (mode) {
    case KdsWorkModeType::sideIngredients:
        return QStringLiteral("kds_set_goods_title");
    case KdsWorkModeType::cooking:
        return QStringLiteral("kds_set_cooking_title");
    case KdsWorkModeType::foodDelivery:
        return QStringLiteral("kds_set_delivery_title");
    case KdsWorkModeType::done:
        break;
    }
    return {};
}

QStringList SetUpMainController::tabTitles() const {
    QStringList titles{QStringLiteral("kds_set_basic_title")};
    for (KdsWorkModeType mode : m_t.base->state().workStyleList.value_or(QList<KdsWorkModeType>()))
        titles << tabTitle(mode);
    return titles;
}

// Runs parallel to tabTitles(): the same list in the same order behind one basic entry. Two
// configured modes give three entries in both, and an absent list gives just the basic tab.
QList<int> SetUpMainController::tabWorkModes() const {
    QList<int> modes{-1};
    for (KdsWorkModeType mode : m_t.base->state().workStyleList.value_or(QList<KdsWorkModeType>()))
        modes << int(mode);
    return modes;
}

void SetUpMainController::setTab(int tab) {
    m_t.setUpMain->setState(tab);
}

void SetUpMainController::open(bool fromLogin) {
    m_fromLogin = fromLogin;
    setTab(0);
    if (!m_loaders.fetchStalls) return;
    // The fetch may finish after this controller is destroyed, so the callback holds a guarded
    // pointer. The configuration load waits for the fetch to call back; without a fetchStalls
    // loader it is not started at all.
    QPointer<SetUpMainController> self(this);
    m_loaders.fetchStalls([self] {
        if (self && self->m_loaders.loadConfig) self->m_loaders.loadConfig();
    });
}

QString SetUpMainController::kitchenGuard() const {
    // A kitchen in the old setting lets the action pass, whatever is selected now. Without one, a
    // selection in the current state gives the reminder to save, and no selection gives the prompt
    // to select.
    if (!m_t.base->oldSetting().selectStallInfoList.value_or(StallInfoList()).isEmpty()) return {};
    const bool chosen = !m_t.base->state().selectStallInfoList.value_or(StallInfoList()).isEmpty();
    return chosen ? QStringLiteral("kds_select_kitchen_save_tips")
                  : QStringLiteral("kds_set_select_kitchen_title");
}

SetUpMainController::Outcome SetUpMainController::tapTab(int tab) {
    const int open = currentTab();
    // Tapping the open tab counts as switched without any guard or prompt.
    if (tab == open) return Outcome::switched;
    // For taps the guard applies on leaving the basic tab only; back() applies it from every tab.
    if (open == 0) {
        const QString refusal = kitchenGuard();
        if (!refusal.isEmpty()) {
            ToastUtils::showToastCenter(refusal);
            return Outcome::refused;
        }
    }
    if (m_sync->isCurrentPageChange(open)) {
        // Set before prompt(), because the exit answer reads it to learn where to go.
        m_pendingTab = tab;
        prompt();
        return Outcome::prompted;
    }
    setTab(tab);
    return Outcome::switched;
}

SetUpMainController::Outcome SetUpMainController::back() {
    // Whatever tab is open: a device without a saved kitchen cannot leave the settings.
    const QString refusal = kitchenGuard();
    if (!refusal.isEmpty()) {
        ToastUtils::showToastCenter(refusal);
        return Outcome::refused;
    }
    if (m_sync->isCurrentPageChange(currentTab())) {
        // An empty value makes the exit answer leave the screen; a tab kept from an earlier prompt
        // would be opened instead.
        m_pendingTab.reset();
        prompt();
        return Outcome::prompted;
    }
    setTab(0);
    leave();
    return Outcome::left;
}

void SetUpMainController::prompt() {
    // The dialog can outlive this controller, so both answers check the pointer first.
    QPointer<SetUpMainController> self(this);
    AlertDialogRequest request;
    request.title = QStringLiteral("kds_login_tip_title");
    request.content = QStringLiteral("kds_set_order_show_range_cancel");
    // The confirm button is the right one: save; the left one exits without saving.
    request.confirmText = QStringLiteral("kds_set_order_show_range_save");
    request.cancelText = QStringLiteral("kds_set_order_show_range_exit");
    request.onConfirm = [self] {
        if (self) self->answerSave();
    };
    request.onCancel = [self] {
        if (self) self->answerExit();
    };
    DialogUtils::showAlertDialog(request);
}

// Saving drops the pending tab and does not go on to it: neither setTab() nor leave() is called
// here.
void SetUpMainController::answerSave() {
    m_sync->saveSettingConfig(currentTab());
    m_pendingTab.reset();
}

void SetUpMainController::answerExit() {
    // Must come before setTab(), since currentTab() has to name the tab whose changes are dropped.
    m_sync->cancelSaveSettingConfig(currentTab());
    const std::optional<int> next = std::exchange(m_pendingTab, std::nullopt);
    if (next) {
        setTab(*next);
        return;
    }
    setTab(0);
    leave();
}

void SetUpMainController::leave() {
    // Coming from login, /home takes the place of the settings route; otherwise the settings route
    // is popped to show the one below.
    if (m_fromLogin)
        RouterHelper::pushReplacementWithoutContext(QStringLiteral("/home"));
    else
        RouterHelper::pop();
}
