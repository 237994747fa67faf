/*
 * Pins the codes, translation keys, texts and order of the kitchen enumerations, and the functions
 * that turn a code back into a member. Each enumeration is rendered into strings by walking
 * values<E>(), so a member that is added, removed, moved or renamed in any of these columns fails
 * its row. The lookups are checked separately, because they treat unknown codes in different ways.
 */
#include "kitchen/kds_enums.h"

#include <QtTest>

// Each row: enumeration member rendered as "value|title|desc" (title empty for value+desc enumerations).
class TestKdsEnums : public QObject {
    Q_OBJECT

    template <typename E> static QStringList rowsWithTitle() {
        QStringList out;
        for (E e : values<E>())
            out << value(e) + '|' + title(e) + '|' + desc(e);
        return out;
    }
    // Leaves the title column empty instead of dropping it, so both helpers give rows of the same
    // shape. It never calls title(), which keeps it usable for enumerations that have only a value
    // and a description.
    template <typename E> static QStringList rowsWithoutTitle() {
        QStringList out;
        for (E e : values<E>())
            out << value(e) + "||" + desc(e);
        return out;
    }

private slots:
    // The actual lists are computed while the table is built, because a data row can carry a
    // string list but not the enumeration type that the templates need.
    void membersInDeclarationOrder_data() {
        QTest::addColumn<QStringList>("actual");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("work mode") << rowsWithTitle<KdsWorkModeType>()
                                   << QStringList{
                                          "1|kds_side_ingredients_title|配菜", "2|kds_cooking_title|制作",
                                          "3|kds_food_delivery_title|传菜", "4|kds_food_done_title|已完成"};
        QTest::newRow("side sub-view") << rowsWithTitle<KdsWorkModeSideIngredientsType>()
                                       << QStringList{"1|kds_side_ingredients_wait_title|待配菜",
                                                      "2|kds_side_ingredients_done_title|已配菜"};
        QTest::newRow("cooking sub-view")
            << rowsWithTitle<KdsWorkModeCookingType>()
            << QStringList{"1|kds_cooking_wait_title|待制作", "2|kds_cooking_done_title|已制作"};
        QTest::newRow("goods source") << rowsWithTitle<KdsGoodsSourceType>()
                                      << QStringList{"1|kds_all|全部", "2|kds_dine_in|堂食",
                                                     "3|kds_takeout|外卖", "4|kds_package|打包"};
        // Chip order differs from code order.
        QTest::newRow("goods status")
            << rowsWithTitle<KdsGoodsStatusType>()
            << QStringList{"1|kds_all|全部", "2|kds_timeout_title|超时", "4|kds_hurry_dish_title|催菜",
                           "3|kds_set_add_title|加菜", "5|kds_pending_call_title|等叫"};
        QTest::newRow("template") << rowsWithoutTitle<KdsCardDisplayTemplateType>()
                                  << QStringList{"1||中卡片", "2||大卡片"};
        QTest::newRow("batch") << rowsWithoutTitle<KdsBatchDishTransType>()
                               << QStringList{"1||不使用分批划菜", "2||偶尔使用分批划菜",
                                              "3||频繁使用分批划菜"};
        QTest::newRow("tap area") << rowsWithoutTitle<KdsCardTapAreaType>()
                                  << QStringList{"1||卡片中间部分", "2||卡片底部"};
        QTest::newRow("finished") << rowsWithoutTitle<KdsWorkModeFinishedType>()
                                  << QStringList{"1||配菜完成", "2||制作完成", "3||已完成"};
        QTest::newRow("dish status trans")
            << rowsWithoutTitle<KdsDishStatusTransType>()
            << QStringList{"1||配菜完成",     "2||制作完成",     "3||传菜完成",
                           "4||恢复到待配菜", "5||恢复到待制作", "6||恢复到待传菜"};
    }
    void membersInDeclarationOrder() {
        QFETCH(QStringList, actual);
        QFETCH(QStringList, expected);
        // List comparison is sensitive to order, so a pure reordering of members fails as well.
        QCOMPARE(actual, expected);
    }

    // This enumeration is keyed by a number of hours, so it has its own check rather than a row in
    // the table above.
    void displayRangeCarriesHours() {
        QStringList rows;
        for (auto e : values<KdsOrderDisplayRangeType>())
            rows << QString::number(hours(e)) + '|' + title(e) + '|' + desc(e);
        // The range runs from 2 to 8 hours in steps of one, which makes seven members; the first
        // and last rows pin both ends.
        QCOMPARE(rows.size(), 7);
        QCOMPARE(rows.first(), QStringLiteral("2|kds_order_display_range_title|2小时"));
        QCOMPARE(rows.last(), QStringLiteral("8|kds_order_display_range_title|8小时"));
        QCOMPARE(hours(KdsOrderDisplayRangeType::five), 5);
        QCOMPARE(desc(KdsOrderDisplayRangeType::five), QStringLiteral("5小时"));
        QCOMPARE(kdsOrderDisplayRangeTypeFromHours(5), KdsOrderDisplayRangeType::five);
        // One hour and nine hours lie just outside the two ends. They give no member and are not
        // moved to the nearest one.
        QVERIFY(!kdsOrderDisplayRangeTypeFromHours(1));
        QVERIFY(!kdsOrderDisplayRangeTypeFromHours(9));
    }

    void workModeFromValue_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<KdsWorkModeType>("expected");
        QTest::newRow("1") << "1" << KdsWorkModeType::sideIngredients;
        QTest::newRow("3") << "3" << KdsWorkModeType::foodDelivery;
        QTest::newRow("4") << "4" << KdsWorkModeType::done;
        // An unknown or empty code falls back to side ingredients, so the caller always has a mode
        // to show.
        QTest::newRow("unknown 9") << "9" << KdsWorkModeType::sideIngredients;
        QTest::newRow("empty") << "" << KdsWorkModeType::sideIngredients;
    }
    void workModeFromValue() {
        QFETCH(QString, code);
        QFETCH(KdsWorkModeType, expected);
        QCOMPARE(kdsWorkModeTypeFromValue(code), expected);
    }

    void genericLookupByCode() {
        // Code "3" belongs to the member that stands fourth in chip order, so this passes only if
        // the lookup goes by code and not by position.
        QCOMPARE(enumFromValue<KdsGoodsStatusType>("3"), KdsGoodsStatusType::add);
        QCOMPARE(enumFromValue<KdsBatchDishTransType>("2"), KdsBatchDishTransType::sometimeUse);
        // The generic lookup reports an unknown code as no value, in contrast to the work mode
        // lookup with its default; callers must handle the empty case.
        QVERIFY(!enumFromValue<KdsBatchDishTransType>("7"));
    }
};

QTEST_MAIN(TestKdsEnums)
#include "test_kds_enums.moc"
