/*
 * Fills a kept card list with more units than an int can count and checks that its totals stop at
 * the largest int instead of turning negative. Lines go in one at a time through setLine, and both
 * the overall count and the chip count must hold the limit.
 */
#include "kitchen/display_line_rules.h"
#include "kitchen/kept_card_list.h"

#include <QtTest>
#include <limits>

// The kept card list's counts over lines as large as the cashier may send (100,000 units a line).
class TestKeptCardList : public QObject {
    Q_OBJECT

private slots:
    void unitCountsSaturateInsteadOfWrapping() {
        const DisplayConfig config{.firstTimeoutMinutes = 10, .secondTimeoutMinutes = 20};
        KeptCardList list(DisplayLineRules::unFinishRecipe(KdsWorkModeType::cooking, config), config);
        constexpr qint64 now = 1'700'000'000'000;
        // 21,475 lines of 100,000 units: one unit more than an int holds.
        for (int i = 0; i < 21'475; ++i) {
            // Each line has its own item and order id, so none replaces another. 21,474 lines make
            // 2,147,400,000 units, which still fits; the last one brings 2,147,500,000, over the
            // limit of 2,147,483,647.
            const ItemList line = ItemList().copyWith({.itemId = QString::number(i),
                                                       .busiOrderId = QStringLiteral("o%1").arg(i),
                                                       .goodsNum = 100'000,
                                                       .spuId = QStringLiteral("spu"),
                                                       .itemGoodsType = "1",
                                                       .cookingNum = 100'000,
                                                       .createTime = now - 60'000,
                                                       .version = 1,
                                                       .lifeCycle = QStringLiteral("[\"2\"]")});
            list.setLine(i, &line);
        }
        QCOMPARE(list.entryCount(), std::numeric_limits<int>::max());
        const auto chips = list.chipCounts(now, KdsGoodsSourceType::all);
        // The chip totals are summed into their own counter, so they need the same limit.
        QCOMPARE(chips[std::size_t(KdsGoodsStatusType::all)].entries, std::numeric_limits<int>::max());
    }
};

// No GUI is needed here, so this main creates only a core application.
QTEST_GUILESS_MAIN(TestKeptCardList)
#include "test_kept_card_list.moc"
