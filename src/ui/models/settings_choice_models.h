#pragma once

#include "config/order_source_choice.h"
#include "config/stall_choice.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

// The lists of the basic settings tab's drop-downs. Each row has a `label` and a `selected` flag; a tap
// changes the selection by the drop-down's rule and reports it at once.

// The store's stalls; chosen ones are matched by stallId.
class StallChoiceModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role { LabelRole = Qt::UserRole + 1, SelectedRole };
    using QAbstractListModel::QAbstractListModel;

    void open(const StallInfoList &stalls, const StallInfoList &chosen,
              std::function<void(const StallInfoList &)> report);
    Q_INVOKABLE void tap(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    StallInfoList m_stalls;
    std::optional<StallChoice> m_choice;
    std::function<void(const StallInfoList &)> m_report;
};

// The order sources, "全部" first.
class OrderSourceChoiceModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role { LabelRole = Qt::UserRole + 1, SelectedRole };
    using QAbstractListModel::QAbstractListModel;

    void open(const SourceItemList &chosen, std::function<void(const SourceItemList &)> report);
    Q_INVOKABLE void tap(int row);
    QStringList selectedValues() const { return m_choice ? m_choice->selectedValues() : QStringList(); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::optional<OrderSourceChoice> m_choice;
    std::function<void(const SourceItemList &)> m_report;
};

// The display ranges, 2 to 8 hours; the current one is selected.
class DisplayRangeModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role { LabelRole = Qt::UserRole + 1, SelectedRole, HoursRole };
    using QAbstractListModel::QAbstractListModel;

    void setCurrentHours(int hours);
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    int m_current = 2;
};
