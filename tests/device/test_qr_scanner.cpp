/*
 * Feeds synthetic key presses to the scanner listener and checks what comes out on the scan bus,
 * in the log and in the window that received the keys. Before each test, init builds a fresh bus
 * and listener whose gap timer is fired by hand, so a pause passes when a test calls elapse() and
 * not with the clock. Results reach m_results through the subscription made there. The log clock
 * is fixed to one day, which gives the log file a known name.
 */
#include "device/file_utils.h"
#include "device/global_scan_manager.h"
#include "device/log_work.h"
#include "device/manual_gap_timer.h"
#include "device/qr_scanner_listener.h"
#include "device/scan_event_bus.h"
#include "device/scan_result_summary.h"

#include <QDirIterator>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

namespace {

// The focused control: it must still get every key.
class RecordingWindow : public QWindow {
public:
    // Not cleared between tests, so the exact comparison in burstEndedByEnter holds only while
    // that test is the first to type into m_window.
    QString typed;

protected:
    void keyPressEvent(QKeyEvent *event) override { typed += event->text(); }
};

// Handles Latin-1 characters only, since QTest::keyClick takes a char here; each click is a press
// and a release.
void typeText(QWindow *window, const QString &text) {
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// Every log file the program wrote, whatever its type.
QString allLogs(const QString &dir) {
    // Flushing first brings lines that are still pending into the files read below.
    LogWork::instance().flush();
    QString all;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly)) all += QString::fromUtf8(f.readAll());
    }
    return all;
}

// The date in the name comes from the clock set in initTestCase; change both together.
QString scanLog() {
    LogWork::instance().flush();
    return FileUtils::instance().readString(QStringLiteral("2024-05-01qrScan.log"));
}

} // namespace

