/*
 * Checks error reporting from the outside: an error text, an exception leaving an event handler or
 * a zone body, or std::terminate goes in, and the JSON handed to the collector is examined. init()
 * gives AegisManager a post function that appends to m_posts, where the tests look for reports;
 * one test instead calls postJson against a TLS server on loopback. AegisManager, RouteNames and
 * SpUtil are process-wide, so collector, post function and routes are set again before each test.
 * The program also has a second role: with an environment variable set it runs no tests and dies
 * in std::terminate, so that a parent test can read its last output.
 */
#include "device/aegis_manager.h"
#include "device/file_utils.h"
#include "device/mobile_monitor.h"
#include "device/monitor_application.h"
#include "device/route_names.h"
#include "device/sp_keys.h"
#include "device/sp_util.h"

#include <QProcess>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>
#include <boost/json.hpp>
#include <cstdio>
#include <stdexcept>

namespace {

// Has to be https, since a plain http address leaves AegisManager unconfigured. Nothing needs to
// listen here, because the post function set by the tests takes the reports.
const QString kCollector = QStringLiteral("https://127.0.0.1:9/collect");

// An object whose event handler fails the way a careless handler would.
class Faulty : public QObject {
public:
    int handled = 0;
    bool event(QEvent *e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        // Counted before the throw, so the test can tell that the event was delivered even though
        // the handler never returns.
        ++handled;
        throw std::logic_error("Bad state: no element");
    }
};

// A loopback HTTPS collector that answers every request with 200 and keeps the body.
class Collector : public QTcpServer {
public:
    // Paths of PEM files. Both must be set before a client connects, as incomingConnection() loads
    // them for each socket.
    QString certFile, keyFile;
    // Grows over all connections and is not cleared, so it equals one request only while a single
    // client has sent one.
    QByteArray request;

protected:
    void incomingConnection(qintptr descriptor) override {
        auto *s = new QSslSocket(this);
        s->setSocketDescriptor(descriptor);
        s->setLocalCertificate(certFile);
        s->setPrivateKey(keyFile);
        // A request may arrive in several pieces. Each call appends to the buffer and parses it
        // again from the start, returning until headers and body are complete.
        connect(s, &QSslSocket::readyRead, s, [this, s] {
            request += s->readAll();
            const qsizetype headerEnd = request.indexOf("\r\n\r\n");
            if (headerEnd < 0) return;
            const qsizetype lengthAt = request.toLower().indexOf("content-length:");
            // 15 is the length of "content-length:". With "Content-Length: 42" at offset 100 the
            // line ends at 118, so mid(115, 3) gives " 42", which trims to 42.
            const int length = request.mid(lengthAt + 15, request.indexOf("\r\n", lengthAt) - lengthAt - 15)
                                   .trimmed()
                                   .toInt();
            // The 4 covers the blank line that ends the headers: with headerEnd 200 and length 50,
            // the reply waits for 254 bytes.
            if (request.size() < headerEnd + 4 + length) return;
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            s->disconnectFromHost();
        });
        s->startServerEncryption();
    }
};

void throwState() {
    throw std::runtime_error("Bad state: lost the kitchen");
}
// Volatile, so the pointer is read at run time and the compiler cannot assume that the call in the
// noexcept function below always throws.
void (*volatile g_throw)() = &throwState;
// An exception that reaches a noexcept boundary ends in std::terminate.
void throwsInsideNoexcept() noexcept {
    g_throw();
}

} // namespace

