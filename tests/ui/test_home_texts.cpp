/*
 * Checks the small text rules behind the home screen, the wait for the first card list and the
 * number entry, with no window or QML involved. A test function reads its cases from the function
 * of the same name ending in _data: Qt Test runs it once for each row there, and the row's name
 * shows up in a failure. Models are built fresh inside the test function, so no row inherits
 * another's state. What the tests do share is the toast recorder, installed before the first test
 * and emptied before each row, which lets the keypad tests compare exact toasts.
 */
#include "app/card_dialog_bridge.h"
#include "device/ui_seams.h"
#include "ui/adapters/first_card_list_wait.h"
#include "ui/adapters/home_texts.h"
#include "ui/models/kds_num_keypad_model.h"

#include <QSignalSpy>
#include <QtTest>
#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>

namespace {
// Collects the toasts instead of showing them.
struct ToastRecorder : ToastSink {
    QStringList shown;
    void toast(const QString &text) override { shown << text; }
    void showToastCenter(const QString &text) override { shown << text; }
};
} // namespace

// The home screen's text rules and the number entry's typing rules.
class TestHomeTexts : public QObject {
    Q_OBJECT
    ToastRecorder m_toasts;

private slots:
    void initTestCase() { ToastUtils::setSink(&m_toasts); }
    // Runs before every data row, not once per function: without it a refused key in one keypad
    // row would still be counted in the next.
    void init() { m_toasts.shown.clear(); }

