/*
 * Tests the totals per dish over all the cards shown, and the filter that keeps the cards of one
 * dish. The cards are built from small dish helpers, counted by AllDayCounts::compute() and
 * compared as one line of text, so the order of the result is checked along with the numbers.
 */
#include "kitchen/all_day_counts.h"
#include "kitchen_fixtures.h"

#include <QtTest>

namespace {

// Absent details are set as empty text here, which has to count the same as no property.
ItemList dish(const QString &name, const QString &property = {}, const QString &method = {}) {
    return line({.spuName = name}).copyWith({.propertyValue = property, .method = method});
}

// Goods type "2" makes goodsNum count as a weight instead of one unit.
ItemList weighed(const QString &name, double kilos) {
    return line({.goodsNum = kilos, .spuName = name, .itemGoodsType = QStringLiteral("2")});
}

QString counts(const QList<AllDayCount> &all) {
    QStringList out;
    for (const AllDayCount &c : all)
        out << c.dishName + (c.properties.isEmpty() ? QString() : "(" + c.properties + ")") + "=" +
                   QString::number(c.units);
    return out.join(' ');
}

} // namespace

class TestAllDayCounts : public QObject {
    Q_OBJECT

private slots:
    void dishesLargestFirst_data() {
        QTest::addColumn<KdsCardList>("cards");
        QTest::addColumn<QString>("expected");
        const ItemList gbjd = dish(QStringLiteral("宫保鸡丁"));
        const ItemList spicy = dish(QStringLiteral("宫保鸡丁"), QStringLiteral("特辣"));
        const ItemList rice = dish(QStringLiteral("米饭"));
        QTest::newRow("nothing shown") << KdsCardList{} << "";
        QTest::newRow("units of merged and single cards add up")
            << KdsCardList{{gbjd, gbjd}, {rice}, {gbjd}} << "宫保鸡丁=3 米饭=1";
        QTest::newRow("properties make another dish")
            << KdsCardList{{gbjd}, {spicy, spicy}} << "宫保鸡丁(特辣)=2 宫保鸡丁=1";
        // Both count 1, and the plain fish comes first although its card is second, so a tie is
        // not settled by card order.
        QTest::newRow("a cooking method is a property")
            << KdsCardList{{dish(QStringLiteral("鱼"), {}, QStringLiteral("清蒸"))},
                           {dish(QStringLiteral("鱼"))}}
            << "鱼=1 鱼(清蒸)=1";
        QTest::newRow("a weighed dish counts its weight")
            << KdsCardList{{weighed(QStringLiteral("鲈鱼"), 1.5)}, {rice}} << "鲈鱼=1.5 米饭=1";
    }
    void dishesLargestFirst() {
        QFETCH(KdsCardList, cards);
        QFETCH(QString, expected);
        QCOMPARE(counts(AllDayCounts::compute(cards)), expected);
    }

    // Tapping a dish keeps only its cards; an empty key shows them all again.
    void onlyOneDish() {
        const ItemList gbjd = dish(QStringLiteral("宫保鸡丁"));
        const ItemList rice = dish(QStringLiteral("米饭"));
        const KdsCardList cards{{gbjd}, {rice}, {gbjd, gbjd}};
        // The first and third card stay, with 1 + 2 = 3 units.
        const KdsCardList kept = AllDayCounts::onlyDish(cards, AllDayCounts::keyOf(gbjd));
        QCOMPARE(kept.size(), 2);
        QCOMPARE(AllDayCounts::compute(kept).first().units, 3.0);
        QCOMPARE(AllDayCounts::onlyDish(cards, {}).size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestAllDayCounts)
#include "test_all_day_counts.moc"
