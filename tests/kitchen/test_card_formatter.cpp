/*
 * Tests how a card's lines turn into what the screen shows. Dish lines are built with line(),
 * grouped into a KdsCard and passed to CardFormatter::format() for the card's face or to
 * CardDetailFormatter::format() for the detail view; the tables then compare the texts, tags,
 * colours and opacity of the result. Fields a row leaves out are absent, not empty, and many rows
 * exist to fix what absence means. One case checks that restamping an old face equals formatting
 * from scratch, and the search filter is covered here as well.
 */
#include "kitchen/card_detail_formatter.h"
#include "kitchen/card_formatter.h"
#include "kitchen/card_search_filter.h"
#include "kitchen_fixtures.h"

#include <QtTest>

namespace {

// Time distances are in milliseconds; rows multiply this to write them in minutes.
constexpr qint64 kMin = 60'000;

// Reduces the tags to their keys, keeping the order, which is part of the rule under test.
QStringList keys(const QList<CardTag> &tags) {
    QStringList out;
    for (const CardTag &t : tags)
        out << t.key;
    return out;
}

// A card with n equal entries sharing one itemId: n units of the same dish line, as opposed to a
// card of several lines.
KdsCard copies(const ItemList &entry, int n) {
    return KdsCard(n, entry);
}

QStringList rowTexts(const QList<CardDetailRow> &rows) {
    QStringList out;
    for (const CardDetailRow &r : rows)
        out << r.key + QLatin1Char('=') + r.value;
    return out;
}

// One string per card, so a result shows both which cards are left and which of their lines.
QStringList idsOf(const KdsCardList &cards) {
    QStringList out;
    for (const KdsCard &card : cards) {
        QStringList ids;
        for (const ItemList &l : card)
            ids << l.itemId().value_or(QString());
        out << ids.join(QLatin1Char(','));
    }
    return out;
}

} // namespace

