/*
 * Compares two lists of lines by id and reports what the second adds, changes and lacks. The first
 * pass walks the cashier's lines against an index of the store and collects the ids it meets; the
 * second walks the store for ids not met. With 1, 2, 3 in the store and 2 (altered), 3, 4 from the
 * cashier, 4 is added, 2 changed and 1 removed, so count() is 3.
 */
#include "kitchen/board_difference.h"

#include <QHash>
#include <QSet>

namespace {
// Lines without an id share the empty id and are therefore treated as one line.
QString idOf(const ItemList &line) {
    return line.itemId().value_or(QString());
}
} // namespace

QStringList BoardDifference::differingFields(const ItemList &before, const ItemList &after) {
    QStringList fields;
    if (before.isSameData(after)) return fields;
    const ItemList::Data &a = before.data();
    const ItemList::Data &b = after.data();
// The field list expands to one comparison for each field passed to this macro and reports the
// member's own name, so a field added there is compared without a change here.
#define KDS_COMPARE_FIELD(type, name, kind)                                                                  \
    if (a.name != b.name) fields << QStringLiteral(#name);
    KDS_ITEM_LIST_FIELDS_XA(KDS_COMPARE_FIELD, KDS_IGNORE_FIELD)
#undef KDS_COMPARE_FIELD
    return fields;
}

BoardDifference BoardDifference::between(const QList<ItemList> &store, const QList<ItemList> &cashier) {
    // The first line of each id speaks for it, as everywhere else in the store.
    QHash<QString, const ItemList *> known;
    // The index points into `store`, which must stay unmodified while it is used.
    known.reserve(store.size());
    for (const ItemList &line : store)
        if (!known.contains(idOf(line))) known.insert(idOf(line), &line);

    BoardDifference difference;
    QSet<QString> seen;
    seen.reserve(cashier.size());
    for (const ItemList &line : cashier) {
        const QString id = idOf(line);
        // Only the first cashier line of an id is compared; later ones are ignored, even if they
        // differ.
        if (seen.contains(id)) continue;
        seen.insert(id);
        const auto found = known.constFind(id);
        if (found == known.cend()) {
            difference.added << id;
            continue;
        }
        const QStringList fields = differingFields(**found, line);
        if (!fields.isEmpty()) difference.changed.append({id, fields});
    }
    // By now `seen` holds every cashier id. The store list is walked again, not the hash, because
    // a hash has no dependable order.
    QSet<QString> reported;
    for (const ItemList &line : store) {
        const QString id = idOf(line);
        if (seen.contains(id) || reported.contains(id)) continue;
        reported.insert(id);
        difference.removed << id;
    }
    return difference;
}

QString BoardDifference::describe() const {
    QStringList parts;
    if (!added.isEmpty()) parts << QStringLiteral("added: ") + added.join(QStringLiteral(", "));
    if (!changed.isEmpty()) {
        QStringList lines;
        // Both texts go into one arg() call, so a "%2" inside an id is not taken for a
        // placeholder.
        for (const Changed &c : changed)
            lines << QStringLiteral("%1 (%2)").arg(c.itemId, c.fields.join(QStringLiteral(", ")));
        parts << QStringLiteral("changed: ") + lines.join(QStringLiteral(", "));
    }
    if (!removed.isEmpty()) parts << QStringLiteral("removed: ") + removed.join(QStringLiteral(", "));
    return QStringLiteral("Board verified against the main cashier: %1 line(s) corrected; %2")
        .arg(count())
        .arg(parts.join(QStringLiteral("; ")));
}
