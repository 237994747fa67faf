/*
 * Connects the settings screen to the edited base configuration. Values are read from the
 * provider's state on each call, while edits go out through BaseSetUpSync, either directly or by
 * way of SetUpEditRules. No setter here announces a configuration edit itself: the provider's
 * stateChanged comes back as editedChanged and makes QML read the rows again. The Windows 7 voice
 * switch stands apart, as it lives in SpUtil and has its own signal.
 */
#include "ui/adapters/settings_state.h"

#include "app/app_wiring.h"
#include "app/settings_row_texts.h"
#include "cloud/base_set_up_sync.h"
#include "cloud/set_up_edit_rules.h"
#include "device/device_info_util.h"
#include "device/sp_keys.h"
#include "device/sp_util.h"
#include "device/ui_seams.h"
#include "device/voice_play_handle.h"
#include "state/provider_container.h"
#include "ui/adapters/qml_instances.h"

// The dialog and the three list models are children of this object and are deleted with it. The
// other four pointers are borrowed and must outlive it.
SettingsState::SettingsState(SetUpMainController *tabs, BaseSetUpSync *sync, BaseSetupProvider *base,
                             ListStallProvider *stallList, QObject *parent)
    : QObject(parent), m_tabs(tabs), m_sync(sync), m_base(base), m_stallList(stallList),
      m_workStyleDialog(new SelectWorkStyleDialog(this)), m_stalls(new StallChoiceModel(this)),
      m_sources(new OrderSourceChoiceModel(this)), m_ranges(new DisplayRangeModel(this)) {
    // One signal serves all the edited rows, so a change to a single field makes QML read every
    // one of them again.
    connect(base, &BaseSetupProvider::stateChanged, this, &SettingsState::editedChanged);
    connect(stallList, &ListStallProvider::stateChanged, this, &SettingsState::stallListChanged);
}

SettingsState *SettingsState::create(QQmlEngine *, QJSEngine *) {
    // The initializer runs once, on the first call, and goes through QmlInstances::wiring() so
    // that the composition root is wired before its parts are taken.
    static SettingsState *state = [] {
        AppWiring &w = QmlInstances::wiring();
        return new SettingsState(&w.setUpMainController(), &w.baseSetUpSync(), w.providers().baseSetup(),
                                 w.providers().listStall());
    }();
    return QmlInstances::keep(*state);
}

QString SettingsState::workModesText() const {
    return SettingsRowTexts::workModes(m_base->state());
}
// The bare name for editing, empty when none is set; kdsNameText() gives the row's wording
// instead.
QString SettingsState::kdsName() const {
    return m_base->state().kdsName.value_or(QString());
}
QString SettingsState::kdsNameText() const {
    return SettingsRowTexts::kdsName(m_base->state());
}
QString SettingsState::stallsText() const {
    return SettingsRowTexts::stalls(m_base->state());
}
QString SettingsState::sourcesText() const {
    return SettingsRowTexts::sources(m_base->state());
}
QString SettingsState::displayRangeText() const {
    return SettingsRowTexts::displayRange(m_base->state());
}
// An absent value reads as off here and in the reminder switches below, and as 0 in the two
// timeouts.
bool SettingsState::dishReturnNotify() const {
    return m_base->state().dishReturnNotify.value_or(false);
}
int SettingsState::firstLevelTimeout() const {
    return m_base->state().firstLevelTimeout.value_or(0);
}
int SettingsState::secondLevelTimeout() const {
    return m_base->state().secondLevelTimeout.value_or(0);
}
bool SettingsState::voiceReminders() const {
    return m_base->state().voiceReminders.value_or(false);
}
bool SettingsState::newOrderReminders() const {
    return m_base->state().newOrderReminders.value_or(false);
}
bool SettingsState::timeoutReminders() const {
    return m_base->state().timeoutReminders.value_or(false);
}
bool SettingsState::hasStalls() const {
    return !m_stallList->state().isEmpty();
}
bool SettingsState::win7RowShown() {
    return !DeviceInfoUtil::instance().isWin7OrWin8OrUnKnowPC();
}
// Read from storage on each call, with no copy kept here that could go stale.
bool SettingsState::win7VoicePlay() {
    return SpUtil::instance().getBool(SpKeys::win7VoicePlaySwitch);
}

