/*
 * Feeds three choice lists to QML under shared role names. The stall and source lists work alike:
 * open() installs the selection and a callback, then tap() lets the choice object work out the new
 * selection, refreshes the rows and passes the result to the callback. Until open() has run, taps
 * do nothing and no row is selected. The range list has no tap of its own; its owner moves the
 * mark with setCurrentHours().
 */
#include "ui/models/settings_choice_models.h"

#include "app/settings_row_texts.h"

namespace {
// These numbers must stay equal to LabelRole and SelectedRole in each model's enum, since data()
// answers by the enum and QML binds by these names.
QHash<int, QByteArray> choiceRoles() {
    return {{Qt::UserRole + 1, "label"}, {Qt::UserRole + 2, "selected"}};
}
} // namespace

void StallChoiceModel::open(const StallInfoList &stalls, const StallInfoList &chosen,
                            std::function<void(const StallInfoList &)> report) {
    beginResetModel(); // a new opening: the whole list is new
    m_stalls = stalls;
    m_choice.emplace(chosen);
    m_report = std::move(report);
    endResetModel();
}

void StallChoiceModel::tap(int row) {
    // The row check also covers an empty list, so the last index computed below is never negative.
    if (!m_choice || row < 0 || row >= m_stalls.size()) return;
    const StallInfoList selected = m_choice->tap(m_stalls.at(row));
    // One tap may change the mark of other rows too, so the whole column is refreshed. This comes
    // before the report, so views are already notified when the callback runs.
    emit dataChanged(index(0), index(int(m_stalls.size()) - 1), {SelectedRole});
    if (m_report) m_report(selected);
}

int StallChoiceModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_stalls.size());
}

QVariant StallChoiceModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_stalls.size()) return {};
    const StallInfo &stall = m_stalls.at(index.row());
    if (role == LabelRole) return stall.stallName.value_or(QString());
    if (role == SelectedRole) return m_choice && m_choice->isSelected(stall);
    return {};
}

QHash<int, QByteArray> StallChoiceModel::roleNames() const {
    return choiceRoles();
}

void OrderSourceChoiceModel::open(const SourceItemList &chosen,
                                  std::function<void(const SourceItemList &)> report) {
    // The rows come from the fixed source list, so only the marks can differ between openings and
    // no model reset is needed.
    m_choice.emplace(chosen);
    m_report = std::move(report);
    emit dataChanged(index(0), index(rowCount() - 1), {SelectedRole});
}

void OrderSourceChoiceModel::tap(int row) {
    if (!m_choice || row < 0 || row >= rowCount()) return;
    const SourceItemList selected = m_choice->tap(OrderSourceConfig::sourceList().at(row).value);
    emit dataChanged(index(0), index(rowCount() - 1), {SelectedRole});
    if (m_report) m_report(selected);
}

int OrderSourceChoiceModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(OrderSourceConfig::sourceList().size());
}

QVariant OrderSourceChoiceModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const SourceItem &item = OrderSourceConfig::sourceList().at(index.row());
    // The name is a translation id looked up on each read, so the label follows the language in
    // force when the view asks.
    if (role == LabelRole) return qtTrId(item.name.toUtf8().constData());
    if (role == SelectedRole) return m_choice && m_choice->selectedValues().contains(item.value);
    return {};
}

QHash<int, QByteArray> OrderSourceChoiceModel::roleNames() const {
    return choiceRoles();
}

void DisplayRangeModel::setCurrentHours(int hours) {
    if (m_current == hours) return;
    m_current = hours;
    // Both the old and the new row change: going from 2 to 4 hours unmarks one and marks the
    // other. A value that matches no row leaves the list without a mark.
    emit dataChanged(index(0), index(rowCount() - 1), {SelectedRole});
}

int DisplayRangeModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(values<KdsOrderDisplayRangeType>().size());
}

QVariant DisplayRangeModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    // The row number picks the enum value, and its hours then serve the label, the comparison and
    // HoursRole alike, so the three cannot disagree.
    const int h = hours(values<KdsOrderDisplayRangeType>().at(index.row()));
    if (role == LabelRole) return SettingsRowTexts::displayRange(h);
    if (role == SelectedRole) return h == m_current;
    if (role == HoursRole) return h;
    return {};
}

QHash<int, QByteArray> DisplayRangeModel::roleNames() const {
    // Starts from the shared names so that label and selected keep their numbers, and adds the one
    // role only this list has.
    QHash<int, QByteArray> roles = choiceRoles();
    roles.insert(HoursRole, "hours");
    return roles;
}
