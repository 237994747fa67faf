/*
 * Keeps dish counts sorted and turns each new count into the smallest row change a view can
 * follow. The sorted list and the hash of units by key must agree: the hash gives the units a dish
 * was sorted by, which lets a binary search find its row by key. setDish changes both together,
 * between the begin and end calls when a row comes or leaves.
 */
#include "ui/models/all_day_model.h"

namespace {

bool ranksBefore(double unitsA, const QString &keyA, double unitsB, const QString &keyB) {
    // The key breaks ties, so two dishes with equal units have a fixed order and the binary search
    // can tell them apart.
    if (unitsA != unitsB) return unitsA > unitsB;
    return keyA < keyB;
}

} // namespace

int AllDayModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant AllDayModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const AllDayCount &d = m_rows.at(index.row());
    switch (Role(role)) {
    case KeyRole:
        return d.key;
    case DishNameRole:
        return d.dishName;
    case PropertiesRole:
        return d.properties;
    case UnitsTextRole:
        return unitsText(d.units);
    }
    return {};
}

QHash<int, QByteArray> AllDayModel::roleNames() const {
    return {{KeyRole, "dishKey"},
            {DishNameRole, "dishName"},
            {PropertiesRole, "properties"},
            {UnitsTextRole, "unitsText"}};
}

QString AllDayModel::unitsText(double units) {
    QString text = QString::number(units, 'f', 2);
    // The test for a point protects whole numbers: "10.00" shrinks to "10" and stops there, while
    // "1.50" becomes "1.5".
    while (text.contains(QLatin1Char('.')) &&
           (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    return text;
}

int AllDayModel::lowerRow(const AllDayCount &dish) const {
    const auto it = std::lower_bound(m_rows.cbegin(), m_rows.cend(), dish,
                                     [](const AllDayCount &r, const AllDayCount &d) {
                                         return ranksBefore(r.units, r.key, d.units, d.key);
                                     });
    return int(it - m_rows.cbegin());
}

int AllDayModel::rowOf(const QString &key) const {
    const auto units = m_unitsOf.constFind(key);
    if (units == m_unitsOf.cend()) return -1;
    // The search needs only the key and the units, as the order looks at nothing else.
    const int row = lowerRow({key, {}, {}, *units});
    return row < count() && m_rows.at(row).key == key ? row : -1;
}

bool AllDayModel::contains(const QString &key) const {
    return m_unitsOf.contains(key);
}

void AllDayModel::setDish(const QString &key, const std::optional<AllDayCount> &counted) {
    const int row = rowOf(key);
    const bool stays = counted.has_value();
    if (row < 0 && !stays) return;
    // A leaving dish needs only its key. A counted dish must carry the same key as the argument,
    // since the row is found by one and stored by the other.
    const AllDayCount dish = counted.value_or(AllDayCount{key, {}, {}, 0});
    const int before = count();
    if (row < 0) {
        const int at = lowerRow(dish);
        beginInsertRows({}, at, at);
        m_rows.insert(at, dish);
        m_unitsOf.insert(dish.key, dish.units);
        endInsertRows();
    } else if (!stays) {
        beginRemoveRows({}, row, row);
        m_rows.remove(row);
        m_unitsOf.remove(dish.key);
        endRemoveRows();
    } else {
        if (m_rows.at(row) == dish) return;
        // Its place among the others, found while it still stands at its old one.
        const int at = lowerRow(dish);
        // The search counted the row itself when it moves down. With units 9, 7, 5 and the 9
        // falling to 6, the search gives 2 and the row ends at 1.
        const int target = at > row ? at - 1 : at;
        if (target != row) {
            // Qt wants the destination as counted before the move, hence one more when moving
            // down.
            beginMoveRows({}, row, row, {}, target > row ? target + 1 : target);
            m_rows.move(row, target);
            endMoveRows();
        }
        m_rows[target] = dish;
        m_unitsOf.insert(dish.key, dish.units);
        emit dataChanged(index(target), index(target));
    }
    if (count() != before) emit countChanged();
}
