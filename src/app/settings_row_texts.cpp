/*
 * Builds the display texts of the basic settings rows from a BaseSetUpModel. The functions keep no
 * state and treat absent optional values as empty, so a partly filled model still gives a text.
 * Title keys go through the local tr(), while stall names and the device name are shown as stored.
 */
#include "app/settings_row_texts.h"

#include <QCoreApplication>

namespace {
QString tr(const QString &key) {
    // qtTrId returns the id itself when no translation is found, so a missing entry shows its key.
    return qtTrId(key.toUtf8().constData());
}
} // namespace

QString SettingsRowTexts::workModes(const BaseSetUpModel &m) {
    QStringList titles;
    for (KdsWorkModeType mode : m.workStyleList.value_or(QList<KdsWorkModeType>()))
        titles << tr(title(mode));
    return titles.join(QLatin1Char('+'));
}

QString SettingsRowTexts::kdsName(const BaseSetUpModel &m) {
    return m.kdsName.value_or(QString()) + QLatin1Char('(') + m.kdsId.value_or(QString()) + QLatin1Char(')');
}

QString SettingsRowTexts::stalls(const BaseSetUpModel &m) {
    QStringList names;
    for (const StallInfo &stall : m.selectStallInfoList.value_or(StallInfoList()))
        names << stall.stallName.value_or(QString());
    return names.isEmpty() ? tr(QStringLiteral("kds_select_title")) : names.join(QLatin1Char(','));
}

QString SettingsRowTexts::sources(const BaseSetUpModel &m) {
    const SourceItemList items = m.selectSourceItemList.value_or(SourceItemList());
    if (items.isEmpty()) return tr(QStringLiteral("kds_select_title"));
    QStringList names;
    for (const SourceItem &item : items) {
        // One such item decides the whole text, wherever it stands in the list; names gathered
        // before it are discarded.
        if (item.value == OrderSourceConfig::allValue) return tr(QStringLiteral("kds_all"));
        names << tr(item.name);
    }
    return names.join(QLatin1Char(','));
}

int SettingsRowTexts::displayRangeHours(const std::optional<int> &hours) {
    // Absent hours are looked up as 0, and hours without a matching range fall back to two.
    const auto range = kdsOrderDisplayRangeTypeFromHours(hours.value_or(0));
    return KitchenEnums::hours(range.value_or(KdsOrderDisplayRangeType::two));
}

QString SettingsRowTexts::displayRange(int hours) {
    const QString text = tr(QStringLiteral("kds_order_display_range_title"));
    // An untranslated key has no %1, and calling arg() on it would only log a Qt warning, so such
    // text is returned unchanged.
    return text.contains(QLatin1String("%1")) ? text.arg(hours) : text;
}

QString SettingsRowTexts::displayRange(const BaseSetUpModel &m) {
    return displayRange(displayRangeHours(m.orderDisplayRange));
}
