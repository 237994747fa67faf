/*
 * Checks keyboard selection in the card grid with two data-driven tests. One feeds a row, a card
 * count, a move and a page height to the static CardSelection::step and compares the row it
 * returns. The other attaches a real selection to a HomeCardModel, walks it to a card, replaces
 * the model's list and looks at which card is selected afterwards. Nothing tells the selection
 * about the second list, so it has to react to the model by itself.
 */
#include "kitchen/item_list.h"
#include "ui/adapters/card_selection.h"
#include "ui/models/home_card_model.h"

#include <QtTest>

namespace {

// One card per id, in the given order.
KdsCardList cardsOf(const QStringList &ids) {
    KdsCardList cards;
    // Each card gets a single line whose item id is the given id, so a test can recognise a card
    // later by reading that id back.
    for (const QString &id : ids)
        cards << KdsCard{ItemList().copyWith({.itemId = id, .spuName = id, .preparingNum = 1.0})};
    return cards;
}

} // namespace

// The keyboard's selection in the 6-column card grid: where each move lands, and how it follows its card.
class TestCardSelection : public QObject {
    Q_OBJECT

private slots:
    void step_data() {
        using M = CardSelection::Move;
        // QFETCH in step() looks these columns up by name and checks the type at run time, so both
        // sides have to change together.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<M>("move");
        QTest::addColumn<int>("pageRows");
        QTest::addColumn<int>("expected");
        // 20 cards: rows 0-5, 6-11, 12-17 and a short last row 18-19.
        QTest::newRow("right") << 0 << 20 << M::right << 3 << 1;
        QTest::newRow("right wraps to the next row") << 5 << 20 << M::right << 3 << 6;
        QTest::newRow("right stops at the last card") << 19 << 20 << M::right << 3 << 19;
        QTest::newRow("left wraps to the row above") << 6 << 20 << M::left << 3 << 5;
        QTest::newRow("left stops at the first card") << 0 << 20 << M::left << 3 << 0;
        QTest::newRow("down keeps the column") << 2 << 20 << M::down << 3 << 8;
        // Row 16 is in column 4; one row down would be 22, past the last index 19, so the move
        // ends on 19.
        QTest::newRow("down into a short last row takes its last card") << 16 << 20 << M::down << 3 << 19;
        QTest::newRow("down from the last row stays") << 18 << 20 << M::down << 3 << 18;
        QTest::newRow("up keeps the column") << 15 << 20 << M::up << 3 << 9;
        QTest::newRow("up from the first row stays") << 4 << 20 << M::up << 3 << 4;
        // Three rows of six cards are 18 places: 1 + 18 = 19.
        QTest::newRow("page down moves a page of rows") << 1 << 40 << M::pageDown << 3 << 19;
        // 13 + 18 = 31 is past the end, so the move keeps column 1 and takes the last row: 18 + 1
        // = 19.
        QTest::newRow("page down stops at the last row") << 13 << 20 << M::pageDown << 3 << 19;
        QTest::newRow("page up moves a page of rows") << 27 << 40 << M::pageUp << 2 << 15;
        // Row 9 is in column 3, and three rows up would be negative, so it lands on column 3 of
        // the first row.
        QTest::newRow("page up stops at the first row") << 9 << 20 << M::pageUp << 3 << 3;
        QTest::newRow("a page is at least one row") << 0 << 20 << M::pageDown << 0 << 6;
        QTest::newRow("a single card") << 0 << 1 << M::down << 3 << 0;
        QTest::newRow("no cards") << 0 << 0 << M::right << 3 << -1;
        // 25 is first brought down to 19, the last of 20 cards, and the step left then gives 18.
        QTest::newRow("a row past the end is clamped first") << 25 << 20 << M::left << 3 << 18;
    }
    void step() {
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(CardSelection::Move, move);
        QFETCH(int, pageRows);
        QFETCH(int, expected);
        QCOMPARE(CardSelection::step(row, count, move, pageRows), expected);
    }

    // A new card list: the selection stays with its card; when that card leaves, the card now at its
    // place is selected; with no cards left there is no selection.
    void followsItsCard_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a card pushed in front")
            << QStringList{"a", "b", "c"} << 1 << QStringList{"n", "a", "b", "c"} << "b";
        QTest::newRow("a card in front left")
            << QStringList{"a", "b", "c"} << 2 << QStringList{"b", "c"} << "c";
        QTest::newRow("the card moved")
            << QStringList{"a", "b", "c"} << 0 << QStringList{"b", "c", "a"} << "a";
        QTest::newRow("the card left: its place")
            << QStringList{"a", "b", "c"} << 1 << QStringList{"a", "c"} << "c";
        // Place 2 no longer exists in a list of two, so the selection falls back to place 1.
        QTest::newRow("the last card left: the new last")
            << QStringList{"a", "b", "c"} << 2 << QStringList{"a", "b"} << "b";
        QTest::newRow("it left and one came at its place")
            << QStringList{"a", "b", "c"} << 1 << QStringList{"a", "n", "c"} << "n";
        QTest::newRow("every card left") << QStringList{"a", "b"} << 0 << QStringList{} << "";
    }
    void followsItsCard() {
        QFETCH(QStringList, before);
        QFETCH(int, selected);
        QFETCH(QStringList, after);
        QFETCH(QString, expected);
        HomeCardModel cards;
        cards.setCards(cardsOf(before), false, KdsCardDisplayTemplateType::middle);
        CardSelection selection;
        selection.setModel(&cards);
        QVERIFY(selection.move(CardSelection::Move::right, 1)); // the first move selects the first card
        // The selection stands at 0 after the first move, so this many further moves reach the
        // wanted card: for 2 it goes 0, 1, 2.
        for (int i = 0; i < selected; ++i)
            selection.move(CardSelection::Move::right, 1);
        QCOMPARE(selection.row(), selected);
        cards.setCards(cardsOf(after), false, KdsCardDisplayTemplateType::middle);
        // An empty expected id stands for no selection; returning here keeps the card lookup below
        // from being asked for row -1.
        if (expected.isEmpty()) {
            QCOMPARE(selection.row(), -1);
            return;
        }
        QVERIFY(selection.row() >= 0);
        QCOMPARE(cards.card(selection.row()).first().itemId().value_or(QString()), expected);
        // The key has to be that of the card now selected, also when the earlier card left and
        // another took its place.
        QCOMPARE(selection.key(), cards.key(selection.row()));
    }
};

QTEST_MAIN(TestCardSelection)
#include "test_card_selection.moc"