// The card rules: what a card shows, computed from its lines.
class TestCardFormatter : public QObject {
    Q_OBJECT

private slots:
    // An empty table or pickup in a row stands for a missing one. The second half of the test
    // leaves such fields unset.
    void lineTableTextByOrderSource_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("pickup");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1 table") << "1"
                                 << "A1"
                                 << "7"
                                 << "A1";
        // For sources 1 to 3 the table goes first and the pickup number only stands in when there
        // is no table.
        QTest::newRow("1 no table: pickup") << "1"
                                            << ""
                                            << "7"
                                            << "7";
        QTest::newRow("2 table") << "2"
                                 << "B2"
                                 << ""
                                 << "B2";
        QTest::newRow("2 no table: pickup") << "2"
                                            << ""
                                            << "8"
                                            << "8";
        QTest::newRow("3 table") << "3"
                                 << "C3"
                                 << "9"
                                 << "C3";
        // With neither a table nor a number the text is empty, without a stray "#".
        QTest::newRow("3 nothing") << "3"
                                   << ""
                                   << ""
                                   << "";
        // Sources 4 to 9 show a channel name and the pickup number. The table A1 is given here and
        // still not used.
        QTest::newRow("4 own delivery") << "4"
                                        << "A1"
                                        << "12"
                                        << "自营外卖#12";
        QTest::newRow("5 pickup at the store") << "5"
                                               << ""
                                               << "13"
                                               << "到店自取#13";
        QTest::newRow("6 Meituan") << "6"
                                   << ""
                                   << "14"
                                   << "美团外卖#14";
        QTest::newRow("7 Eleme") << "7"
                                 << ""
                                 << "15"
                                 << "饿了么外卖#15";
        QTest::newRow("8 Douyin") << "8"
                                  << ""
                                  << "16"
                                  << "抖音外卖#16";
        QTest::newRow("9 JD") << "9"
                              << ""
                              << "17"
                              << "京东外卖#17";
        // The "#" belongs to the channel text and stays when there is no number after it.
        QTest::newRow("9 without pickup") << "9"
                                          << ""
                                          << ""
                                          << "京东外卖#";
        // A source outside 1 to 9 shows nothing, even though both a table and a number are there.
        QTest::newRow("0 other") << "0"
                                 << "A1"
                                 << "7"
                                 << "";
        QTest::newRow("a cloud store") << "a"
                                       << "A1"
                                       << "7"
                                       << "";
        // The source is compared as a whole, so "10" must not be treated as a source that begins
        // with 1.
        QTest::newRow("10 is not 1") << "10"
                                     << "A1"
                                     << "7"
                                     << "";
        QTest::newRow("absent source") << ""
                                       << "A1"
                                       << "7"
                                       << "";
    }
    void lineTableTextByOrderSource() {
        QFETCH(QString, source);
        QFETCH(QString, table);
        QFETCH(QString, pickup);
        QFETCH(QString, expected);
        QCOMPARE(CardFormatter::lineTableText(source, table, pickup), expected);
        // The same rule read from a dish line, where absent fields count as "".
        ItemList::Changes c;
        // Only non-empty values are set, so an absent field has to give the same text as an empty
        // one.
        if (!source.isEmpty()) c.orderSource = source;
        if (!table.isEmpty()) c.tableDesc = table;
        if (!pickup.isEmpty()) c.pickupNum = pickup;
        QCOMPARE(CardFormatter::lineTableText(line(c)), expected);
    }

    // The A1 of itemId 3 repeats that of itemId 1 and is dropped, although their sources differ.
    // ItemId 4 has a source without a text and adds no extra "+". What remains keeps the order of
    // the lines.
    void cardTableTextJoinsDistinctTexts() {
        const KdsCard card{line({.itemId = "1", .tableDesc = "A1", .orderSource = "1"}),
                           line({.itemId = "2", .pickupNum = "12", .orderSource = "6"}),
                           line({.itemId = "3", .tableDesc = "A1", .orderSource = "2"}),
                           line({.itemId = "4", .tableDesc = "Z", .orderSource = "0"}),
                           line({.itemId = "5", .tableDesc = "B2", .orderSource = "3"})};
        QCOMPARE(CardFormatter::tableText(card), QStringLiteral("A1+美团外卖#12+B2"));
        QCOMPARE(CardFormatter::format(card, false, KdsCardDisplayTemplateType::middle).tableText,
                 QStringLiteral("A1+美团外卖#12+B2"));
    }

    // The prefix holds the number of entries on the card with a slash, and the number holds the
    // total or, without a prefix, the plain amount. The box is a separate flag.
    void quantity_data() {
        QTest::addColumn<KdsCard>("card");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<bool>("box");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("total");
        const ItemList a = line({.itemId = "1", .unitName = "份"});
        // On a card with several entries an absent goodsNum counts as 1, so three dishes total 3.
        // All of them are on the card, and the prefix is left out.
        QTest::newRow("three dishes, no goodsNum: 3 in a box")
            << KdsCard{a, line({.itemId = "2"}), line({.itemId = "3"})} << false << true << ""
            << "3" << 3;
        // Both entries carry the same itemId, so its goodsNum of 5 is counted once and not twice:
        // the total is 5, of which 2 are here.
        QTest::newRow("two units of a five-unit line: 2/5")
            << copies(line({.itemId = "1", .goodsNum = 5.0}), 2) << false << true << "2/"
            << "5" << 5;
        QTest::newRow("three units of a three-unit line")
            << copies(line({.itemId = "1", .goodsNum = 3.0}), 3) << false << true << ""
            << "3" << 3;
        // With one entry the text is the number of entries, while total still reports goodsNum.
        QTest::newRow("one entry: plain, total is its goodsNum")
            << KdsCard{line({.itemId = "1", .goodsNum = 4.0})} << false << false << ""
            << "1" << 4;
        // Unlike on a card with several entries, a missing goodsNum is 0 here and not 1.
        QTest::newRow("one entry without goodsNum: total 0")
            << KdsCard{line({.itemId = "1"})} << false << false << ""
            << "1" << 0;
        // 2.7 and the assumed 1 give 3, because fractions are cut off; rounding would have made it
        // 4.
        QTest::newRow("two entries, one without goodsNum counts 1")
            << KdsCard{line({.itemId = "1", .goodsNum = 2.7}), line({.itemId = "2"})} << false << true << "2/"
            << "3" << 3;
        // For goods type "2" the weight 1.5 is cut to a total of 1. The prefix stays even though 1
        // of 1 is complete, which differs from the three-of-three row above.
        QTest::newRow("single piece: weight in a box")
            << KdsCard{line({.itemId = "1", .goodsNum = 1.5, .itemGoodsType = "2"})} << false << true << "1/"
            << "1" << 1;
        // In the finished view the weight itself is shown with its decimals, while total remains
        // the cut number 1.
        QTest::newRow("single piece, finished: decimal")
            << KdsCard{line({.itemId = "1", .goodsNum = 1.5, .itemGoodsType = "2"})} << true << false << ""
            << "1.5" << 1;
        // A whole weight keeps its ".0", which tells it apart from a number of pieces.
        QTest::newRow("single piece whole weight, finished")
            << KdsCard{line({.itemId = "1", .goodsNum = 2.0, .itemGoodsType = "2"})} << true << false << ""
            << "2.0" << 2;
        QTest::newRow("finished view never shows the box")
            << KdsCard{a, line({.itemId = "2"}), line({.itemId = "3"})} << true << false << ""
            << "3" << 3;
    }
    void quantity() {
        QFETCH(KdsCard, card);
        QFETCH(bool, finished);
        QFETCH(bool, box);
        QFETCH(QString, prefix);
        QFETCH(QString, number);
        QFETCH(int, total);
        const CardFace f = CardFormatter::format(card, finished, KdsCardDisplayTemplateType::middle);
        QCOMPARE(f.quantityBox, box);
        QCOMPARE(f.quantityPrefix, prefix);
        QCOMPARE(f.quantityText, number);
        QCOMPARE(f.total, total);
        // The unit is taken from the first line and is empty when that line has none.
        QCOMPARE(f.unit, card.first().unitName().value_or(QString()));
    }

    // The time is checked as a text key plus its arguments, so the test does not depend on a
    // language.
    void tagsAndTime_data() {
        QTest::addColumn<KdsCard>("card");
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QString>("timeKey");
        QTest::addColumn<QStringList>("timeArgs");
        QTest::addColumn<double>("opacity");
        QTest::newRow("plain, no time") << KdsCard{line({.itemId = "1"})} << QStringList{}
                                        << "kds_order_timeout_minutes_title" << QStringList{"0"} << 1.0;
        // 59 minutes and 59 seconds show as 59: seconds are cut off, never rounded up to the hour.
        QTest::newRow("59 minutes") << KdsCard{line({.itemId = "1", .timeDistance = 59 * kMin + 59'000})}
                                    << QStringList{} << "kds_order_timeout_minutes_title" << QStringList{"59"}
                                    << 1.0;
        // From exactly 60 minutes on the other text is used, with hours and minutes as two
        // arguments.
        QTest::newRow("60 minutes") << KdsCard{line({.itemId = "1", .timeDistance = 60 * kMin})}
                                    << QStringList{} << "kds_order_timeout_hours_minutes_title"
                                    << QStringList{"1", "0"} << 1.0;
        QTest::newRow("negative distance counts as 0")
            << KdsCard{line({.itemId = "1", .timeDistance = -5 * kMin})} << QStringList{}
            << "kds_order_timeout_minutes_title" << QStringList{"0"} << 1.0;
        // The fields are set in a different order from the expected tags, so the order comes from
        // the formatter. 125 minutes split into 2 hours and 5. The last tag comes from the second
        // line, whose waitFlag is "2".
        QTest::newRow("every tag in order")
            << KdsCard{line({.itemId = "1",
                             .isPackageSubGoods = "1",
                             .isBox = "1",
                             .isAdd = "1",
                             .timeoutLevel = "2",
                             .urgentFlag = "1",
                             .timeDistance = 125 * kMin,
                             .isRefund = "1"}),
                       line({.itemId = "2", .waitFlag = "2"})}
            << QStringList{"kds_refund", "kds_timeout",  "kds_card_hurry_dish_icon_title", "kds_package_icon",
                           "kds_add",    "kds_set_menu", "kds_card_start_call_icon_title"}
            << "kds_order_timeout_hours_minutes_title" << QStringList{"2", "5"} << 1.0;
        // Packing and hurry count from any line of the card, but the refund mark of the second
        // line is ignored.
        QTest::newRow("flags of later lines count, refund only of the first")
            << KdsCard{line({.itemId = "1"}),
                       line({.itemId = "2", .isBox = "1", .urgentFlag = "1", .isRefund = "1"})}
            << QStringList{"kds_card_hurry_dish_icon_title", "kds_package_icon"}
            << "kds_order_timeout_minutes_title" << QStringList{"0"} << 1.0;
        // A waitFlag of "1" replaces the time by a waiting text without arguments and hides the
        // timeout tag, even though a level and 30 minutes are set.
        QTest::newRow("pending call: no timeout tag, waiting text, dimmed")
            << KdsCard{line({.itemId = "1", .timeoutLevel = "1", .waitFlag = "1", .timeDistance = 30 * kMin})}
            << QStringList{"kds_card_pending_call_icon_title"} << "kds_wait_dish_waiting_tips"
            << QStringList{} << 0.5;
        // On a later line the value "1" has no effect, whereas the "2" in the row with every tag
        // counted from the second line.
        QTest::newRow("pending call only of the first line")
            << KdsCard{line({.itemId = "1"}), line({.itemId = "2", .waitFlag = "1"})} << QStringList{}
            << "kds_order_timeout_minutes_title" << QStringList{"0"} << 1.0;
    }
    void tagsAndTime() {
        QFETCH(KdsCard, card);
        QFETCH(QStringList, tags);
        QFETCH(QString, timeKey);
        QFETCH(QStringList, timeArgs);
        QFETCH(double, opacity);
        const CardFace f = CardFormatter::format(card, false, KdsCardDisplayTemplateType::middle);
        QCOMPARE(keys(f.tags), tags);
        QCOMPARE(f.timeKey, timeKey);
        QCOMPARE(f.timeArgs, timeArgs);
        QCOMPARE(f.opacity, opacity);
    }

    // A card whose lines stay and whose waiting time or timeout level moved on gets, from its old face, the
    // face a full format gives: in both views, across the hour and both levels, for cards whose time or
    // colours follow other rules (hurried, pending call, called later, several lines).
    void restampedFaceIsTheFullFace() {
        const QList<KdsCard> cards{
            {line({.itemId = "1", .spuName = "米饭", .tableDesc = "A1", .orderSource = "1"})},
            {line({.itemId = "2", .urgentFlag = "1"})},
            {line({.itemId = "3", .waitFlag = "1"})},
            {line({.itemId = "4", .waitFlag = "2"}), line({.itemId = "5", .isAdd = "1"})},
        };
        // The times lie on both sides of a minute step (4:59 and 5:00) and of the hour (59 and 60
        // minutes). The levels are none, 1 and 2, and one distance is negative.
        const QList<std::pair<std::optional<QString>, qint64>> stamps{
            {std::nullopt, 0},        {std::nullopt, 4 * kMin + 59'000},
            {std::nullopt, 5 * kMin}, {"1", 59 * kMin},
            {"1", 60 * kMin},         {"2", 125 * kMin},
            {std::nullopt, -kMin}};
        // Builds the same card with another level and time on every entry; nothing else about the
        // lines changes.
        const auto stamped = [](const KdsCard &card, const std::optional<QString> &level, qint64 d) {
            KdsCard out;
            for (const ItemList &e : card)
                out << e.withTimeout(level, d);
            return out;
        };
        for (bool finishedView : {false, true})
            for (const KdsCard &card : cards) {
                // The unstamped card too: a finished card whose making time is unknown.
                QList<KdsCard> faces{card};
                // One unstamped card and seven stamps make 8 variants of each card.
                for (const auto &[level, d] : stamps)
                    faces << stamped(card, level, d);
                // Every variant is the starting point for every other, 8 x 8 = 64 pairs per card
                // and view. So going back is covered too, for example from level 2 to none.
                for (const KdsCard &from : faces)
                    for (const KdsCard &to : faces) {
                        // Restamping requires this: level and time must not count as a difference
                        // between lines, or the old face could not be reused.
                        QVERIFY(CardFormatter::sameLines(from, to));
                        const CardFace old =
                            CardFormatter::format(from, finishedView, KdsCardDisplayTemplateType::large);
                        // A face keeps values that depend on level or time, and each of them has
                        // to be replaced. One that is left over from the old face shows up as a
                        // difference here.
                        QCOMPARE(CardFormatter::restamped(old, to, finishedView),
                                 CardFormatter::format(to, finishedView, KdsCardDisplayTemplateType::large));
                    }
            }
        // Other lines, or another refund mark on the first, are not a restamp.
        QVERIFY(!CardFormatter::sameLines(cards[0], cards[1]));
        QVERIFY(!CardFormatter::sameLines(cards[0],
                                          {cards[0].first().copyWith({.isRefund = QStringLiteral("1")})}));
    }

    // A finished card shows its making time, and nothing when that time is unknown.
    void finishedTime_data() {
        QTest::addColumn<KdsCard>("card");
        QTest::addColumn<bool>("finishedView");
        QTest::addColumn<QString>("timeKey");
        QTest::addColumn<QStringList>("timeArgs");
        QTest::newRow("made in 12 minutes") << KdsCard{line({.itemId = "1", .timeDistance = 12 * kMin})}
                                            << true << "kds_order_timeout_minutes_title" << QStringList{"12"};
        // A known time below one minute shows 0, which is not the same as an unknown time.
        QTest::newRow("made in under a minute")
            << KdsCard{line({.itemId = "1", .timeDistance = 20'000})} << true
            << "kds_order_timeout_minutes_title" << QStringList{"0"};
        // The time distance is absent here, and an empty key means that no time text is shown.
        QTest::newRow("making time unknown")
            << KdsCard{line({.itemId = "1"})} << true << QString() << QStringList{};
        // The pending call is decided before the missing time, so its text appears in the finished
        // view too.
        QTest::newRow("pending call keeps its text") << KdsCard{line({.itemId = "1", .waitFlag = "1"})}
                                                     << true << "kds_wait_dish_waiting_tips" << QStringList{};
        // The same line as in the unknown row: only the view decides between no text and 0
        // minutes.
        QTest::newRow("waiting card without a time counts 0")
            << KdsCard{line({.itemId = "1"})} << false << "kds_order_timeout_minutes_title"
            << QStringList{"0"};
    }
    void finishedTime() {
        QFETCH(KdsCard, card);
        QFETCH(bool, finishedView);
        QFETCH(QString, timeKey);
        QFETCH(QStringList, timeArgs);
        const CardFace f = CardFormatter::format(card, finishedView, KdsCardDisplayTemplateType::middle);
        QCOMPARE(f.timeKey, timeKey);
        QCOMPARE(f.timeArgs, timeArgs);
    }

    // Header, title, time and quantity are separate columns because the timeout level does not
    // colour all of them under the same conditions.
    void colours_data() {
        QTest::addColumn<KdsCard>("card");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<uint>("header");
        QTest::addColumn<uint>("title");
        QTest::addColumn<uint>("time");
        QTest::addColumn<uint>("quantity");
        // The colours are ARGB with full opacity; the 0.5 of a dimmed card is a separate value on
        // the face.
        const uint light = 0xFFF0F6FF, dark = 0xFF333333, grey = 0xFF999999, red = 0xFFFF3B3B,
                   blue = 0xFF1677FF, white = 0xFFFFFFFF;
        QTest::newRow("on time") << KdsCard{line({.itemId = "1"})} << false << light << dark << grey << blue;
        // A late card gets a coloured header with a white title. The header differs between the
        // two levels, but the red of time and quantity is the same for both.
        QTest::newRow("level 1") << KdsCard{line({.itemId = "1", .timeoutLevel = "1"})} << false
                                 << 0xFFFF9900u << white << red << red;
        QTest::newRow("level 2") << KdsCard{line({.itemId = "1", .timeoutLevel = "2"})} << false << red
                                 << white << red << red;
        // Hurrying replaces the header colour only; time and quantity stay red because the level
        // is still there.
        QTest::newRow("hurried wins over level 2")
            << KdsCard{line({.itemId = "1", .timeoutLevel = "2", .urgentFlag = "1"})} << false << 0xFFFE7541u
            << white << red << red;
        QTest::newRow("hurried on time") << KdsCard{line({.itemId = "1", .urgentFlag = "1"})} << false
                                         << 0xFFFE7541u << white << grey << blue;
        // The finished view drops the header colours of both level and hurry, but time and
        // quantity keep the red of the level.
        QTest::newRow("finished view, level 2")
            << KdsCard{line({.itemId = "1", .timeoutLevel = "2", .urgentFlag = "1"})} << true << light << dark
            << red << red;
        // A pending call also has the light header. Its time is red by the level, yet the quantity
        // stays blue, unlike in the finished view.
        QTest::newRow("pending call, level 2")
            << KdsCard{line({.itemId = "1", .timeoutLevel = "2", .waitFlag = "1"})} << false << light << dark
            << red << blue;
    }
    void colours() {
        QFETCH(KdsCard, card);
        QFETCH(bool, finished);
        QFETCH(uint, header);
        QFETCH(uint, title);
        QFETCH(uint, time);
        QFETCH(uint, quantity);
        const CardFace f = CardFormatter::format(card, finished, KdsCardDisplayTemplateType::middle);
        QCOMPARE(f.headerColor, header);
        QCOMPARE(f.titleColor, title);
        // The details follow the title: white on a coloured header, grey on the light one.
        QCOMPARE(f.detailsColor, title == 0xFFFFFFFFu ? title : 0xFF999999u);
        QCOMPARE(f.timeColor, time);
        QCOMPARE(f.quantityColor, quantity);
        // Being finished and having a pending call dim the card alike, and both at once would dim
        // it no further than 0.5.
        QCOMPARE(f.opacity, finished || f.pendingCall ? 0.5 : 1.0);
    }

    // The remark joins property, method, attachment and remark with ";". The method is set but
    // empty, so it adds no second separator.
    void textsAndDetailsLink() {
        const ItemList first = line({.itemId = "1",
                                     .spuName = "鱼香肉丝",
                                     .propertyValue = "微辣",
                                     .method = "",
                                     .attach = "加饭",
                                     .remark = "快",
                                     .timeoutLevel = "1"});
        CardFace f = CardFormatter::format({first}, false, KdsCardDisplayTemplateType::middle);
        QCOMPARE(f.dishName, QStringLiteral("鱼香肉丝"));
        QCOMPARE(f.remark, QStringLiteral("微辣;加饭;快"));
        QCOMPARE(f.level, QStringLiteral("1"));
        QCOMPARE(f.textLines, 1);
        QVERIFY(!f.detailsForLines);
        // Units of one dish: no link by the lines; different dishes: the link shows.
        QVERIFY(!CardFormatter::format(copies(first, 3), false, KdsCardDisplayTemplateType::large)
                     .detailsForLines);
        // The second dish has a different itemId, which is what turns the link on; the three
        // copies above share one and do not.
        f = CardFormatter::format({first, line({.itemId = "2"})}, false, KdsCardDisplayTemplateType::large);
        QVERIFY(f.detailsForLines);
        QCOMPARE(f.textLines, 2);
        QCOMPARE(f.remark, QStringLiteral("微辣;加饭;快")); // the first line's only
        // Absent texts are empty.
        f = CardFormatter::format({line({.itemId = "3", .remark = ""})}, false,
                                  KdsCardDisplayTemplateType::middle);
        QCOMPARE(f.dishName, QString());
        QCOMPARE(f.remark, QString());
        QCOMPARE(f.level, QString());
    }

    // Each row is written as its title key and value, and a card with nothing to tell has no rows
    // at all.
    void detailRows_data() {
        QTest::addColumn<KdsCard>("card");
        QTest::addColumn<QStringList>("rows");
        const ItemList full = line({.itemId = "1",
                                    .goodsNum = 5.0,
                                    .propertyValue = "微辣",
                                    .method = "干煸",
                                    .attach = "加蛋",
                                    .isBox = "1",
                                    .boxName = "餐盒",
                                    .boxNum = 2.0,
                                    .remark = "快"});
        // With 2 units to a box, 5 units need 5 / 2 = 2.5 boxes, rounded up to 3.
        QTest::newRow("every row; 5 units in boxes of 2 need 3 boxes")
            << copies(full, 5)
            << QStringList{"kds_card_detail_property_title=微辣", "kds_card_detail_method_title=干煸",
                           "kds_card_detail_attach_title=加蛋", "kds_card_detail_package_title=餐盒x3",
                           "kds_card_detail_remark=快"};
        QTest::newRow("empty and absent values leave their rows out")
            << KdsCard{line({.itemId = "1", .propertyValue = "", .remark = "少盐"})}
            << QStringList{"kds_card_detail_remark=少盐"};
        // The name of a box is not enough: isBox has to be "1" for the row to appear.
        QTest::newRow("no package row unless packed")
            << KdsCard{line({.itemId = "1", .goodsNum = 2.0, .isBox = "0", .boxName = "餐盒"})}
            << QStringList{};
        // The card has a single entry, so the 3 comes from goodsNum and not from the number of
        // entries: 3 units at 1 per box.
        QTest::newRow("absent boxNum counts 1 per box")
            << KdsCard{line({.itemId = "1", .goodsNum = 3.0, .isBox = "1", .boxName = "袋"})}
            << QStringList{"kds_card_detail_package_title=袋x3"};
    }
    void detailRows() {
        QFETCH(KdsCard, card);
        QFETCH(QStringList, rows);
        QCOMPARE(rowTexts(CardDetailFormatter::format(card, true).rows), rows);
    }

    // The detail view has quantity rules of its own, which differ from the card's in the total's
    // decimals and in the weighed dish.
    void detailQuantity_data() {
        QTest::addColumn<KdsCard>("card");
        QTest::addColumn<bool>("operable");
        QTest::addColumn<bool>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("colour");
        const ItemList late = line({.itemId = "1", .goodsNum = 5.0, .timeoutLevel = "2"});
        // The total is a decimal here, while the card shows the same kind of quantity as 2/5.
        QTest::newRow("two of five units, late: a red box with the total as a decimal")
            << copies(late, 2) << true << true << "2/5.0" << quint32(0xFFFF3B3B);
        // Without operation both the box and the total go away, and the red goes too although the
        // level is still 2.
        QTest::newRow("not operable: plain blue")
            << copies(late, 2) << false << false << "2" << quint32(0xFF1677FF);
        QTest::newRow("one unit: plain") << copies(line({.itemId = "1", .goodsNum = 3.0}), 1) << true << false
                                         << "1" << quint32(0xFF1677FF);
        // The same dish has the box with 1/1 on an unfinished card; in the detail it shows its
        // weight without a box, even when operable.
        QTest::newRow("single piece: its weight, plain")
            << KdsCard{line({.itemId = "1", .goodsNum = 1.5, .itemGoodsType = "2"})} << true << false << "1.5"
            << quint32(0xFF1677FF);
        // All three units are here, so the total is left out, but the box stays. It is blue
        // because no timeout level is set.
        QTest::newRow("three of three: the number alone") << copies(line({.itemId = "1", .goodsNum = 3.0}), 3)
                                                          << true << true << "3" << quint32(0xFF1677FF);
    }
    void detailQuantity() {
        QFETCH(KdsCard, card);
        QFETCH(bool, operable);
        QFETCH(bool, box);
        QFETCH(QString, text);
        QFETCH(quint32, colour);
        const CardDetailFace d = CardDetailFormatter::format(card, operable);
        QCOMPARE(d.quantityBox, box);
        // Prefix and number are compared as one text, which is why a row writes the slash only
        // where a prefix is expected.
        QCOMPARE(d.quantityPrefix + d.quantityText, text);
        QCOMPARE(d.quantityColor, colour);
    }

    // Both entries share an itemId but have different tables. The card would join the two texts
    // with "+", while the detail keeps to the first.
    void detailHeaderShowsTheFirstLineOnly() {
        const KdsCard card{
            line({.itemId = "1", .tableDesc = "A1", .orderSource = "1", .waitFlag = "1", .urgentFlag = "1"}),
            line({.itemId = "1", .tableDesc = "B2", .orderSource = "1"})};
        const CardDetailFace d = CardDetailFormatter::format(card, true);
        QCOMPARE(d.tableText, QStringLiteral("A1"));
        QVERIFY(d.pendingCall);
        // The card's tags, in the card's order (hurried and pending call here).
        QCOMPARE(keys(d.tags),
                 keys(CardFormatter::format(card, false, KdsCardDisplayTemplateType::middle).tags));
        // Checked as well because two empty tag lists would also be equal.
        QCOMPARE(d.tags.size(), 2);
    }

    // The search view's filter.
    void search_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("cards");
        // Nothing typed gives no cards, not all of them.
        QTest::newRow("empty search finds nothing") << "" << QStringList{};
        QTest::newRow("table in capitals matches lower case") << "VIP" << QStringList{"1"};
        // ItemId 3 matches but its neighbour 2 does not, and likewise 5 but not 4. The lines that
        // do not match are removed from their cards.
        QTest::newRow("dish name keeps only the matching lines of a card") << "鸡" << QStringList{"3", "5"};
        // A part of the value is enough: the pickup number is A088.
        QTest::newRow("pickup number") << "088" << QStringList{"5"};
        // Both lines carry this order number, so the card stays whole. The case is ignored here
        // too.
        QTest::newRow("order number") << "so-77" << QStringList{"2,3"};
        // Most lines lack some of the searched fields; a missing one must not be turned into a
        // text that could be found.
        QTest::newRow("absent fields never match") << "null" << QStringList{};
        QTest::newRow("nothing matches") << "zz" << QStringList{};
    }
    void search() {
        QFETCH(QString, search);
        QFETCH(QStringList, cards);
        // The second card has one order number over two dishes and the third has none at all, so
        // each searched field can be told apart by the ids that come back.
        const KdsCardList shown{
            {line({.itemId = "1", .busiOrderId = "SO-1", .spuName = "鱼香肉丝", .tableDesc = "vip3"})},
            {line({.itemId = "2", .busiOrderId = "SO-77", .spuName = "米饭"}),
             line({.itemId = "3", .busiOrderId = "SO-77", .spuName = "宫保鸡丁"})},
            {line({.itemId = "4", .spuName = "酸辣汤", .pickupNum = "12"}),
             line({.itemId = "5", .spuName = "辣子鸡", .pickupNum = "A088"})},
        };
        QCOMPARE(idsOf(CardSearchFilter::filter(shown, search)), cards);
    }

    void decimalText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 2.0 << "2.0";
        QTest::newRow("half") << 1.5 << "1.5";
        // The short form is expected, without the digits that the binary value of 0.1 would bring
        // at full precision.
        QTest::newRow("tenth") << 0.1 << "0.1";
        QTest::newRow("zero") << 0.0 << "0.0";
        // The default format of QString::number() has six significant digits and would give
        // 1.23457e+06 here.
        QTest::newRow("large") << 1234567.0 << "1234567.0";
    }
    void decimalText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(CardFormatter::decimalText(value), text);
    }
};

QTEST_MAIN(TestCardFormatter)
#include "test_card_formatter.moc"