    void badgeText_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("absent") << -1 << "";
        QTest::newRow("zero hides") << 0 << "";
        QTest::newRow("one") << 1 << "1";
        QTest::newRow("99") << 99 << "99";
        // 99 is the last count written out; 100 and 4321 both end as 99+, which keeps the badge
        // text at three characters or fewer.
        QTest::newRow("100") << 100 << "99+";
        QTest::newRow("many") << 4321 << "99+";
    }
    void badgeText() {
        // QFETCH finds a column by the variable's name and type while the test runs, so a renamed
        // column compiles and then fails here.
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(HomeTexts::badgeText(count), text);
    }

    // The first card list is awaited (a spinner) until a list comes or a request that ran since the asking
    // ends without one. Events: "ask" (store empty), "askHas" (store holds a list), "askBusy" (a request
    // is already in flight), "busy", "idle" (that request ended), "list" (a card list arrived).
    void firstCardListWait_data() {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("waiting");
        QTest::newRow("asked, nothing yet") << QStringList{"ask"} << true;
        QTest::newRow("the pull runs") << QStringList{"ask", "busy"} << true;
        QTest::newRow("already running when asked") << QStringList{"askBusy"} << true;
        QTest::newRow("the list came") << QStringList{"ask", "busy", "list", "idle"} << false;
        QTest::newRow("the pull failed or timed out") << QStringList{"ask", "busy", "idle"} << false;
        // asked() was told of the running request, so its end settles the wait though no "busy"
        // came after the asking.
        QTest::newRow("the running pull ended without a list") << QStringList{"askBusy", "idle"} << false;
        // An idle report with no request seen before it must leave the wait on, or the spinner
        // would give way before there is an answer.
        QTest::newRow("an idle link before any request is no answer") << QStringList{"ask", "idle"} << true;
        QTest::newRow("a list from before: nothing to wait for") << QStringList{"askHas"} << false;
        QTest::newRow("asked again after an empty answer")
            << QStringList{"ask", "busy", "idle", "ask"} << true;
        QTest::newRow("never asked") << QStringList{} << false;
    }
    void firstCardListWait() {
        QFETCH(QStringList, events);
        QFETCH(bool, waiting);
        FirstCardListWait wait;
        for (const QString &e : events) {
            // asked() takes first whether a list is held, then whether a request is running. A
            // word outside these six is skipped without a failure, so a new event needs its own
            // line here.
            if (e == QLatin1String("ask")) wait.asked(false, false);
            if (e == QLatin1String("askHas")) wait.asked(true, false);
            if (e == QLatin1String("askBusy")) wait.asked(false, true);
            if (e == QLatin1String("busy")) wait.requestInFlightChanged(true);
            if (e == QLatin1String("idle")) wait.requestInFlightChanged(false);
            if (e == QLatin1String("list")) wait.listArrived();
        }
        QCOMPARE(wait.waiting(), waiting);
    }

    void deviceNameText_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("shown");
        QTest::newRow("name and id") << "后厨1"
                                     << "K42"
                                     << "后厨1(K42)";
        QTest::newRow("a new device") << ""
                                      << ""
                                      << "";
        QTest::newRow("no id yet") << "后厨1"
                                   << ""
                                   << "后厨1";
        QTest::newRow("no name yet") << ""
                                     << "K42"
                                     << "(K42)";
    }
    void deviceNameText() {
        QFETCH(QString, name);
        QFETCH(QString, id);
        QFETCH(QString, shown);
        QCOMPARE(HomeTexts::deviceNameText(name, id), shown);
    }

    void maskPhone_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("10 characters stay") << "1380013800"
                                            << "1380013800";
        QTest::newRow("11 characters") << "13800138000"
                                       << "138****8000";
        // Three characters in front and four at the end stay, with four stars between them
        // whatever the length: here seven of fourteen characters are hidden, yet the result is
        // eleven long.
        QTest::newRow("longer") << "85291234567890"
                                << "852****7890";
    }
    void maskPhone() {
        QFETCH(QString, phone);
        QFETCH(QString, shown);
        QCOMPARE(HomeTexts::maskPhone(phone), shown);
    }

    // A sequence of inputs from the entry's start (the maximum, all selected): "k:x" a keypad key or typed
    // text, "b" backspace, "c" clear, "p:x" a physical key with that text, "del" the Delete key.
    void keypad_data() {
        QTest::addColumn<int>("max");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxToasts");
        QTest::newRow("starts as the maximum") << 3 << QStringList{} << "3" << 0;
        QTest::newRow("a key replaces the selection") << 3 << QStringList{"k:2"} << "2" << 0;
        // The key replaces the selected 5 with 6, which exceeds 5, so the old text returns and one
        // toast is due.
        QTest::newRow("over max while selected is undone") << 5 << QStringList{"k:6"} << "5" << 1;
        // 1 followed by 00 gives 100, over 5; the text falls back to 1 and not to 10, as one key
        // press is taken back as a unit.
        QTest::newRow("00 after 1 is undone whole") << 5 << QStringList{"c", "k:1", "k:00"} << "1" << 1;
        QTest::newRow("00 within the maximum") << 100 << QStringList{"c", "k:1", "k:00"} << "100" << 0;
        QTest::newRow("a leading dot is refused") << 9 << QStringList{"c", "k:."} << "" << 0;
        QTest::newRow("one dot only") << 9 << QStringList{"c", "k:1", "k:.", "k:.", "k:5"} << "1.5" << 0;
        QTest::newRow("two decimals at most")
            << 9 << QStringList{"c", "k:1", "k:.", "k:2", "k:5", "k:7"} << "1.25" << 0;
        QTest::newRow("letters are dropped") << 50 << QStringList{"c", "k:a1b2"} << "12" << 0;
        QTest::newRow("backspace drops the last") << 50 << QStringList{"c", "k:4", "k:2", "b"} << "4" << 0;
        // Backspace does not treat the selection as one block: of 50 the last character goes and 5
        // is left.
        QTest::newRow("backspace on the selection") << 50 << QStringList{"b"} << "5" << 0;
        // 1 replaces the selected 20, x changes nothing, 7 makes 17, Delete takes the 7 away as
        // backspace would, and 2 makes 12.
        QTest::newRow("physical digits and keys")
            << 20 << QStringList{"p:1", "p:x", "p:7", "del", "p:2"} << "12" << 0;
        QTest::newRow("physical over max") << 20 << QStringList{"c", "p:3", "p:0"} << "3" << 1;
    }
    void keypad() {
        QFETCH(int, max);
        QFETCH(QStringList, inputs);
        QFETCH(QString, text);
        QFETCH(int, maxToasts);
        KdsNumKeypadModel entry;
        entry.setMax(max);
        // The spy starts after setMax, so it counts just the signals that the inputs raise.
        QSignalSpy over(&entry, &KdsNumKeypadModel::overMax);
        for (const QString &in : inputs) {
            if (in.startsWith(QStringLiteral("k:")))
                entry.insert(in.mid(2));
            else if (in == QStringLiteral("b"))
                entry.backspace();
            else if (in == QStringLiteral("c"))
                entry.clear();
            else if (in == QStringLiteral("del"))
                QVERIFY(entry.keyPressed(Qt::Key_Delete, {}));
            else if (in.startsWith(QStringLiteral("p:")))
                entry.keyPressed(Qt::Key_unknown, in.mid(2));
        }
        QCOMPARE(entry.text(), text);
        QCOMPARE(over.count(), maxToasts);
        QCOMPARE(m_toasts.shown.size(), maxToasts);
    }

    // -2 keeps the entry open, -1 closes it without a number, and a positive result is the number
    // itself; 1.25 passes the minimum but is not whole, hence -1.
    void keypadConfirm_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("minToast");
        QTest::newRow("empty stays") << "" << -2 << true;
        QTest::newRow("zero stays") << "0" << -2 << true;
        QTest::newRow("under one stays") << "0.5" << -2 << true;
        QTest::newRow("fraction closes with nothing") << "1.25" << -1 << false;
        QTest::newRow("whole number") << "2" << 2 << false;
    }
    void keypadConfirm() {
        QFETCH(QString, typed);
        QFETCH(int, result);
        QFETCH(bool, minToast);
        KdsNumKeypadModel entry;
        entry.setMax(3);
        // The entry starts with the maximum as its text, so it is emptied first; the empty row
        // then confirms an empty text and not a 3.
        entry.clear();
        entry.insert(typed);
        QCOMPARE(entry.text(), typed);
        QCOMPARE(entry.confirm(), result);
        QCOMPARE(m_toasts.shown, minToast ? QStringList{"kds_digital_input_min_num_tips"} : QStringList{});
    }

    void refundRows_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("row");
        QTest::newRow("with property")
            << R"({"spuName":"鱼","propertyValue":"微辣","optNum":2,"unitName":"份"})"
            << "鱼(微辣) x2份";
        QTest::newRow("single piece decimal")
            << R"({"spuName":"虾","itemGoodsType":"2","optNum":1.5,"unitName":"斤"})"
            << "虾 x1.5斤";
        // A missing count reads as 0, and without property or unit neither parentheses nor a unit
        // are written.
        QTest::newRow("absent count") << R"({"spuName":"汤"})"
                                      << "汤 x0";
    }
    void refundRows() {
        QFETCH(QString, json);
        QFETCH(QString, row);
        const auto line = PushDTOList::fromJsonValue(boost::json::parse(json.toStdString()));
        // Guards the dereference below: a JSON object that yields no line fails here instead.
        QVERIFY(line);
        QCOMPARE(CardDialogBridge::refundRowText(*line), row);
    }
};

QTEST_MAIN(TestHomeTexts)
#include "test_home_texts.moc"
