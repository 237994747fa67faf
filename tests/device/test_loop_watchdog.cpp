// The event-loop watchdog: how late its ticks come (with an injected clock), and a loop really blocked
// for 600 ms reported as a stall with what had started, in the log.

#include "device/log_work.h"
#include "device/loop_watchdog.h"
#include "kitchen/log_capture.h"

#include <QThread>
#include <QtTest>

class TestLoopWatchdog : public QObject {
    Q_OBJECT
private slots:
    // Tick gaps (ms) as the clock gives them; the stalls reported, as lateness beyond the tick.
    void latenessOverThresholdIsAStall_data() {
        QTest::addColumn<QList<qint64>>("gaps");
        QTest::addColumn<QList<qint64>>("stalls");
        QTest::newRow("on time") << QList<qint64>{100, 100, 100} << QList<qint64>{};
        QTest::newRow("a little late") << QList<qint64>{120, 340, 350} << QList<qint64>{};
        QTest::newRow("just over") << QList<qint64>{351} << QList<qint64>{251};
        QTest::newRow("two stalls") << QList<qint64>{700, 100, 1100} << QList<qint64>{600, 1000};
    }
    void latenessOverThresholdIsAStall() {
        QFETCH(QList<qint64>, gaps);
        QFETCH(QList<qint64>, stalls);
        qint64 now = 1000;
        LoopWatchdog watchdog;
        watchdog.setClock([&now] { return now; });
        QSignalSpy spy(&watchdog, &LoopWatchdog::stalled);
        watchdog.start(100);
        watchdog.stop(); // ticks come from the test only
        watchdog.start(100);
        for (qint64 gap : gaps) {
            now += gap;
            watchdog.check();
        }
        QList<qint64> reported;
        for (const QList<QVariant> &args : std::as_const(spy))
            reported << args.at(0).toLongLong();
        QCOMPARE(reported, stalls);
    }

    void blockedLoopIsLoggedWithWhatRan() {
        LogCapture logs;
        LoopWatchdog watchdog;
        QSignalSpy spy(&watchdog, &LoopWatchdog::stalled);
        watchdog.start();
        QTest::qWait(300); // a few quiet ticks first
        QCOMPARE(spy.count(), 0);
        QTimer::singleShot(0, [] {
            LoopWatchdog::markStarted("pull apply");
            QThread::msleep(600);
        });
        QTRY_VERIFY(spy.count() >= 1);
        QVERIFY(spy.first().at(0).toLongLong() >= 250);
        QVERIFY(spy.first().at(1).toString().startsWith(QStringLiteral("pull apply")));
        const QStringList logged =
            logs.take(QStringLiteral("normal")).filter(QStringLiteral("event loop stalled"));
        QCOMPARE(logged.size(), spy.count());
        QVERIFY(logged.first().contains(QStringLiteral("last started: pull apply")));
    }
};

QTEST_GUILESS_MAIN(TestLoopWatchdog)
#include "test_loop_watchdog.moc"
