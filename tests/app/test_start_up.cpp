/*
 * Checks the start-up sequence: the order and waiting of steps, the program's own step list, the
 * sealing of the mail password, the check for another copy before the window, and the exit code.
 * Fake steps and seams write to the shared m_log, and the tests compare that log with the expected
 * order. Steps made by asyncStep finish on the event loop, so the tests that use them wait before
 * the final comparison.
 */
#include "app/app_shell.h"
#include "app/global.h"

#include "device/aes_gcm_protector.h"
#include "device/mail_address.h"
#include "device/secret_box.h"
#include "device/sp_util.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The start-up sequence with fakes at its seams: what runs, in which order, and who waits.
class TestStartUp : public QObject {
    Q_OBJECT

    QStringList m_log;

    // A step that finishes later on the event loop.
    InitStep asyncStep(const QString &name, bool waits) {
        // Logs its start at once and its end about 5 ms later, so the log shows whatever ran in
        // between.
        return InitStep{name, waits, [this, name](std::function<void()> done) {
                            m_log << name + QStringLiteral(" start");
                            // done is captured by copy because the timer fires after the step
                            // function has returned.
                            QTimer::singleShot(5, [this, name, done] {
                                m_log << name + QStringLiteral(" done");
                                done();
                            });
                        }};
    }

private slots:
    // Qt Test calls this before each test function and data row, so entries from one run do not
    // reach the next.
    void init() { m_log.clear(); }

    void waitedStepsHoldTheSequence() {
        bool finished = false;
        Global::runSteps({asyncStep(QStringLiteral("a"), true), asyncStep(QStringLiteral("b"), false),
                          asyncStep(QStringLiteral("c"), true)},
                         [&] {
                             m_log << QStringLiteral("finished");
                             finished = true;
                         });
        // "b" is not waited for: "c" starts right after it.
        QCOMPARE(m_log, QStringList{QStringLiteral("a start")});
        QTRY_VERIFY(finished);
        // Only these four entries are compared by position. Afterwards the timers of "b" and "c"
        // are both running, and the order of their ends is not part of the rule.
        QCOMPARE(m_log.mid(0, 4), (QStringList{QStringLiteral("a start"), QStringLiteral("a done"),
                                               QStringLiteral("b start"), QStringLiteral("c start")}));
        // The end of the last waited step must lead straight to the final callback, with no entry
        // between them.
        QCOMPARE(m_log.indexOf(QStringLiteral("finished")), m_log.indexOf(QStringLiteral("c done")) + 1);
    }

    void aStepThatCallsDoneTwiceContinuesOnce() {
        int finished = 0;
        int afterwards = 0;
        // If the second call were passed on, "next" would run twice and both counters would reach
        // 2.
        InitStep twice{QStringLiteral("twice"), true, [](std::function<void()> done) {
                           done();
                           done();
                       }};
        Global::runSteps({twice, InitStep::sync(QStringLiteral("next"), true, [&] { ++afterwards; })},
                         [&] { ++finished; });
        // No waiting is needed: both steps finish inside runSteps.
        QCOMPARE(afterwards, 1);
        QCOMPARE(finished, 1);
    }

    void initialisationOrder() {
        QStringList order;
        for (const InitStep &step : AppShell::startUpSteps())
            order << step.name + (step.waits ? QStringLiteral(" (wait)") : QString());
        // The base URL decision needs the build number, the language default the preferences; the
        // scanner comes after Global.init; the services are wired once the base URL is decided.
        QCOMPARE(order, (QStringList{QStringLiteral("monitoring"), QStringLiteral("translations (wait)"),
                                     QStringLiteral("preferences (wait)"), QStringLiteral("mail account"),
                                     QStringLiteral("package info (wait)"), QStringLiteral("base url"),
                                     QStringLiteral("device info (wait)"), QStringLiteral("language"),
                                     QStringLiteral("database (wait)"), QStringLiteral("scanner (wait)"),
                                     QStringLiteral("wiring (wait)")}));
    }

