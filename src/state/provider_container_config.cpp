/*
 * Wires the configuration properties as Qt bindings, so each one recomputes when a property it
 * read changes. Three mirror a notifier's state directly; the others start from the applied base
 * model and replace missing optionals with plain defaults, apart from the display range.
 */
#include "state/provider_container.h"

// The configuration's derived values. Before the first load the applied base model is none: 0-minute
// timeouts, no display range, reminders off. (Each work mode derives its own values: SpecialSetUp.)
void ProviderContainer::bindConfigValues() {
    m_baseSetupModelProvider.setBinding([this] { return m_baseSetup->bindableState().value(); });
    m_setUpMainProvider.setBinding([this] { return m_setUpMain->bindableState().value(); });
    m_getListStallProvider.setBinding([this] { return m_listStall->bindableState().value(); });

    m_useBaseSetupModelProvider.setBinding([this] { return m_useBaseSetupModel->bindableState().value(); });
    // Reading through the property, not the notifier, makes every binding that calls this depend
    // on the applied model.
    const auto base = [this] { return m_useBaseSetupModelProvider.value(); };
    const auto nonEmpty = [](const std::optional<QString> &t) { return t.value_or(QString()); };
    m_kdsNameProvider.setBinding([=] {
        const auto m = base();
        return m ? nonEmpty(m->kdsName) : QString();
    });
    m_kdsIdProvider.setBinding([=] {
        const auto m = base();
        return m ? nonEmpty(m->kdsId) : QString();
    });
    m_firstTimeoutProvider.setBinding([=] {
        const auto m = base();
        return m ? m->firstLevelTimeout.value_or(0) : 0;
    });
    m_secondTimeoutProvider.setBinding([=] {
        const auto m = base();
        return m ? m->secondLevelTimeout.value_or(0) : 0;
    });
    // Stays optional, so an unset range remains distinct from a set one.
    m_orderDisplayRangeProvider.setBinding([=] {
        const auto m = base();
        return m ? m->orderDisplayRange : std::nullopt;
    });
    // Takes a pointer to member, so one helper serves all switches; a missing model or unset field
    // gives false.
    const auto flag = [=](std::optional<bool> BaseSetUpModel::*field) {
        const auto m = base();
        return m && ((*m).*field).value_or(false);
    };
    m_voiceRemindersProvider.setBinding([=] { return flag(&BaseSetUpModel::voiceReminders); });
    // Voice reminders act as master switch: voice false with newOrderReminders true gives false.
    m_newOrderRemindersProvider.setBinding(
        [=, this] { return m_voiceRemindersProvider.value() && flag(&BaseSetUpModel::newOrderReminders); });
    m_timeoutRemindersProvider.setBinding(
        [=, this] { return m_voiceRemindersProvider.value() && flag(&BaseSetUpModel::timeoutReminders); });
    // Not gated by voice reminders.
    m_dishReturnNotifyProvider.setBinding([=] { return flag(&BaseSetUpModel::dishReturnNotify); });
}
