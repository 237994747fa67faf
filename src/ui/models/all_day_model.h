#pragma once

#include "kitchen/all_day_counts.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The all-day panel's rows: one dish each, most units first, then by key. A changed count moves its row
// (or inserts or removes it) and tells only that row.
class AllDayModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read AllDayState.model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { KeyRole = Qt::UserRole + 1, DishNameRole, PropertiesRole, UnitsTextRole };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    const AllDayCount &dish(int row) const { return m_rows.at(row); }
    // Puts a dish's new count in its place (none: the dish of `key` leaves).
    void setDish(const QString &key, const std::optional<AllDayCount> &dish);
    bool contains(const QString &key) const;

    // Whole units as whole numbers; a weighed dish with up to two decimals ("1.5").
    static QString unitsText(double units);

signals:
    void countChanged();

private:
    int lowerRow(const AllDayCount &dish) const;
    int rowOf(const QString &key) const;

    QList<AllDayCount> m_rows;
    QHash<QString, double> m_unitsOf; // the units each row was sorted by
};
