#include "link/link_healer.h"
#include "link/pull_failure_guard.h"
#include "link/reconnect_schedule.h"

#include <QtTest>

// The timing rules of the background reconnects: the capped, spread backoff; the healer's attempts and
// its log of one attempt a minute; and the guard that stops a pull failing the same way.
class TestReconnectSchedule : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void backoff_data() {
        QTest::addColumn<double>("random");
        QTest::addColumn<QList<int>>("delays"); // attempts 0..7
        // Without spread: 5 s doubling up to the 30 s cap, which holds from then on.
        QTest::newRow("middle of the spread")
            << 0.5 << QList<int>{0, 5000, 10000, 20000, 30000, 30000, 30000, 30000};
        // The lowest draw takes a fifth off every delay, the cap included.
        QTest::newRow("lowest draw") << 0.0 << QList<int>{0, 4000, 8000, 16000, 24000, 24000, 24000, 24000};
        // The highest draw adds a fifth but never passes the cap.
        QTest::newRow("highest draw")
            << 0.999999 << QList<int>{0, 6000, 12000, 24000, 30000, 30000, 30000, 30000};
        // A random source out of its range is held inside it.
        QTest::newRow("draw above range")
            << 7.0 << QList<int>{0, 6000, 12000, 24000, 30000, 30000, 30000, 30000};
    }
    void backoff() {
        QFETCH(double, random);
        QFETCH(QList<int>, delays);
        const ReconnectSchedule schedule({}, [random] { return random; });
        for (int attempt = 0; attempt < delays.size(); ++attempt)
            QCOMPARE(schedule.delayMs(attempt), delays[attempt]);
        QCOMPARE(schedule.delayMs(-3), 0);
        QCOMPARE(schedule.delayMs(1000), random < 0.5 ? 24000 : 30000); // no overflow far out
    }

    // Successive draws spread successive delays: two displays do not knock in step.
    void drawsVaryTheDelay() {
        QList<double> draws{0.0, 1.0 - 1e-9, 0.25};
        const ReconnectSchedule schedule({}, [&draws] { return draws.takeFirst(); });
        QCOMPARE(schedule.delayMs(2), 8000);
        QCOMPARE(schedule.delayMs(2), 12000);
        QCOMPARE(schedule.delayMs(2), 9000);
    }

    // Attempts come one after the other as each fails; one a minute (by the injected clock) is logged.
    void healerAttemptsAndLogsOncePerMinute() {
        LinkHealer healer;
        healer.setSchedule(ReconnectSchedule({1, 1, 2.0, 0.0}));
        qint64 now = 0;
        healer.setClock([&now] { return now; });
        QList<bool> logged;
        QList<int> attempts;
        connect(&healer, &LinkHealer::attemptDue, this, [&](int attempt, bool isLogged) {
            attempts << attempt;
            logged << isLogged;
            now += 20000; // each attempt costs 20 s
            if (attempts.size() < 5) healer.failed();
        });
        healer.start(LinkHealer::Mode::backoff);
        QVERIFY(healer.active());
        QTRY_COMPARE(attempts.size(), 5);
        QCOMPARE(attempts, (QList<int>{1, 2, 3, 4, 5}));
        QCOMPARE(logged, (QList<bool>{true, false, false, true, false}));
        QVERIFY(!healer.waiting());

        healer.stop();
        QVERIFY(!healer.active());
        healer.failed(); // a late failure report arms nothing once stopped
        QVERIFY(!healer.waiting());
    }

    // Switching to the slow schedule starts the count over; the slow interval is fixed.
    void slowModeRestartsTheCount() {
        LinkHealer healer;
        healer.setSchedule(ReconnectSchedule({1, 1, 2.0, 0.0}));
        healer.setSlowIntervalMs(150);
        QList<int> attempts;
        connect(&healer, &LinkHealer::attemptDue, this, [&](int attempt, bool) { attempts << attempt; });
        healer.start(LinkHealer::Mode::backoff);
        QTRY_COMPARE(attempts.size(), 1);
        healer.start(LinkHealer::Mode::slow);
        QCOMPARE(healer.mode(), LinkHealer::Mode::slow);
        QElapsedTimer clock;
        clock.start();
        QTRY_COMPARE(attempts.size(), 2);
        QVERIFY2(clock.elapsed() >= 140, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(attempts.last(), 1);
    }

    void pullFailureGuard_data() {
        QTest::addColumn<QStringList>("outcomes"); // a cause, or "ok" for a pull that succeeded
        QTest::addColumn<bool>("tripped");
        QTest::addColumn<int>("count");
        QTest::newRow("three the same") << QStringList{"closed", "closed", "closed"} << true << 3;
        QTest::newRow("two the same") << QStringList{"closed", "closed"} << false << 2;
        QTest::newRow("a different cause starts over")
            << QStringList{"closed", "closed", "unreadable", "closed"} << false << 1;
        QTest::newRow("a success between")
            << QStringList{"closed", "closed", "ok", "closed", "closed"} << false << 2;
        QTest::newRow("tripped stays until a success")
            << QStringList{"closed", "closed", "closed", "unreadable"} << true << 1;
        QTest::newRow("a success clears it") << QStringList{"closed", "closed", "closed", "ok"} << false << 0;
    }
    void pullFailureGuard() {
        QFETCH(QStringList, outcomes);
        QFETCH(bool, tripped);
        QFETCH(int, count);
        PullFailureGuard guard;
        for (const QString &outcome : outcomes) {
            if (outcome == QLatin1String("ok"))
                guard.succeeded();
            else
                guard.failed(outcome);
        }
        QCOMPARE(guard.tripped(), tripped);
        QCOMPARE(guard.count(), count);
    }
};

QTEST_GUILESS_MAIN(TestReconnectSchedule)
#include "test_reconnect_schedule.moc"
