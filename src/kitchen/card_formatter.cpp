/*
 * Turns the dish lines of one card into the face a screen draws: table text, tags, time, quantity
 * and colours. format() first sets the level and the flags on the face, and the helpers after it
 * read them back from there, so the flags must be in place before tagsOf(), time(), quantity() and
 * colour() run. When the lines are unchanged, restamped() repeats only the steps that depend on
 * the timeout level and the waiting time. sameLines() and sameFace() compare two cards without
 * building a face for either.
 */
#include "kitchen/card_formatter.h"

#include "kitchen/home_card_data_provider_utils.h"

#include <QHash>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

constexpr quint32 kWhite = 0xFFFFFFFF;
constexpr quint32 kLightHeader = 0xFFF0F6FF;
constexpr quint32 kDarkText = 0xFF333333;
constexpr quint32 kGreyText = 0xFF999999;
constexpr quint32 kRed = 0xFFFF3B3B;
constexpr quint32 kOrange = 0xFFFE7541;
constexpr quint32 kAmber = 0xFFFF9900;
constexpr quint32 kBlue = 0xFF1677FF;

QString text(const std::optional<QString> &v) {
    return v.value_or(QString());
}
// An absent value matches no code.
bool is(const std::optional<QString> &v, QLatin1StringView code) {
    return v && *v == code;
}
// One matching line is enough to mark the whole card; `field` names the getter to read on each
// line.
bool any(const KdsCard &lines, const std::optional<QString> &(ItemList::*field)() const,
         QLatin1StringView code) {
    return std::any_of(lines.begin(), lines.end(), [&](const ItemList &l) { return is((l.*field)(), code); });
}

// Cuts toward zero instead of rounding: 2.9 gives "2".
QString wholeText(double v) {
    return QString::number(qint64(std::trunc(v)));
}

// Several lines that are not all the first line's dish.
bool mixedLines(const KdsCard &lines) {
    if (lines.size() < 2) return false;
    const std::optional<QString> &first = lines.first().itemId();
    // The ids are compared as optionals: two absent ids count as the same dish, an absent and a
    // present one as different dishes.
    return std::any_of(lines.begin(), lines.end(), [&](const ItemList &l) { return l.itemId() != first; });
}

// Reads the first line only. Empty parts are dropped before joining, so property "large" and
// remark "no salt" give "large;no salt" with no stray separators.
QString remarkOf(const ItemList &first) {
    QStringList parts;
    for (const std::optional<QString> *v :
         {&first.propertyValue(), &first.method(), &first.attach(), &first.remark()})
        if (v->has_value() && !(*v)->isEmpty()) parts << **v;
    return parts.join(QLatin1Char(';'));
}

// The order of the table is the order of the tags on the card. Refund, timeout, hurry and pending
// call come from the face, so those must be set first; the other rows look through all the lines.
QList<CardTag> tagsOf(const CardFace &f, const KdsCard &lines) {
    // Any non-empty level counts here, while colour() reacts to levels "1" and "2" only.
    const bool timedOut = !f.level.isEmpty();
    const struct {
        bool shown;
        const char *key;
        quint32 color;
    } table[] = {
        {f.refunded, "kds_refund", 0xFF666666},
        {timedOut && !f.pendingCall, "kds_timeout", kRed},
        {f.hurried, "kds_card_hurry_dish_icon_title", kOrange},
        {any(lines, &ItemList::isBox, QLatin1StringView("1")), "kds_package_icon", 0xFF6FC741},
        {any(lines, &ItemList::isAdd, QLatin1StringView("1")), "kds_add", kBlue},
        {any(lines, &ItemList::isPackageSubGoods, QLatin1StringView("1")), "kds_set_menu", kOrange},
        {f.pendingCall, "kds_card_pending_call_icon_title", 0xFF9000FF},
        {any(lines, &ItemList::waitFlag, QLatin1StringView("2")), "kds_card_start_call_icon_title",
         0xFFC95496},
    };
    QList<CardTag> tags;
    for (const auto &row : table)
        if (row.shown) tags.append({QString::fromLatin1(row.key), row.color});
    return tags;
}

