/*
 * Serves chooser rows to a view and applies each new list either in place or as a reset, depending
 * on whether the keys still match.
 */
#include "ui/models/goods_choice_list_model.h"

QVariant GoodsChoiceListModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case KeyRole:
        return row.key;
    case NameRole:
    case Qt::DisplayRole:
        return row.name;
    case ChosenRole:
        return row.chosen;
    default:
        return {};
    }
}

QHash<int, QByteArray> GoodsChoiceListModel::roleNames() const {
    return {{KeyRole, "key"}, {NameRole, "name"}, {ChosenRole, "chosen"}};
}

void GoodsChoiceListModel::setRows(const QList<Row> &rows) {
    // A different size already settles it, and it keeps the loop from reading past the shorter
    // list.
    bool sameKeys = rows.size() == m_rows.size();
    for (qsizetype i = 0; sameKeys && i < rows.size(); ++i)
        sameKeys = rows.at(i).key == m_rows.at(i).key;
    if (!sameKeys) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        emit countChanged();
        return;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i) == m_rows.at(i)) continue;
        m_rows[i] = rows.at(i);
        // The key is left out because it was just found equal; the count can't have changed
        // either.
        emit dataChanged(index(int(i)), index(int(i)), {NameRole, ChosenRole});
    }
}
