#pragma once

#include "kitchen/pickup_board.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// One column of the guests' board: its orders' numbers in the board's order. A new column is applied by
// difference (orders that left are removed, new ones inserted where they stand), so that a push moves
// the numbers it changed rather than rebuilding thousands of them on a large board.
class GuestBoardNumberModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read GuestBoardState.makingModel or readyModel")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { LabelRole = Qt::UserRole + 1, OrderIdRole };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    void setEntries(const QList<PickupBoardEntry> &entries);

signals:
    void countChanged();

private:
    void removeLeft(const QList<PickupBoardEntry> &entries);
    bool insertCame(const QList<PickupBoardEntry> &entries);

    QList<PickupBoardEntry> m_rows;
};