void colour(CardFace &f, bool finishedView) {
    // The header takes the first rule that fits: plain, hurried, then level. An active hurried
    // card at level "2" thus gets an orange header, but its time and quantity are red.
    const bool late = f.level == QLatin1String("1") || f.level == QLatin1String("2");
    const bool plain = finishedView || f.pendingCall;
    if (plain)
        f.headerColor = kLightHeader;
    else if (f.hurried)
        f.headerColor = kOrange;
    else if (f.level == QLatin1String("1"))
        f.headerColor = kAmber;
    else if (f.level == QLatin1String("2"))
        f.headerColor = kRed;
    else
        f.headerColor = kLightHeader;
    // White text goes only with an orange, amber or red header; on the light one it could not be
    // read.
    const bool strong = !plain && (late || f.hurried);
    f.titleColor = strong ? kWhite : kDarkText;
    f.detailsColor = strong ? kWhite : kGreyText;
    f.timeColor = late ? kRed : kGreyText;
    f.quantityColor = !f.pendingCall && late ? kRed : kBlue;
}

// A finished dish shows its making time; when the main cashier did not say when the stage was finished,
// that time is unknown (the display pipeline leaves it absent) and the card shows no time rather than a
// made-up "0 minutes".
void time(CardFace &f, const ItemList &first, bool finishedView) {
    // An absent duration is counted as 0 here; whether that 0 is shown is decided below.
    const auto [h, m] = CardFormatter::hoursAndMinutes(first.timeDistance().value_or(0));
    f.elapsedHours = h;
    f.elapsedMinutes = m;
    if (f.pendingCall) {
        // This branch and the next leave timeArgs alone, so a caller that reuses a face has to
        // clear them itself.
        f.timeKey = QStringLiteral("kds_wait_dish_waiting_tips");
    } else if (finishedView && !first.timeDistance()) {
        f.timeKey.clear();
    } else if (h == 0) {
        f.timeKey = QStringLiteral("kds_order_timeout_minutes_title");
        f.timeArgs = {QString::number(m)};
    } else {
        f.timeKey = QStringLiteral("kds_order_timeout_hours_minutes_title");
        // 3,725,000 ms are 62 whole minutes, so the arguments are "1" and "2".
        f.timeArgs = {QString::number(h), QString::number(m)};
    }
}

void quantity(CardFace &f, const KdsCard &lines, bool finishedView) {
    const ItemList &first = lines.first();
    // A single piece shows its own goodsNum, which may be a fraction; any other card shows its
    // number of lines.
    f.shownQuantity = f.singlePiece ? first.goodsNum().value_or(0) : double(lines.size());
    // One line counts its own goodsNum (0 when absent); several count each dish once (1 when absent).
    f.total = lines.size() == 1 ? int(std::trunc(first.goodsNum().value_or(0)))
                                : HomeCardDataProviderUtils::getTotalGoodsNum(lines);
    f.unit = text(first.unitName());
    // A finished list has no box, nor has a card with one ordinary line.
    f.quantityBox = (f.singlePiece || f.shownQuantity >= 2) && !finishedView;
    if (f.quantityBox) {
        const bool differs = f.shownQuantity != double(f.total);
        // Three lines with a total of 5 give the prefix "3/" and the text "5"; with a total of 3
        // there is no prefix and the text is "3".
        f.quantityPrefix = differs ? wholeText(f.shownQuantity) + QLatin1Char('/') : QString();
        f.quantityText = differs ? QString::number(f.total) : wholeText(f.shownQuantity);
    } else {
        // Without the box a single piece keeps its fraction, as "1.5" or "2.0", while a count of
        // lines is written whole.
        f.quantityText =
            f.singlePiece ? CardFormatter::decimalText(f.shownQuantity) : wholeText(f.shownQuantity);
    }
}

} // namespace

