/*
 * Turns the lines of one card into the values of its detail view. format takes the tags, time and
 * quantities from CardFormatter's card face, so both views share one calculation, then decides how
 * the quantity is presented and calls rows for the titled texts. Those texts come from the card's
 * first line, which speaks for the rest. An empty card gives an empty result.
 */
#include "kitchen/card_detail_formatter.h"

#include <algorithm>
#include <cmath>

namespace {

QString text(const std::optional<QString> &value) {
    return value.value_or(QString());
}

// Cuts toward zero and does not round: 2.9 becomes "2".
QString wholeText(double value) {
    return QString::number(qint64(std::trunc(value)));
}

constexpr quint32 kRed = 0xFFFF3B3B;
constexpr quint32 kBlue = 0xFF1677FF;

} // namespace

namespace CardDetailFormatter {

QList<CardDetailRow> rows(const KdsCard &lines, int total, bool packed) {
    QList<CardDetailRow> out;
    if (lines.isEmpty()) return out;
    const ItemList &first = lines.first();
    // Empty values get no row, so the view shows no title without text.
    const auto add = [&out](const char *key, const QString &value) {
        if (!value.isEmpty()) out.append({QString::fromLatin1(key), value});
    };
    add("kds_card_detail_property_title", text(first.propertyValue()));
    add("kds_card_detail_method_title", text(first.method()));
    add("kds_card_detail_attach_title", text(first.attach()));
    if (packed) {
        // A box holds boxNum units; a part-filled box is still a box.
        const double perBox = first.boxNum().value_or(1) > 0 ? first.boxNum().value_or(1) : 1;
        // For example, 7 units at 3 to a box give 2.33, rounded up to 3 boxes. The cast keeps the
        // division from dropping the remainder before rounding.
        const auto boxes = qint64(std::ceil(double(total) / perBox));
        // This row appears for every packed card: without a box name it still reads "x3".
        add("kds_card_detail_package_title",
            text(first.boxName()) + QLatin1Char('x') + QString::number(boxes));
    }
    add("kds_card_detail_remark", text(first.remark()));
    return out;
}

CardDetailFace format(const KdsCard &lines, bool operable) {
    CardDetailFace d;
    if (lines.isEmpty()) return d;
    const CardFace card = CardFormatter::format(lines, false, KdsCardDisplayTemplateType::middle);
    const ItemList &first = lines.first();
    d.tableText = CardFormatter::lineTableText(first);
    d.tags = card.tags;
    d.pendingCall = card.pendingCall;
    d.timeKey = card.timeKey;
    d.timeArgs = card.timeArgs;
    d.timeColor = card.timeColor;
    d.dishName = card.dishName;
    d.unit = card.unit;
    // The box needs an operable card with at least 2 units shown; a single piece never gets one.
    d.quantityBox = operable && !card.singlePiece && card.shownQuantity >= 2;
    // Levels "1" and "2" turn the quantity red, but only inside the box: the branch without it
    // sets blue again.
    d.quantityColor = card.level == QLatin1String("1") || card.level == QLatin1String("2") ? kRed : kBlue;
    if (d.quantityBox) {
        // With 2 shown of 5 the prefix is "2/" and the text comes from the total; with 3 of 3
        // there is no prefix and the text is "3".
        const bool differs = card.shownQuantity != double(card.total);
        d.quantityPrefix = differs ? wholeText(card.shownQuantity) + QLatin1Char('/') : QString();
        d.quantityText = differs ? CardFormatter::decimalText(card.total) : wholeText(card.shownQuantity);
    } else {
        // A single piece keeps its decimals through decimalText, other quantities are cut to whole
        // numbers.
        d.quantityText =
            card.singlePiece ? CardFormatter::decimalText(card.shownQuantity) : wholeText(card.shownQuantity);
        d.quantityColor = kBlue;
    }
    // One boxed line makes the whole card packed, and the boxes are then counted from the card's
    // total.
    const bool packed = std::any_of(lines.cbegin(), lines.cend(),
                                    [](const ItemList &l) { return l.isBox() == QStringLiteral("1"); });
    d.rows = rows(lines, card.total, packed);
    return d;
}

} // namespace CardDetailFormatter