class TestQrScanner : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Redirects and the fixed clock must be in place before the first test logs, or lines
        // would land in another folder or under another date.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        FileUtils::instance().setSupportDirOverride(m_dir.path());
        LogWork::instance().setClock([] { return QDateTime(QDate(2024, 5, 1), QTime(9, 0, 0)); });
    }
    void init() {
        // Flush before removing: a line still pending from the previous test could otherwise be
        // written afterwards and upset the counts of this one.
        LogWork::instance().flush();
        QFile::remove(m_dir.filePath(QStringLiteral("2024-05-01qrScan.log")));
        m_bus = std::make_unique<ScanEventBus>();
        auto timer = std::make_unique<ManualGapTimer>();
        // Keep the raw pointer before ownership moves into the listener; it is valid until
        // cleanup() resets m_listener.
        m_timer = timer.get();
        m_listener = std::make_unique<QrScannerListener>(*m_bus, std::move(timer));
        m_results.clear();
        m_listener->subscribe([this](const QString &r) { m_results << r; });
    }
    void cleanup() {
        // The listener was built on a reference to the bus, so it has to go first.
        m_listener.reset();
        m_bus.reset();
    }

    // Keys 10 ms apart and Enter give one result; the window still got every key.
    void burstEndedByEnter() {
        QVERIFY(m_listener->isInstalled());
        typeText(&m_window, QStringLiteral("123"));
        // The manual timer records the interval it was started with; no result may come out while
        // the burst is still open.
        QCOMPARE(m_timer->interval, 100);
        QVERIFY(m_results.isEmpty());
        QTest::keyClick(&m_window, Qt::Key_Return);
        QCOMPARE(m_results, QStringList{"123"});
        QVERIFY(!m_timer->isActive());
        // Enter ends the burst but is not swallowed: its text, a carriage return, reaches the
        // window too.
        QCOMPARE(m_window.typed, QStringLiteral("123\r"));
        const QString log = scanLog();
        QVERIFY(log.contains(QStringLiteral("扫码完成: length 3, 1…3")));
        QVERIFY(log.contains(QStringLiteral("扫码结果已发送: length 3, 1…3")));
        // The two lines above show a summary, so the scanned text itself must not appear anywhere
        // in the log.
        QVERIFY(!log.contains(QStringLiteral("123")));
    }

    void gapEndsABurst() {
        typeText(&m_window, QStringLiteral("123"));
        // No Enter here: the elapsed gap alone closes the burst and sends "123".
        m_timer->elapse();
        QCOMPARE(m_results, QStringList{"123"});
        // Typed by hand: every key is a burst of its own.
        for (const QChar c : QStringLiteral("456")) {
            QTest::keyClick(&m_window, c.toLatin1());
            m_timer->elapse();
        }
        QCOMPARE(m_results, (QStringList{"123", "4", "5", "6"}));
    }

    void editingAndEmptyResults() {
        // The buffer goes from " 12" to " 1" after Backspace, then to " 13 ", and is trimmed to
        // "13" when sent. Length 2 in the log check below counts the leading space.
        typeText(&m_window, QStringLiteral(" 12"));
        QTest::keyClick(&m_window, Qt::Key_Backspace);
        typeText(&m_window, QStringLiteral("3 "));
        QTest::keyClick(&m_window, Qt::Key_Enter); // the keypad's Enter
        QCOMPARE(m_results, QStringList{"13"});
        QTest::keyClick(&m_window, Qt::Key_Backspace); // on an empty buffer
        typeText(&m_window, QStringLiteral("   "));
        QTest::keyClick(&m_window, Qt::Key_Return);
        // Two empty cases are ignored and logged: three spaces that trim to nothing, then Enter on
        // a buffer that is already empty.
        QTest::keyClick(&m_window, Qt::Key_Return);
        // A held key repeats: only its first press counts; modifier keys type nothing.
        QTest::keyPress(&m_window, Qt::Key_Shift);
        // The last argument marks the event as auto-repeat, which keyClick cannot do, so the event
        // is built and sent by hand.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"), true);
        QCoreApplication::sendEvent(&m_window, &repeat);
        QCOMPARE(m_listener->buffer(), QString());
        QCOMPARE(m_results, QStringList{"13"});
        const QString log = scanLog();
        QVERIFY(log.contains(QStringLiteral("退格处理，当前长度: 2")));
        QVERIFY(log.contains(QStringLiteral("退格处理，当前长度: 0")));
        QCOMPARE(log.count(QStringLiteral("扫码结果为空，忽略发送")), 2);
    }

    void lengthLimit() {
        // Of 1200 keys the first 1000 are kept and the other 200 dropped, with one log line for
        // each dropped key.
        const QString burst(1200, QLatin1Char('7'));
        typeText(&m_window, burst);
        QCOMPARE(m_listener->buffer().size(), 1000);
        QVERIFY(!m_timer->isActive()); // a dropped key arms nothing: the full buffer waits for Enter
        QTest::keyClick(&m_window, Qt::Key_Return);
        QCOMPARE(m_results, QStringList{burst.left(1000)});
        QCOMPARE(scanLog().count(QStringLiteral("扫码长度超限，忽略输入")), 200);
    }

    void summaryShowsLengthAndEndsOnly_data() {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("summary");
        // For one or two characters the two ends would be the whole text, so the summary gives the
        // length alone.
        QTest::newRow("one character") << "7"
                                       << "length 1";
        QTest::newRow("two characters") << "ab"
                                        << "length 2";
        QTest::newRow("three characters") << "abc"
                                          << "length 3, a…c";
        QTest::newRow("barcode") << "6901234567892"
                                 << "length 13, 6…2";
        // Length and ends are counted in characters, not UTF-8 bytes.
        QTest::newRow("CJK") << "扫码密码"
                             << "length 4, 扫…码";
    }
    void summaryShowsLengthAndEndsOnly() {
        QFETCH(QString, result);
        QFETCH(QString, summary);
        QCOMPARE(ScanResultSummary::of(result), summary);
    }

    // A password typed into a focused field of a real window reaches the field, never the scan
    // results, and leaves no trace in any log file; a scan with no text input focused still works.
    void typingIntoAFocusedPasswordFieldLeavesNoTrace() {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            Window {
                width: 320; height: 200
                TextInput { objectName: "password"; width: 300; height: 40; echoMode: TextInput.Password }
                Item { objectName: "plain"; y: 60; width: 300; height: 40 }
            })",
                          QUrl());
        // A failed load or a root that is not a window gives null, and the check below then prints
        // the QML errors.
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto *password = window->findChild<QQuickItem *>(QStringLiteral("password"));
        auto *plain = window->findChild<QQuickItem *>(QStringLiteral("plain"));
        QVERIFY(password && plain);

        password->forceActiveFocus();
        // Makes sure the keys below really go to the password field; without focus there the test
        // would prove nothing.
        QCOMPARE(window->focusObject(), password);
        const QString secret = QStringLiteral("S3cr3t-pw-8264");
        typeText(window.get(), secret);
        QTest::keyClick(window.get(), Qt::Key_Return);
        // Had the listener buffered any of the secret, the elapsed gap would send it now and
        // m_results would not be empty.
        m_timer->elapse();
        QCOMPARE(password->property("text").toString(), secret);
        QVERIFY(m_results.isEmpty());
        QCOMPARE(m_listener->buffer(), QString());

        // Same window and same listener, but the focused item takes no text, so the keys count as
        // a scan again.
        plain->forceActiveFocus();
        typeText(window.get(), QStringLiteral("6901234567892"));
        QTest::keyClick(window.get(), Qt::Key_Return);
        QCOMPARE(m_results, QStringList{"6901234567892"});

        const QString logs = allLogs(m_dir.path());
        // Proves that the log was written and read, so that the absence checks after it mean
        // something.
        QVERIFY(logs.contains(QStringLiteral("扫码完成: length 13, 6…2")));
        QVERIFY(!logs.contains(QStringLiteral("6901234567892")));
        // The secret has 14 characters, so i runs from 0 to 11 and checks 12 overlapping pieces,
        // from "S3c" to "264".
        for (qsizetype i = 0; i + 3 <= secret.size(); ++i) {
            const QString piece = secret.mid(i, 3); // no three typed characters in a row
            QVERIFY2(!logs.contains(piece), qPrintable(piece));
        }
    }

    void realGapTimer() {
        ScanEventBus bus;
        // Built without a timer argument, so the listener uses its own. The one from init sees the
        // keys too, but reports to m_bus, which this spy does not watch.
        QrScannerListener listener(bus);
        QSignalSpy spy(&bus, &ScanEventBus::scanResult);
        typeText(&m_window, QStringLiteral("ab"));
        // The 2000 ms is an upper limit; wait() returns as soon as the signal arrives.
        QVERIFY(spy.wait(2000));
        QCOMPARE(spy.first().first().toString(), QStringLiteral("ab"));
    }

    void busIgnoresEmptyTextsAndClosedStreams() {
        m_bus->emitScanResult(QString());
        m_bus->close();
        // Emitting on a closed bus must be a quiet no-op, so a late result does no harm.
        m_bus->emitScanResult(QStringLiteral("x"));
        QVERIFY(m_results.isEmpty());
    }

    void managerDispatchesToRegisteredCallbacks() {
        ScanEventBus bus;
        GlobalScanManager manager(bus, [] { return std::make_unique<ManualGapTimer>(); });
        manager.initialize();
        // A second initialize() must change nothing except for logging that the manager is already
        // set up.
        manager.initialize();
        QVERIFY(manager.isInitialized());

        QObject first, second;
        auto third = std::make_unique<QObject>();
        QStringList calls;
        manager.registerCallback(&first, [&](const QString &r) {
            calls << "first:" + r;
            // An exception from one callback is logged and must not keep the next one from getting
            // the result.
            throw std::runtime_error("screen closed");
        });
        // One owner holds one callback: this second registration is ignored and the first stays,
        // so "duplicate" never shows up in calls.
        manager.registerCallback(&first, [&](const QString &) { calls << "duplicate"; });
        manager.registerCallback(&second, [&](const QString &r) { calls << "second:" + r; });
        manager.registerCallback(third.get(), [&](const QString &r) { calls << "third:" + r; });
        // Registration follows the life of the owner: destroying it is enough, without
        // unregisterCallback, and the count drops from 3 to 2.
        third.reset(); // its screen is gone
        QCOMPARE(manager.callbackCount(), 2);

        bus.emitScanResult(QStringLiteral("6901234567892"));
        QCOMPARE(calls, (QStringList{"first:6901234567892", "second:6901234567892"}));
        manager.unregisterCallback(&first);
        bus.emitScanResult(QStringLiteral("2"));
        QCOMPARE(calls.last(), QStringLiteral("second:2"));
        // Two calls for the first scan and one for the second, as only the second owner is left.
        QCOMPARE(calls.size(), 3);

        const QString log = scanLog();
        QVERIFY(!log.contains(QStringLiteral("6901234567892")));
        // The counts confirm the steps above: 3 once the third owner registered, 1 after the first
        // was removed.
        for (const char *line :
             {"全局扫码管理器初始化成功", "全局扫码管理器已经初始化",
              "QrScannerListener初始化成功，扫描间隔: 100ms", "注册扫码回调，当前回调数量: 3",
              "取消注册扫码回调，当前回调数量: 1", "全局扫码管理器收到结果: length 13, 6…2",
              "执行扫码回调时发生错误: screen closed"}) {
            QVERIFY2(log.contains(QString::fromUtf8(line)), line);
        }
    }

private:
    QTemporaryDir m_dir;
    RecordingWindow m_window;
    std::unique_ptr<ScanEventBus> m_bus;
    std::unique_ptr<QrScannerListener> m_listener;
    // Not owned: points into the current m_listener and is replaced by each init().
    ManualGapTimer *m_timer = nullptr;
    QStringList m_results;
};

QTEST_MAIN(TestQrScanner)
#include "test_qr_scanner.moc"