namespace CardFormatter {

QString channelLabel(const QString &orderSource) {
    static const QHash<QString, QString> labels{
        {QStringLiteral("4"), QStringLiteral("自营外卖")},
        {QStringLiteral("5"), QStringLiteral("到店自取")},
        {QStringLiteral("6"), QStringLiteral("美团外卖")},
        {QStringLiteral("7"), QStringLiteral("饿了么外卖")},
        {QStringLiteral("8"), QStringLiteral("抖音外卖")},
        {QStringLiteral("9"), QStringLiteral("京东外卖")},
    };
    const QString label = labels.value(orderSource);
    // The label itself serves as the translation id; qtTrId returns the id when no translation is
    // loaded, so the text above is also the fallback. An unknown source stays empty and is not
    // looked up.
    return label.isEmpty() ? label : qtTrId(label.toUtf8().constData());
}

QString lineTableText(const QString &orderSource, const QString &tableDesc, const QString &pickupNum) {
    if (orderSource == QLatin1String("1") || orderSource == QLatin1String("2") ||
        orderSource == QLatin1String("3"))
        return tableDesc.isEmpty() ? pickupNum : tableDesc;
    const QString label = channelLabel(orderSource);
    // Source "6" with pickup number "12" gives its label followed by "#12"; an unknown source
    // gives nothing, even with a pickup number.
    return label.isEmpty() ? QString() : label + QLatin1Char('#') + pickupNum;
}

QString lineTableText(const ItemList &line) {
    return lineTableText(text(line.orderSource()), text(line.tableDesc()), text(line.pickupNum()));
}

QString joinTableTexts(const QStringList &texts) {
    QStringList distinct;
    // "A1", "", "A1", "B2" become "A1+B2".
    for (const QString &t : texts)
        if (!t.isEmpty() && !distinct.contains(t)) distinct << t;
    return distinct.join(QLatin1Char('+'));
}

QString tableText(const KdsCard &lines) {
    QStringList texts;
    for (const ItemList &line : lines)
        texts << lineTableText(line);
    return joinTableTexts(texts);
}

QString decimalText(double value) {
    QString s = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // 2 is written "2" and needs the ".0"; 1.5 already has its point. A text with an exponent,
    // such as "1e+20", would be spoiled by the suffix, and so would infinity or NaN.
    if (std::isfinite(value) && !s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e')))
        s += QStringLiteral(".0");
    return s;
}

std::pair<int, int> hoursAndMinutes(qint64 ms) {
    const qint64 minutes = std::max<qint64>(ms, 0) / 60'000;
    return {int(minutes / 60), int(minutes % 60)};
}

CardFace format(const KdsCard &lines, bool finishedView, KdsCardDisplayTemplateType cardTemplate) {
    CardFace f;
    // An empty card gets the default face, since everything below needs a first line.
    if (lines.isEmpty()) return f;
    const ItemList &first = lines.first();
    f.tableText = tableText(lines);
    f.dishName = text(first.spuName());
    f.level = text(first.timeoutLevel());
    // Hurry may come from any line, but the level, pending call, refund and single piece are those
    // of the first line alone.
    f.hurried = any(lines, &ItemList::urgentFlag, QLatin1StringView("1"));
    f.pendingCall = is(first.waitFlag(), QLatin1StringView("1"));
    f.refunded = is(first.isRefund(), QLatin1StringView("1"));
    f.singlePiece = is(first.itemGoodsType(), QLatin1StringView("2"));
    f.tags = tagsOf(f, lines);
    f.remark = remarkOf(first);
    f.opacity = finishedView || f.pendingCall ? 0.5 : 1.0;
    time(f, first, finishedView);
    quantity(f, lines, finishedView);
    f.detailsForLines = mixedLines(lines);
    f.textLines = cardTemplate == KdsCardDisplayTemplateType::large ? 2 : 1;
    colour(f, finishedView);
    return f;
}

bool sameLines(const KdsCard &a, const KdsCard &b) {
    // Two empty cards are not the same either, which also guarantees the first line read below.
    if (a.size() != b.size() || a.isEmpty()) return false;
    // Compares the addresses of the data, not the values: lines with equal content held in
    // separate data count as different, which costs a new face but never keeps an outdated one.
    for (qsizetype i = 0; i < a.size(); ++i)
        if (&a.at(i).data() != &b.at(i).data()) return false;
    return a.first().isRefund() == b.first().isRefund();
}

CardFace restamped(CardFace f, const KdsCard &lines, bool finishedView) {
    if (lines.isEmpty()) return f;
    const ItemList &first = lines.first();
    if (QString level = text(first.timeoutLevel()); level != f.level) {
        // The new level must be on the face before tagsOf() reads it.
        f.level = std::move(level);
        f.tags = tagsOf(f, lines); // the timeout tag follows the level
    }
    // time() does not reset both fields in every branch, so the old minutes would stay behind when
    // a card turns to waiting or loses its time.
    f.timeKey.clear();
    f.timeArgs.clear();
    time(f, first, finishedView);
    colour(f, finishedView);
    return f;
}

bool sameFace(const KdsCard &a, const KdsCard &b) {
    if (!sameLines(a, b)) return false;
    const ItemList &x = a.first();
    const ItemList &y = b.first();
    // Presence is compared apart from the value, because a finished card shows nothing for an
    // absent time but "0 minutes" for a real 0. Waits of 61,000 and 119,000 ms are both 1 minute
    // and count as equal.
    return x.timeoutLevel() == y.timeoutLevel() &&
           x.timeDistance().has_value() == y.timeDistance().has_value() &&
           hoursAndMinutes(x.timeDistance().value_or(0)) == hoursAndMinutes(y.timeDistance().value_or(0));
}

} // namespace CardFormatter
