#include "app/single_instance_guard.h"
#include "device/file_utils.h"
#include "device/log_work.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

// Two real processes of this test binary play the first and the second copy of the program.
namespace {
const char *kRoleVar = "KDS_INSTANCE_ROLE";

// The copies use the same rule as the program: check, log, end with 0 or keep running.
int runChild() {
    SingleInstanceGuard guard;
    QObject::connect(&guard, &SingleInstanceGuard::activationRequested, [] {
        std::printf("activated\n");
        std::fflush(stdout);
    });
    if (guard.runCheckAndLog()) return 0;
    std::printf("listening\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;

    QProcess *startCopy(const QString &role) {
        auto *p = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kRoleVar), role);
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(), {});
        return p;
    }

    // Everything a copy printed so far (the QTRY macros evaluate their condition more than once).
    QHash<QProcess *, QByteArray> m_output;
    bool printed(QProcess *p, const QByteArray &word) {
        m_output[p] += p->readAllStandardOutput();
        return m_output[p].contains(word);
    }

    QString supportDir() const { return m_home.path() + QStringLiteral("/.local/share/KitchenDisplay/kds"); }

private slots:
    void secondCopyWakesTheFirstAndEnds() {
        QVERIFY(m_home.isValid());
        QProcess *first = startCopy(QStringLiteral("copy"));
        QVERIFY(first->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(printed(first, "listening"), 10000);

        QProcess *second = startCopy(QStringLiteral("copy"));
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(!printed(second, "listening"));
        QTRY_VERIFY_WITH_TIMEOUT(printed(first, "activated"), 5000);

        const QStringList logs = QDir(supportDir()).entryList({QStringLiteral("*normal.log")}, QDir::Files);
        QCOMPARE(logs.size(), 1);
        QFile log(supportDir() + QLatin1Char('/') + logs.first());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(log.readAll()).contains(QStringLiteral("窗口已经启动:shown")));

        first->kill();
        first->waitForFinished();
        // After the first copy is gone (even killed), a new copy is the first again.
        QProcess *third = startCopy(QStringLiteral("copy"));
        QTRY_VERIFY_WITH_TIMEOUT(printed(third, "listening"), 10000);
        third->kill();
        third->waitForFinished();
    }

    void aFailingCheckLetsTheProgramStart() {
        QTemporaryDir dir;
        FileUtils::instance().setSupportDirOverride(dir.path());
        SingleInstanceGuard guard;
        // A name in a folder that does not exist can neither be reached nor listened on.
        guard.setServerName(dir.path() + QStringLiteral("/missing/folder/kds.sock"));
        QVERIFY(!guard.runCheckAndLog());
        LogWork::instance().flush();
        const QStringList logs = QDir(dir.path()).entryList({QStringLiteral("*normal.log")}, QDir::Files);
        QCOMPARE(logs.size(), 1);
        QVERIFY(FileUtils::instance().readString(logs.first()).contains(QStringLiteral("窗口多开问题:")));
        FileUtils::instance().setSupportDirOverride({});
    }
};

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("KitchenDisplay"));
    QCoreApplication::setApplicationName(QStringLiteral("kds"));
    if (qEnvironmentVariableIsSet(kRoleVar)) return runChild();
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_single_instance.moc"