QString SettingsState::stepFirstLevelTimeout(int step) {
    return SetUpEditRules::stepFirstLevelTimeout(*m_sync, step);
}
QString SettingsState::stepSecondLevelTimeout(int step) {
    return SetUpEditRules::stepSecondLevelTimeout(*m_sync, step);
}
// The rule answers with a refusal text, and an empty one means the value was taken, hence the
// isEmpty().
bool SettingsState::typeFirstLevelTimeout(int minutes) {
    return SetUpEditRules::typeFirstLevelTimeout(*m_sync, minutes).isEmpty();
}
bool SettingsState::typeSecondLevelTimeout(int minutes) {
    return SetUpEditRules::typeSecondLevelTimeout(*m_sync, minutes).isEmpty();
}

bool SettingsState::changeKdsName(const QString &name) {
    // An empty name stops here and never reaches the edited model; the false result tells the
    // caller that nothing was changed.
    if (name.isEmpty()) {
        ToastUtils::toast(QStringLiteral("kds_input_kds_name_title"));
        return false;
    }
    m_sync->changeKdsName(name);
    return true;
}

void SettingsState::openWorkStyleDialog() {
    // The callback captures the editor rather than this object, since it needs nothing else from
    // here.
    BaseSetUpSync *sync = m_sync;
    m_workStyleDialog->open(
        [sync](std::optional<QList<KdsWorkModeType>> modes) {
            // No value means there is no choice to apply, so the model stays as it was. An empty
            // list is still a value and is passed on.
            if (modes) sync->changeworkStyleList(*modes);
        },
        m_base->state().workStyleList.value_or(QList<KdsWorkModeType>()));
}

// Hands over the known stalls together with the current selection, an absent selection counting as
// empty. The chosen list returns through the callback.
void SettingsState::openStallChoice() {
    BaseSetUpSync *sync = m_sync;
    m_stalls->open(m_stallList->state(), m_base->state().selectStallInfoList.value_or(StallInfoList()),
                   [sync](const StallInfoList &chosen) { sync->changeSelectStallInfoList(chosen); });
}

void SettingsState::openSourceChoice() {
    BaseSetUpSync *sync = m_sync;
    m_sources->open(m_base->state().selectSourceItemList.value_or(SourceItemList()),
                    [sync](const SourceItemList &chosen) { sync->changeSelectSourceItemList(chosen); });
}

// Only moves the mark to the current range; unlike the two choices above there is no callback, and
// the pick arrives through pickDisplayRangeRow().
void SettingsState::openDisplayRangeChoice() {
    m_ranges->setCurrentHours(SettingsRowTexts::displayRangeHours(m_base->state().orderDisplayRange));
}

void SettingsState::pickDisplayRangeRow(int row) {
    const QList<KdsOrderDisplayRangeType> &ranges = values<KdsOrderDisplayRangeType>();
    // The row is an index into the enum's value list, so that list and the displayed rows must
    // keep the same order. A row such as -1 for no selection is ignored.
    if (row < 0 || row >= ranges.size()) return;
    const int hours = KitchenEnums::hours(ranges.at(row));
    m_sync->changeOrderDisplayRange(hours);
    // Moves the mark at once, without waiting for the list to be opened again.
    m_ranges->setCurrentHours(hours);
}

void SettingsState::toggleDishReturnNotify() {
    // Inverts the value as shown, so an absent setting, which reads as off, is switched on by the
    // first toggle.
    m_sync->changedishReturnNotify(!dishReturnNotify());
}
void SettingsState::setVoiceReminders(bool on) {
    SetUpEditRules::setVoiceReminders(*m_sync, on);
}
void SettingsState::setNewOrderReminders(bool on) {
    SetUpEditRules::setNewOrderReminders(*m_sync, on);
}
void SettingsState::setTimeoutReminders(bool on) {
    SetUpEditRules::setTimeoutReminders(*m_sync, on);
}

void SettingsState::setWin7VoicePlay(bool on) {
    // Stored at once: the voice service reads it for the next announcement.
    SpUtil::instance().putBool(SpKeys::win7VoicePlaySwitch, on);
    // SpUtil's value has no connection in this class, so the change must be announced by hand or
    // the switch would keep showing the old one.
    emit win7VoicePlayChanged();
}

// Does nothing while the reminder is off in the edited model, which may not have been saved yet.
void SettingsState::testNewOrderVoice() {
    if (newOrderReminders()) VoicePlayHandle::orderVoicePlay(VoicePlayOrderType::newOrder);
}
void SettingsState::testTimeoutVoice() {
    if (timeoutReminders()) VoicePlayHandle::orderVoicePlay(VoicePlayOrderType::timeOut);
}

// The outcome is not returned to the caller.
void SettingsState::save() {
    m_sync->saveFromPage();
}
