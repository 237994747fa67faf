// The allergen words: where they are found (case, whole Latin words, Chinese anywhere), which option or
// remark items they flag, how the edited list reads, and the detail's bold red text.

#include "kitchen/allergen_words.h"

#include <QtTest>

namespace {

// The hits as the text they cover.
QStringList covered(const QString &text, const QStringList &words) {
    // Cutting the hits out of the original text keeps its spelling, so a row shows which letters
    // were matched and not which word of the list did it.
    QStringList out;
    for (const AllergenHit &h : AllergenWords::find(text, words))
        out << text.mid(h.start, h.length);
    return out;
}

} // namespace

class TestAllergenWords : public QObject {
    Q_OBJECT

private slots:
    void whereTheDefaultWordsMatch_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("hits");
        QTest::newRow("Chinese inside a phrase") << "少盐，不要葱" << QStringList{"不要"};
        QTest::newRow("Chinese next to other words") << "花生过敏请注意" << QStringList{"过敏"};
        QTest::newRow("one character word") << "免辣" << QStringList{"免"};
        QTest::newRow("two words") << "忌口：不加香菜" << QStringList{"忌口", "不加"};
        QTest::newRow("Latin any case") << "Peanut ALLERGY" << QStringList{"ALLERGY"};
        // A Chinese character is no part of a Latin word, so the word ends before it and still
        // counts as whole.
        QTest::newRow("Latin word before Chinese") << "allergy花生" << QStringList{"allergy"};
        QTest::newRow("not inside a longer word") << "allergyfree, allergys" << QStringList{};
        // A hyphen ends a word as a space does, so both are found, each in its own case.
        QTest::newRow("no as a word") << "No onion; no-salt" << QStringList{"No", "no"};
        QTest::newRow("no inside words") << "nothing, Reno, piano" << QStringList{};
        QTest::newRow("no at the end") << "onions: no" << QStringList{"no"};
        QTest::newRow("nothing") << "中辣;爆炒" << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void whereTheDefaultWordsMatch() {
        QFETCH(QString, text);
        QFETCH(QStringList, hits);
        QCOMPARE(covered(text, AllergenWords::defaults()), hits);
    }

    void overlappingWordsMakeOneHit() {
        // The words cover characters 0 to 2, 1 to 3 and 2 to 4; joined they give one hit over all
        // four.
        QCOMPARE(covered("不要不加", {"不要", "要不", "不加"}), QStringList{"不要不加"});
        // "nut" is no whole word here, "nuts" matches in any case, and blank entries match
        // nothing.
        QCOMPARE(covered("Nuts", {"nut", "nuts", "", "  "}), QStringList{"Nuts"});
    }

    void theEditedListReadsWordByWord() {
        // Latin and Chinese separators and line breaks all split, and blanks are trimmed. The
        // second "Gluten" differs only in case and is dropped; the first spelling stays.
        QCOMPARE(AllergenWords::parse(" 花生, 海鲜，芒果、gluten;Gluten\n\n  "),
                 (QStringList{"花生", "海鲜", "芒果", "gluten"}));
        QCOMPARE(AllergenWords::parse(" ,、 "), QStringList());
    }

    void theFlaggedItemsAreThoseWithAWord() {
        const QStringList texts{"中辣;不要葱", "爆炒", "加蛋，免辣", "不要葱"};
        // Each text is split into items first, so 中辣 is not flagged for its neighbour. 不要葱 occurs
        // twice and is listed once, at its first place.
        QCOMPARE(AllergenWords::flaggedItems(texts, AllergenWords::defaults()),
                 (QStringList{"不要葱", "免辣"}));
        QCOMPARE(AllergenWords::flaggedItems(texts, {}), QStringList());
    }

    void theDetailTextIsEscapedAndTheWordsBoldRed() {
        // The text's own tags must come out as visible characters, while the added ones stay real
        // markup.
        QCOMPARE(AllergenWords::highlighted("<b>不要葱</b> & no MSG", AllergenWords::defaults()),
                 QStringLiteral("&lt;b&gt;<b><font color=\"#E02020\">不要</font></b>葱&lt;/b&gt; &amp; "
                                "<b><font color=\"#E02020\">no</font></b> MSG"));
        // Line breaks are converted even when there are no words to mark.
        QCOMPARE(AllergenWords::highlighted("a\nb", {}), QStringLiteral("a<br>b"));
    }
};

QTEST_MAIN(TestAllergenWords)
#include "test_allergen_words.moc"