    // The program's own start-up seals a clear mail password in the deployment file it is given.
    void startUpSealsTheMailPassword() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Drops preferences loaded earlier. The path and the protector are replaced before init(),
        // so the test works with files in its own directory.
        SpUtil::instance().unload();
        SpUtil::instance().setFilePathOverride(dir.filePath(QStringLiteral("config/preferences.ini")));
        SecretBox::instance().setProtector(
            std::make_unique<AesGcmProtector>(dir.filePath(QStringLiteral("config/secret.key"))));
        const QString file = dir.filePath(QStringLiteral("deployment.ini"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[mail]\nhost=smtp.example.test\nuser=kds@example.test\nfrom=kds@example.test\npassword="
                "pa55word\n"
                "to=support@example.test\n");
        // Closing writes the buffered text to disk before the step reads the file, and lets f be
        // opened again for reading.
        f.close();
        QVERIFY(SpUtil::instance().init());
        // The step finds the deployment file through this preference, so it must be stored before
        // the step runs.
        QVERIFY(SpUtil::instance().putString(QStringLiteral("kdsDeploymentFile"), file));

        // Kept in a local list because mail is an iterator into it.
        const QList<InitStep> steps = AppShell::startUpSteps();
        const auto mail = std::find_if(steps.begin(), steps.end(), [](const InitStep &s) {
            return s.name == QStringLiteral("mail account");
        });
        QVERIFY(mail != steps.end());
        // Runs this one step with an empty callback. The file is read right afterwards, so the
        // sealing must be finished when run returns.
        mail->run([] {});
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray stored = f.readAll();
        QVERIFY(!stored.contains("pa55word"));
        QVERIFY(stored.contains("password=enc1:"));
        // The sealed value must still open again: callers get the clear password although the file
        // no longer holds it.
        QCOMPARE(MailAddress::current().password, QStringLiteral("pa55word"));
        SpUtil::instance().unload();
    }

    void secondCopyEndsBeforeTheWindow_data() {
        QTest::addColumn<bool>("anotherCopy");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("first copy") << false
                                    << QStringList{QStringLiteral("step start"), QStringLiteral("step done"),
                                                   QStringLiteral("check"), QStringLiteral("window")};
        QTest::newRow("second copy") << true
                                     << QStringList{QStringLiteral("step start"), QStringLiteral("step done"),
                                                    QStringLiteral("check"), QStringLiteral("exit")};
    }
    void secondCopyEndsBeforeTheWindow() {
        QFETCH(bool, anotherCopy);
        QFETCH(QStringList, expected);
        StartUp::Seams seams;
        // The step ends later on the event loop, which shows that the check for another copy waits
        // for the steps to finish.
        seams.steps = {asyncStep(QStringLiteral("step"), true)};
        seams.anotherCopyRuns = [&] {
            m_log << QStringLiteral("check");
            return anotherCopy;
        };
        seams.showFrame = [this] { m_log << QStringLiteral("window"); };
        seams.exit = [this] { m_log << QStringLiteral("exit"); };
        StartUp::run(std::move(seams));
        // run() returns before the step has ended, so wait for all four entries. With another copy
        // the last one is "exit" in place of "window".
        QTRY_COMPARE(m_log.size(), expected.size());
        QCOMPARE(m_log, expected);
    }

    void exitAppEndsWithCodeZero() {
        int code = -1;
        // Takes the place of ending the process. Starting from -1 shows that the handler really
        // was called with 0.
        Global::setExitHandler([&](int c) { code = c; });
        Global::exitApp();
        // The handler refers to the local variable code, so it must be removed before the test
        // returns.
        Global::setExitHandler(nullptr);
        QCOMPARE(code, 0);
    }
};

QTEST_MAIN(TestStartUp)
#include "test_start_up.moc"
