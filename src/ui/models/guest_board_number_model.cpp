#include "ui/models/guest_board_number_model.h"

#include <QSet>

namespace {

QSet<QString> orderIdsOf(const QList<PickupBoardEntry> &entries) {
    QSet<QString> ids;
    ids.reserve(entries.size());
    for (const PickupBoardEntry &e : entries)
        ids.insert(e.orderId);
    return ids;
}

} // namespace

int GuestBoardNumberModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant GuestBoardNumberModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const PickupBoardEntry &e = m_rows.at(index.row());
    switch (Role(role)) {
    case LabelRole:
        return e.label;
    case OrderIdRole:
        return e.orderId;
    }
    return {};
}

QHash<int, QByteArray> GuestBoardNumberModel::roleNames() const {
    return {{LabelRole, "label"}, {OrderIdRole, "orderId"}};
}

void GuestBoardNumberModel::setEntries(const QList<PickupBoardEntry> &entries) {
    const int before = count();
    removeLeft(entries);
    if (!insertCame(entries)) {
        // The orders that stay changed their order among themselves: no small difference says that.
        beginResetModel();
        m_rows = entries;
        endResetModel();
    }
    if (count() != before) emit countChanged();
}

// Removes the rows whose order is no longer in the column, a run of neighbours at a time.
void GuestBoardNumberModel::removeLeft(const QList<PickupBoardEntry> &entries) {
    const QSet<QString> stays = orderIdsOf(entries);
    int last = count() - 1;
    while (last >= 0) {
        if (stays.contains(m_rows.at(last).orderId)) {
            --last;
            continue;
        }
        int first = last;
        while (first > 0 && !stays.contains(m_rows.at(first - 1).orderId))
            --first;
        beginRemoveRows({}, first, last);
        m_rows.remove(first, last - first + 1);
        endRemoveRows();
        last = first - 1;
    }
}

// Inserts the new orders where they stand and tells the rows whose number changed; false when the rows
// that stay are not in the column's order.
bool GuestBoardNumberModel::insertCame(const QList<PickupBoardEntry> &entries) {
    const QSet<QString> present = orderIdsOf(m_rows);
    int row = 0;
    for (const PickupBoardEntry &e : entries) {
        if (row < count() && m_rows.at(row).orderId == e.orderId) {
            if (m_rows.at(row) != e) {
                m_rows[row] = e;
                emit dataChanged(index(row), index(row));
            }
        } else if (present.contains(e.orderId)) {
            return false;
        } else {
            beginInsertRows({}, row, row);
            m_rows.insert(row, e);
            endInsertRows();
        }
        ++row;
    }
    return row == count();
}
