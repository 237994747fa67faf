/*
 * Drives InputIpModel through its public calls and compares the four segment texts, the focused
 * index and the validity flag. Two tables feed the single-key and whole-text tests, with a fresh
 * model per row, while the other tests play fixed sequences. Focus timing links them: a third key
 * press moves the focus after a delay, so a test either lets the event loop run until
 * focusMovePending() is false, or presses on deliberately before that.
 */
#include "link/input_ip_model.h"

#include <QtTest>

// The manual-entry address: keypad and segment rules, as a person presses them.
class TestInputIp : public QObject {
    Q_OBJECT
private slots:
    // A focus of -1 means that no segment is focused. The keys are pressed in order, and one entry
    // such as "00" or "backspace" is a single press.
    void keypad_data() {
        QTest::addColumn<int>("focus");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<int>("focusAfter");
        QTest::addColumn<bool>("valid");
        const QStringList empty{"", "", "", ""};
        // 300 is above 255, so the third digit is dropped, yet the focus still moves from 0 to 1.
        QTest::newRow("300 keeps 30 and moves on")
            << 0 << QStringList{"3", "0", "0"} << QStringList{"30", "", "", ""} << 1 << false;
        QTest::newRow("255 moves on")
            << 0 << QStringList{"2", "5", "5"} << QStringList{"255", "", "", ""} << 1 << false;
        // The digit lands in segment 0 although the focus is and stays -1.
        QTest::newRow("no focus types into the first")
            << -1 << QStringList{"7"} << QStringList{"7", "", "", ""} << -1 << false;
        // The last segment has nowhere to move on to, so the fourth key meets a full segment.
        QTest::newRow("a fourth digit is refused")
            << 3 << QStringList{"1", "2", "3", "4"} << QStringList{"", "", "", "123"} << 3 << false;
        QTest::newRow("00 on an empty segment is 0")
            << 0 << QStringList{"00"} << QStringList{"0", "", "", ""} << 0 << false;
        QTest::newRow("00 completing three digits")
            << 0 << QStringList{"1", "00"} << QStringList{"100", "", "", ""} << 1 << false;
        // "12" plus "00" would make four digits; the whole key is refused instead of one zero
        // being added.
        QTest::newRow("00 beyond three digits is refused")
            << 0 << QStringList{"1", "2", "00"} << QStringList{"12", "", "", ""} << 0 << false;
        QTest::newRow("dot on an empty segment stays") << 0 << QStringList{"."} << empty << 0 << false;
        QTest::newRow("dot after text moves on")
            << 0 << QStringList{"1", "."} << QStringList{"1", "", "", ""} << 1 << false;
        QTest::newRow("dot in the last segment stays")
            << 3 << QStringList{"1", "."} << QStringList{"", "", "", "1"} << 3 << false;
        QTest::newRow("backspace drops the last digit")
            << 0 << QStringList{"1", "2", "backspace"} << QStringList{"1", "", "", ""} << 0 << false;
        // All segments are empty here, so the row checks just the focus step from 2 to 1.
        QTest::newRow("backspace on an empty third goes to the second")
            << 2 << QStringList{"backspace"} << empty << 1 << false;
        QTest::newRow("backspace on the empty first stays")
            << 0 << QStringList{"backspace"} << empty << 0 << false;
        QTest::newRow("backspace needs a focused segment")
            << -1 << QStringList{"backspace"} << empty << -1 << false;
        // No dot follows 127 because its third digit moves the focus; the one-digit segments need
        // a dot to move on.
        QTest::newRow("a whole address") << 0 << QStringList{"1", "2", "7", "0", ".", "0", ".", "1"}
                                         << QStringList{"127", "0", "0", "1"} << 3 << true;
        QTest::newRow("a leading zero is dropped")
            << 0 << QStringList{"0", "1"} << QStringList{"1", "", "", ""} << 0 << false;
    }
    void keypad() {
        QFETCH(int, focus);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, segments);
        QFETCH(int, focusAfter);
        QFETCH(bool, valid);
        InputIpModel model;
        // A short delay keeps the wait after each key brief.
        model.setFocusDelayMs(1);
        model.setFocusIndex(focus);
        for (const QString &key : keys) {
            model.pressKey(key);
            // The next key comes after a delayed focus move, as a person's next press does.
            QTRY_VERIFY(!model.focusMovePending());
        }
        QCOMPARE(model.segments(), segments);
        QTRY_COMPARE(model.focusIndex(), focusAfter);
        QCOMPARE(model.isValid(), valid);
    }

    // The focus moves on after the third digit only after the delay, not at once.
    void thirdDigitMovesLater() {
        InputIpModel model;
        // Nothing runs the event loop between the key presses and the first check, so the focus
        // must still be 1 there. The refused third digit of 300 schedules the move all the same.
        model.setFocusDelayMs(50);
        model.setFocusIndex(1);
        for (const char *key : {"3", "0", "0"})
            model.pressKey(QLatin1String(key));
        QCOMPARE(model.focusIndex(), 1);
        QTRY_COMPARE(model.focusIndex(), 2);
    }

    // Keys typed faster than the delay: the "." that moved the focus on is not undone by the delayed
    // move of the third digit, so no digit lands in the segment before.
    void keysFasterThanTheDelay() {
        InputIpModel model;
        // The keys go in without the event loop running, so the move scheduled by "7" is still
        // open when "." takes the focus from 0 to 1. The next "0" must land in segment 1, and the
        // second "." leads to segment 2.
        model.setFocusDelayMs(1);
        model.setFocusIndex(0);
        for (const char *key : {"1", "2", "7", ".", "0", "."})
            model.pressKey(QLatin1String(key));
        QTRY_VERIFY(!model.focusMovePending()); // the delay ends only now
        for (const char *key : {"0", ".", "1"})
            model.pressKey(QLatin1String(key));
        QCOMPARE(model.segments(), (QStringList{"127", "0", "0", "1"}));

        // Resetting puts the focus back on segment 0, so the next digits start there.
        model.reset();
        for (const char *key : {"1", "2", "7"})
            model.pressKey(QLatin1String(key));
        model.setFocusIndex(3); // a tap on the last segment before the delay ends
        QTRY_VERIFY(!model.focusMovePending());
        QCOMPARE(model.focusIndex(), 3);
    }

    // These rows set a whole text at once through setSegmentText, not key by key.
    void segmentRules_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("focusAfter");
        QTest::newRow("01 becomes 1") << 0 << "01"
                                      << "1" << 0;
        QTest::newRow("four digits are cut to three") << 1 << "1234"
                                                      << "123" << 2;
        // Unlike the keypad, a whole text cut to two digits leaves the focus where it is.
        QTest::newRow("256 drops its last digit") << 0 << "256"
                                                  << "25" << 0;
        QTest::newRow("a letter is dropped") << 0 << "1a"
                                             << "1" << 0;
        QTest::newRow("three digits in the last stay there") << 3 << "192"
                                                             << "192" << 3;
        QTest::newRow("empty stays empty") << 2 << ""
                                           << "" << 0;
    }
    void segmentRules() {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QFETCH(int, focusAfter);
        InputIpModel model;
        // The empty-text row edits segment 2 while the focus is on 0, which shows that setting an
        // empty text does not pull the focus along.
        model.setFocusIndex(index == 2 ? 0 : index);
        model.setSegmentText(index, text);
        QCOMPARE(model.segments().at(index), kept);
        // Compared without waiting: "1234" in segment 1 must have moved the focus to 2 by the time
        // the call returns.
        QCOMPARE(model.focusIndex(), focusAfter);
    }

    void connectNeedsEveryOctet() {
        InputIpModel model;
        model.setFocusIndex(0);
        // Each text goes to the currently focused segment, so the loop relies on 192 and 168
        // moving the focus from 0 to 1 to 2. The single digit "1" leaves it at 2.
        for (const char *t : {"192", "168", "1"})
            model.setSegmentText(model.focusIndex(), QLatin1String(t));
        model.setFocusIndex(3);
        // Three filled segments out of four do not make a valid address.
        QVERIFY(!model.isValid());
        model.setSegmentText(3, QStringLiteral("30"));
        QVERIFY(model.isValid());
        QCOMPARE(model.address(), QStringLiteral("192.168.1.30"));
        model.reset();
        QCOMPARE(model.segments(), (QStringList{"", "", "", ""}));
        QCOMPARE(model.focusIndex(), 0);
    }
};

// No GUI is needed, but the core application still provides the event loop behind the delayed
// moves.
QTEST_GUILESS_MAIN(TestInputIp)
#include "test_input_ip.moc"
