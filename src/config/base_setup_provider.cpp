/*
 * Converts a server record into the model the settings edit, and publishes it as both the edited
 * state and the last known cloud values. setkdsBaseConfig takes the stalls held by the stall
 * provider at that moment and hands them to modelFromBaseConfig, which resolves stall ids, work
 * modes, sources and switches. The stalls therefore need to be loaded first for the ids to find
 * their entries; a later stall load does not redo the conversion here.
 */
#include "config/base_setup_provider.h"

BaseSetupProvider::BaseSetupProvider(ListStallProvider *stalls, QObject *parent)
    : QObject(parent), m_stalls(stalls) {}

KdsWorkModeType BaseSetupProvider::kdsWorkModeTypeFromValue(const QString &code) {
    return ::kdsWorkModeTypeFromValue(code);
}

StallInfoList BaseSetupProvider::selectStalls(const StallInfoList &stalls,
                                              const std::optional<QStringList> &ids) {
    StallInfoList out;
    if (!ids || ids->isEmpty()) return out;
    // Walking the stalls rather than the ids fixes the order and ignores ids without a stall:
    // stalls A, B, C with ids C, X, A give A, C.
    for (const StallInfo &s : stalls)
        if (s.stallId && ids->contains(*s.stallId)) out << s;
    return out;
}

StallInfoList BaseSetupProvider::getSelectStallInfoList(const std::optional<QStringList> &stallIdList) const {
    return selectStalls(m_stalls ? m_stalls->state() : StallInfoList{}, stallIdList);
}

std::pair<QString, QString> BaseSetupProvider::splitKdsName(const QString &serverName) {
    // split returns at least one piece even for an empty name, so at(0) is always valid.
    // "Kitchen1(3)" gives "Kitchen1" and "3)", and the closing bracket is removed afterwards.
    const QStringList pieces = serverName.split(QLatin1Char('('));
    QString id = pieces.size() > 1 ? pieces.at(1) : QString();
    id.remove(QLatin1Char(')'));
    return {pieces.at(0), id};
}

BaseSetUpModel BaseSetupProvider::modelFromBaseConfig(const std::optional<KdsBaseConfig> &config,
                                                      const StallInfoList &stalls) {
    // Only the exact text "1" switches on; an absent flag compares unequal and becomes false, so
    // the model's switches are never left absent.
    const auto on = [](const std::optional<QString> &flag) { return flag == QStringLiteral("1"); };
    BaseSetUpModel m;
    const KdsBaseConfig c = config.value_or(KdsBaseConfig{});
    if (c.kdsName) {
        const auto [name, id] = splitKdsName(*c.kdsName);
        m.kdsName = name;
        m.kdsId = id;
    }
    if (c.workModeList) {
        QList<KdsWorkModeType> modes;
        for (const QString &code : *c.workModeList)
            modes << kdsWorkModeTypeFromValue(code);
        m.workStyleList = modes;
    }
    m.selectStallInfoList = selectStalls(stalls, c.stallIdList);
    m.stallIdList = c.stallIdList;
    m.selectSourceItemList =
        OrderSourceConfig::getSourceItemListByValues(c.orderSourceList.value_or(QStringList{}));
    m.dishReturnNotify = on(c.dishReturnNotify);
    m.winReminders = on(c.winReminders);
    m.timeoutReminders = on(c.timeoutReminders);
    m.newOrderReminders = on(c.newOrderReminders);
    m.voiceReminders = on(c.voiceReminders);
    m.firstLevelTimeout = c.firstLevelTimeout;
    m.secondLevelTimeout = c.secondLevelTimeout;
    m.orderDisplayRange = c.orderDisplayRange;
    return m;
}

void BaseSetupProvider::setkdsBaseConfig(const std::optional<KdsBaseConfig> &config) {
    const BaseSetUpModel m = modelFromBaseConfig(config, m_stalls ? m_stalls->state() : StallInfoList{});
    // Both cells receive copies of one model, which share their lists, so operator== finds state
    // and oldSetting equal after a load. Building the model twice would give separate lists and
    // look like an edit.
    m_state.setValue(m);
    m_oldSetting.setValue(m);
}