class TestMobileMonitor : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // Drops preferences left by an earlier run before init() loads them. The result is ignored
        // because the file may not exist.
        QFile::remove(SpUtil::instance().filePath());
        QVERIFY(SpUtil::instance().init());
    }
    // Qt Test calls this before every data row too, so the size of m_posts counts the reports of
    // one row only.
    void init() {
        m_posts.clear();
        AegisManager::instance().init(QStringLiteral("kds-app"), QStringLiteral("1.0.0"), kCollector);
        AegisManager::instance().setPostForTest(
            [this](const QString &, const QByteArray &json) { m_posts << json; });
        RouteNames::update(QStringLiteral("/home"), QStringLiteral("/login"));
    }

    void classification_data() {
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("reported");
        for (const char *expected :
             {"HttpException", "SocketException: Connection reset", "PathAccessException",
              "DioException [bad response]", "信号灯超时时间已到",
              "HandshakeException: CERTIFICATE_VERIFY_FAILED", "Failed host lookup: 'api'",
              "DatabaseException(locked)", "MissingPluginException", "SerialPortError", "PlatformAssetBundle",
              "Unable to load asset: x.png", "The semaphore timeout period has expired", "Invalid image data",
              "FormatException: Unexpected character"}) {
            QTest::newRow(expected) << QString::fromUtf8(expected) << false;
        }
        QTest::newRow("a plain state error") << "Bad state: No element" << true;
        // Resembles the FormatException row above but must still be reported, which keeps the
        // filter from matching too loosely.
        QTest::newRow("close but not listed") << "Format error" << true;
    }
    void classification() {
        QFETCH(QString, error);
        QFETCH(bool, reported);
        // The predicate and handleError() must agree: a text that reportException() rejects may
        // not reach the post function either.
        QCOMPARE(MobileMonitor::reportException(error), reported);
        MobileMonitor::handleError(error, QStringLiteral("#0 main"));
        QCOMPARE(m_posts.size(), reported ? 1 : 0);
        if (!reported) return;
        const boost::json::object report = boost::json::parse(m_posts.first().toStdString()).as_object();
        QCOMPARE(QString::fromStdString(std::string(report.at("msg").as_string())),
                 QStringLiteral("error:") + error +
                     ", currentRoute:/home, previousRoute:/login, stackTrace:#0 main");
        QCOMPARE(std::string(report.at("appId").as_string()), std::string("kds-app"));
        QCOMPARE(std::string(report.at("version").as_string()), std::string("1.0.0"));
    }

    void handshakeFailureMarksBadCertification() {
        // init() does not reset preferences, so the flag is cleared here; otherwise an earlier
        // handshake row of classification() could have set it already.
        SpUtil::instance().remove(SpKeys::badCertification);
        MobileMonitor::handleError(
            QStringLiteral("HandshakeException: unable to get local issuer certificate"), {});
        QVERIFY(SpUtil::instance().getBool(SpKeys::badCertification));
        QVERIFY(m_posts.isEmpty());
    }

    void withoutCollectorReportsAreOnlyTraced() {
        AegisManager::instance().init(QStringLiteral("kds-app"), QString(), QString());
        QVERIFY(!AegisManager::instance().reportError(QStringLiteral("Bad state")));
        AegisManager::instance().init(QStringLiteral("kds-app"), QString(),
                                      QStringLiteral("http://127.0.0.1:9/plain"));
        QVERIFY(!AegisManager::instance().isConfigured());
        MobileMonitor::handleError(QStringLiteral("Bad state"), {});
        QVERIFY(m_posts.isEmpty());
    }

    // An exception escaping an event handler is reported, and the program goes on handling events.
    void eventHandlerErrorsAreCaught() {
        RouteNames::update(QStringLiteral("/setUpMainView"), QString());
        Faulty faulty;
        QCoreApplication::postEvent(&faulty, new QEvent(QEvent::User));
        QCoreApplication::postEvent(&faulty, new QEvent(QEvent::User));
        // Spins the event loop until both events are handled. The second one arriving shows that
        // the first exception did not end event delivery.
        QTRY_COMPARE(faulty.handled, 2);
        QCOMPARE(m_posts.size(), 2);
        QVERIFY2(m_posts.first().contains(
                     "error:std::logic_error: Bad state: no element, currentRoute:/setUpMainView, "
                     "previousRoute:null, stackTrace:"),
                 m_posts.first().constData());
    }

    void zoneCatchesTheBodysErrors() {
        QCOMPARE(MobileMonitor::runMonitorZone([] { return 7; }), 7);
        // The explicit int is needed because a lambda that only throws would return void. The zone
        // turns the exception into the result 1 and one report.
        QCOMPARE(MobileMonitor::runMonitorZone([]() -> int { throw std::runtime_error("Bad state: body"); }),
                 1);
        QCOMPARE(m_posts.size(), 1);
        QVERIFY(m_posts.first().contains("std::runtime_error: Bad state: body"));
    }

    // std::terminate is reported before the program ends (in a child copy of this test).
    void terminateIsReported() {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KDS_MONITOR_TERMINATE_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));
        // Either ending counts, a crash or a non-zero exit code, since how std::terminate ends a
        // process depends on the platform.
        QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
        const QByteArray out = child.readAllStandardOutput();
        QVERIFY2(out.contains("error:std::runtime_error: Bad state: lost the kitchen, currentRoute:/home"),
                 out.constData());
    }

    void postsToAnHttpsCollector() {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                       "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                       m_dir.filePath("c.key"), "-out", m_dir.filePath("c.pem")});
        QVERIFY(openssl.waitForFinished(60000) && openssl.exitCode() == 0);
        Collector collector;
        collector.certFile = m_dir.filePath("c.pem");
        collector.keyFile = m_dir.filePath("c.key");
        QVERIFY(collector.listen(QHostAddress::LocalHost));
        const QString url = QStringLiteral("https://127.0.0.1:%1/collect").arg(collector.serverPort());
        const QByteArray json = AegisManager::instance().reportJson(QStringLiteral("error:x"));
        // postJson returns only when it has a result, so it runs on another thread; the collector
        // needs this thread's event loop to accept and answer.
        QFuture<QString> sent = QtConcurrent::run([url, json, ca = m_dir.filePath("c.pem")] {
            return AegisManager::postJson(url, json, ca, 10000);
        });
        QTRY_VERIFY_WITH_TIMEOUT(sent.isFinished(), 15000);
        QCOMPARE(sent.result(), QString());
        QVERIFY(collector.request.startsWith("POST /collect "));
        QVERIFY(collector.request.endsWith(json));
        // A collector whose certificate is not trusted gets nothing.
        QFuture<QString> refused =
            QtConcurrent::run([url, json] { return AegisManager::postJson(url, json, QString(), 10000); });
        // Same server, but no CA file is given, so the self-signed certificate cannot be verified
        // and postJson must return an error text instead of an empty string.
        QTRY_VERIFY_WITH_TIMEOUT(refused.isFinished(), 15000);
        QVERIFY(!refused.result().isEmpty());
    }

private:
    QTemporaryDir m_dir;
    QByteArrayList m_posts;
};

int main(int argc, char **argv) {
    // Comes before anything asks for a standard path, so that the tests do not touch the user's
    // real files.
    QStandardPaths::setTestModeEnabled(true);
    MonitorApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("KDS_MONITOR_TERMINATE_CHILD")) {
        AegisManager::instance().init(QStringLiteral("kds-app"), QString(), kCollector);
        AegisManager::instance().setPostForTest([](const QString &, const QByteArray &json) {
            std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
            // Flushed at once, because std::terminate normally aborts and would lose whatever
            // stdout still buffers.
            std::fflush(stdout);
        });
        RouteNames::update(QStringLiteral("/home"), QStringLiteral("/login"));
        // The zone cannot catch this exception: it stops at the noexcept boundary, so only a
        // terminate handler can produce the report.
        return MobileMonitor::runMonitorZone([] {
            throwsInsideNoexcept();
            return 0;
        });
    }
    TestMobileMonitor test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_mobile_monitor.moc"
