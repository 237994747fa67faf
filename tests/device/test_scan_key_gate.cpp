/*
 * Checks how the key gate tells a scanner's burst from keys pressed by hand. A window offers each
 * key to the gate while the listener follows the same key events, and the gate passes on as
 * actions the keys that turn out not to belong to a scan. Scripts of key names drive the table
 * test, with the gap timer fired by hand so that timing plays no part.
 */
#include "device/file_utils.h"
#include "device/log_work.h"
#include "device/manual_gap_timer.h"
#include "device/qr_scanner_listener.h"
#include "device/scan_event_bus.h"
#include "device/scan_key_gate.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

namespace {

// The focused control: hands every key it gets to the gate, as the home screen does.
class GatedWindow : public QWindow {
public:
    // Not owned, and used without a null check: set it before the first key is sent.
    ScanKeyGate *gate = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override { gate->offer(event->key(), event->modifiers()); }
};

// Portable names do not depend on the platform or language, so the result can be compared with the
// names in the scripts.
QString keyName(int key) {
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

} // namespace

class TestScanKeyGate : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        FileUtils::instance().setSupportDirOverride(m_dir.path());
    }

    // A script of key names ("gap" lets the scanner's gap pass) and the keys taken as actions, in order.
    void keysTakenAsActions_data() {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("a burst ending in Enter is a scan")
            << QStringList{"6", "9", "0", "1", "Return"} << QStringList{};
        QTest::newRow("a burst ended by the gap is a scan")
            << QStringList{"1", "2", "3", "gap"} << QStringList{};
        QTest::newRow("a lone key is an action once the gap passed")
            << QStringList{"D", "gap"} << QStringList{"D"};
        // With no gap and no Enter the key is still undecided when the script ends, so nothing has
        // been taken.
        QTest::newRow("a lone key waits for the gap") << QStringList{"D"} << QStringList{};
        QTest::newRow("keys typed by hand are actions each")
            << QStringList{"U", "gap", "Space", "gap", "+", "gap"} << QStringList{"U", "Space", "+"};
        QTest::newRow("Enter and Backspace alone act at once")
            << QStringList{"Return", "Backspace"} << QStringList{"Return", "Backspace"};
        QTest::newRow("keys a scanner never types act at once")
            << QStringList{"Right", "PgDown", "F5"} << QStringList{"Right", "PgDown", "F5"};
        // "1", "2" end by the gap and "R" by Enter, so both are scans; "D" then stands alone until
        // its gap and is the one action.
        QTest::newRow("a lone key followed at once by Enter is a scan")
            << QStringList{"1", "2", "gap", "R", "Return", "D", "gap"} << QStringList{"D"};
        // Down acts at once. The first Return closes the scan "42"; the second finds no open burst
        // and is an action itself.
        QTest::newRow("a scan between two actions")
            << QStringList{"Down", "4", "2", "Return", "Return"} << QStringList{"Down", "Return"};
    }
    void keysTakenAsActions() {
        QFETCH(QStringList, script);
        QFETCH(QStringList, actions);
        ScanEventBus bus;
        auto timer = std::make_unique<ManualGapTimer>();
        // Taken before the move, as the listener owns the timer from then on.
        ManualGapTimer *gapTimer = timer.get();
        QrScannerListener listener(bus, std::move(timer));
        QStringList taken;
        // The gate writes into taken and uses the listener, so both are declared before it and
        // outlive it.
        ScanKeyGate gate([&](int key, Qt::KeyboardModifiers) { taken << keyName(key); });
        gate.setListener(&listener);
        GatedWindow window;
        window.gate = &gate;
        for (const QString &step : script) {
            if (step == QLatin1String("gap")) {
                gapTimer->elapse();
                continue;
            }
            const QKeySequence seq = QKeySequence::fromString(step, QKeySequence::PortableText);
            // Only seq[0] is sent, so a step must name exactly one key.
            QVERIFY2(seq.count() == 1, qPrintable(step));
            const int key = seq[0].key();
            // Text as typed without Shift: "D" sends "d" and "+" sends itself. Named keys such as
            // Return or F5 carry no text, so they have to be recognised by key code.
            const QString text = step.size() == 1                 ? step.toLower()
                                 : step == QLatin1String("Space") ? " "
                                                                  : "";
            // sendKeyEvent lets the test give the text itself, where keyClick would derive it from
            // the key.
            QTest::sendKeyEvent(QTest::Click, &window, Qt::Key(key), text, Qt::NoModifier);
        }
        QCOMPARE(taken, actions);
    }

    // Without a running scanner listener there is no burst to tell apart: every key acts at once.
    void withoutAListenerEveryKeyActs() {
        QStringList taken;
        ScanKeyGate gate([&](int key, Qt::KeyboardModifiers) { taken << keyName(key); });
        GatedWindow window;
        window.gate = &gate;
        QTest::keyClick(&window, Qt::Key_D);
        QTest::keyClick(&window, Qt::Key_1);
        // No gap passes before this check, so both keys must have been handed over during their
        // own press, digits included.
        QCOMPARE(taken, (QStringList{"D", "1"}));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestScanKeyGate)
#include "test_scan_key_gate.moc"
