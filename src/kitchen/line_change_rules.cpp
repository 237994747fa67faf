/*
 * Compares two states of one line and expresses what differs as text keys with arguments; it keeps
 * no state between calls. differences() splits the four option texts into items first, so options
 * that only change places give nothing, while detailRows() compares the same texts whole and gives
 * a row for them. movedOn() reads only the counts, which lets a caller tell progress through the
 * stages from an edit.
 */
#include "kitchen/line_change_rules.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

double units(const ItemList &line) {
    return line.goodsNum().value_or(0) - line.refundNum().value_or(0);
}

// Uses the fewest digits that read back as the same value, so 2.0 gives "2" and 2.5 gives "2.5".
QString number(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

bool hurried(const ItemList &line) {
    return line.urgentFlag() == QStringLiteral("1");
}

// The items of `after` missing from `before` as "+item", then those dropped as "-item".
void itemChanges(const QString &before, const QString &after, QList<LineDifference> *out) {
    const QStringList was = LineChangeRules::items(before);
    const QStringList now = LineChangeRules::items(after);
    for (const QString &item : now)
        if (!was.contains(item)) out->append({QStringLiteral("kds_change_added_text"), {item}});
    for (const QString &item : was)
        if (!now.contains(item)) out->append({QStringLiteral("kds_change_removed_text"), {item}});
}

} // namespace

namespace LineChangeRules {

// Items keep the order of their first appearance and repeats are dropped, so "a, b;a" gives "a"
// and "b".
QStringList items(const QString &text) {
    // The cashier joins chosen options with any of these; a cook reads each option as one item.
    static const QRegularExpression separators(QStringLiteral("[,，;；、/|\\n]+"));
    QStringList out;
    for (const QString &part : text.split(separators, Qt::SkipEmptyParts)) {
        const QString item = part.trimmed();
        if (!item.isEmpty() && !out.contains(item)) out << item;
    }
    return out;
}

QList<LineDifference> differences(const ItemList &before, const ItemList &after) {
    QList<LineDifference> out;
    const double was = units(before);
    const double now = units(after);
    // A rise in units gives no entry here; from 2 to 3 shows only as a row of detailRows().
    if (now < was)
        out.append({QStringLiteral("kds_change_units"),
                    {number(was), number(now), after.unitName().value_or(QString())}});
    if (hurried(after) && !hurried(before)) out.append({QStringLiteral("kds_change_hurried"), {}});
    for (const auto field :
         {&ItemList::propertyValue, &ItemList::method, &ItemList::attach, &ItemList::remark})
        itemChanges((before.*field)().value_or(QString()), (after.*field)().value_or(QString()), &out);
    return out;
}

QList<LineDifference> addedDish() {
    return {{QStringLiteral("kds_change_added_dish"), {}}};
}

bool movedOn(const ItemList &before, const ItemList &after) {
    // A changed refund count rules out a move even when a stage count changed with it. Otherwise a
    // stage count that differs is enough, whether it rose or fell.
    if (after.refundNum().value_or(0) != before.refundNum().value_or(0)) return false;
    for (const auto field :
         {&ItemList::preparingNum, &ItemList::cookingNum, &ItemList::deliveringNum, &ItemList::completedNum})
        if ((after.*field)().value_or(0) != (before.*field)().value_or(0)) return true;
    return false;
}

} // namespace LineChangeRules

namespace LineChangeRules {

QList<LineChangeRow> detailRows(const ItemList &before, const ItemList &after, bool addedDish) {
    QList<LineChangeRow> out;
    const QString unit = after.unitName().value_or(QString());
    const QString was = addedDish ? QString() : number(units(before)) + unit;
    const QString now = number(units(after)) + unit;
    // The unit name is part of the compared text, so a new name alone gives a row. For an added
    // dish the left side is empty and the right never is, so this row is always there.
    if (was != now) out.append({QStringLiteral("kds_change_detail_units"), was, now});
    const struct {
        const std::optional<QString> &(ItemList::*field)() const;
        const char *key;
    } fields[] = {{&ItemList::propertyValue, "kds_card_detail_property_title"},
                  {&ItemList::method, "kds_card_detail_method_title"},
                  {&ItemList::attach, "kds_card_detail_attach_title"},
                  {&ItemList::remark, "kds_card_detail_remark"}};
    for (const auto &f : fields) {
        const QString a = (before.*f.field)().value_or(QString());
        const QString b = (after.*f.field)().value_or(QString());
        if (a != b) out.append({QString::fromLatin1(f.key), a, b});
    }
    return out;
}

} // namespace LineChangeRules
