// The program's command line: --help and --version answer without an application object (no
// display needed); after Qt took its own options, anything left over is refused.

#include "app/command_line.h"

#include <QtTest>

// Both tests are driven by tables: each row is a command line with the outcome expected. The first
// element is the program name, as in argv.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void beforeStart_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("exits");
        QTest::addColumn<QString>("outContains");
        // The macros are joined to the text by the compiler, so both have to be string literals.
        // The line break at the end belongs to the expected output.
        const QString version = QStringLiteral("kds " KDS_VERSION " (build " KDS_BUILD_NUMBER ")\n");
        QTest::newRow("no arguments") << QStringList{"kds"} << false << QString();
        QTest::newRow("--help") << QStringList{"kds", "--help"} << true
                                << QStringLiteral("Usage: kds [options]");
        QTest::newRow("-h") << QStringList{"kds", "-h"} << true << QStringLiteral("--version");
        QTest::newRow("--version") << QStringList{"kds", "--version"} << true << version;
        QTest::newRow("-v") << QStringList{"kds", "-v"} << true << version;
        // Qt's own options are not letters run together: "-reverse" holds a "v" but is no --version.
        QTest::newRow("Qt options") << QStringList{"kds", "-platform", "offscreen", "-reverse"} << false
                                    << QString();
        QTest::newRow("--help-all is not ours") << QStringList{"kds", "--help-all"} << false << QString();
        QTest::newRow("help after Qt options")
            << QStringList{"kds", "-platform", "offscreen", "--help"} << true << QStringLiteral("Usage: kds");
    }
    void beforeStart() {
        // The outcome says whether to exit, with which code, and what to print to each stream.
        // Help and version exit with 0, and the rows that go on have 0 as well, so exit alone
        // tells them apart.
        QFETCH(QStringList, arguments);
        QFETCH(bool, exits);
        QFETCH(QString, outContains);
        const auto outcome = KdsCommandLine::beforeStart(arguments);
        QCOMPARE(outcome.exit, exits);
        QCOMPARE(outcome.code, 0);
        QVERIFY(outcome.err.isEmpty());
        // An empty expectation means no output at all. It needs its own branch, because contains()
        // with an empty string is true for every text.
        if (outContains.isEmpty())
            QVERIFY(outcome.out.isEmpty());
        else
            QVERIFY2(outcome.out.contains(outContains), qPrintable(outcome.out));
        // The usage text has to carry the real program name, not this placeholder.
        QVERIFY(!outcome.out.contains(QStringLiteral("<executable_name>")));
        // Qt's options cannot be listed before the application object exists: nothing offers them.
        QVERIFY(!outcome.out.contains(QStringLiteral("--help-all")));
    }

    void afterStart_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("errContains");
        QTest::newRow("nothing left") << QStringList{"kds"} << 0 << QString();
        // The message names the option without its dashes, and both kinds of leftover end with
        // code 2.
        QTest::newRow("unknown option")
            << QStringList{"kds", "--fullscreen"} << 2 << QStringLiteral("Unknown option 'fullscreen'");
        QTest::newRow("stray argument")
            << QStringList{"kds", "orders.db"} << 2 << QStringLiteral("unexpected argument 'orders.db'");
    }
    void afterStart() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, errContains);
        const auto outcome = KdsCommandLine::afterStart(arguments);
        // Exit follows from the code: 0 lets the program go on, anything else ends it.
        QCOMPARE(outcome.exit, code != 0);
        QCOMPARE(outcome.code, code);
        QVERIFY(outcome.out.isEmpty());
        if (errContains.isEmpty()) {
            QVERIFY(outcome.err.isEmpty());
        } else {
            QVERIFY2(outcome.err.contains(errContains), qPrintable(outcome.err));
            // Besides naming the mistake, the error text points to the help.
            QVERIFY(outcome.err.contains(QStringLiteral("Try 'kds --help'")));
        }
    }
};

// The functions take and return plain values, so a core application without a display is enough
// for these tests.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
