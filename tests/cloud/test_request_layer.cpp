/*
 * Sends calls through DioManager to a simulated cloud service and checks what comes back: the
 * headers and body on the wire, the code and message of each kind of failure, the toasts, the log
 * lines and the loading indicator. A test usually sets a fault or a connection mode on the
 * simulator, starts a call, waits until its Awaited has a value and then compares. The client, the
 * token and the simulator are shared by all tests, so init() puts them back to a known state
 * before each one.
 */
#include "cloud_test_support.h"

#include "cloud/app_identity.h"
#include "cloud/cloud_records.h"
#include "cloud/network_repository.h"
#include "device/log_work.h"

#include <QSignalSpy>
#include <QTcpServer>

namespace bj = boost::json;
using Result = CallResult<ListAvailableCountriesEntity>;

namespace {
// Faults are set for a path, so a test has to call the same path it prepared. Using one constant
// for both keeps them equal.
const QString kCountries{NetworkRepository::listAvailableCountriesPath};

// The result is delivered later into `out`, so the caller waits on it with KDS_AWAIT. The loading
// flag is left at its default, under which the indicator is shown.
void call(const QString &path, Awaited<Result> &out, bool toast = true, const bj::object &params = {}) {
    DioManager::instance().requestNet<ListAvailableCountriesEntity>(path, params, toast, out.sink());
}
} // namespace

class TestRequestLayer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_sim.ready());
        ToastUtils::setSink(&m_toasts);
        RequestLoading::setSink(&m_loading);
        AppIdentitySource::setOverride(
            [] { return AppIdentity{"1.2.3", "45", "com.example.kds", "Windows 10 Pro", "1", "2"}; });
        // Most calls here carry no token, as init() clears it, and they still have to succeed.
        m_sim.service().setRequireToken(false);
    }

    void init() {
        // Done again for each test because some set short time limits or point the client at
        // another address.
        m_sim.useForClient();
        m_sim.service().clearFaults();
        m_sim.service().clearReceived();
        // The mode goes back to normal before the open connections are dropped, so the next call
        // opens a new connection under the normal mode and does not reuse one from the previous
        // test.
        m_sim.server().setConnectionMode(CloudServer::ConnectionMode::normal);
        m_sim.server().dropConnections();
        TokenManager::instance().setAccessToken({});
        // The sinks were given the addresses of these objects, so they are cleared by assignment
        // and stay registered.
        m_toasts = FakeToasts();
        m_loading = FakeLoading();
    }

    void successCarriesHeadersAndBody() {
        Awaited<Result> r;
        call(kCountries, r);
        KDS_AWAIT(r);
        // The message may be built even when the check passes, and error() belongs to a failed
        // result, so it is read only behind isError().
        QVERIFY2(
            !r.value->isError(),
            qPrintable(r.value->isError() ? r.value->error().code + r.value->error().message : QString()));
        QCOMPARE(r.value->value()->countryVoList->first().countryDialCode, QStringLiteral("86"));
        // Shown once and dismissed once: a call must not leave the indicator on the screen.
        QCOMPARE(m_loading.shown, 1);
        QCOMPARE(m_loading.dismissed, 1);

        const SimRequest sent = m_sim.service().received().last();
        QCOMPARE(sent.target, QByteArray("/shop/basedataManage/v1/listAvailableCountries"));
        // A call without parameters still sends an empty JSON object, not an empty body.
        QCOMPARE(sent.body, QByteArray("{}"));
        QCOMPARE(sent.header("content-type"), QByteArray("application/json"));
        QCOMPARE(sent.header("appVersion"), QByteArray("1.2.3.45"));
        QCOMPARE(sent.header("appOs"), QByteArray("windows"));
        QCOMPARE(sent.header("appOsVersion"), QByteArray("windows_Windows 10 Pro"));
        QCOMPARE(sent.header("platform"), QByteArray("KDS"));
        QCOMPARE(sent.header("packageName"), QByteArray("com.example.kds"));
        QCOMPARE(sent.header("channel"), QByteArray("1"));
        QCOMPARE(sent.header("appType"), QByteArray("2"));
        // Both headers depend on a token. Without one they are left out, not sent empty.
        QVERIFY(!sent.hasHeader("accessToken"));
        QVERIFY(!sent.hasHeader("Accept-Timezone"));
    }

    void tokenAddsTokenHeaders() {
        TokenManager::instance().setAccessToken(QStringLiteral("tok-1"));
        Awaited<Result> r;
        call(kCountries, r);
        KDS_AWAIT(r);
        const SimRequest sent = m_sim.service().received().last();
        QCOMPARE(sent.header("accessToken"), QByteArray("tok-1"));
        // The header is present with an empty value. hasHeader() is what tells this case from the
        // one without a token, where the header is missing.
        QVERIFY(sent.hasHeader("Accept-Timezone"));
        QCOMPARE(sent.header("Accept-Timezone"), QByteArray());
    }

    void leadingSlashCollapsesAndLoadingFollowsFlag() {
        Awaited<Result> r;
        // The last argument turns the loading indicator off, which the count of 0 below confirms.
        DioManager::instance().requestNet<ListAvailableCountriesEntity>(NetworkRepository::queryJDTakeOutPath,
                                                                        {}, true, r.sink(), false);
        KDS_AWAIT(r);
        QVERIFY2(
            !r.value->isError(),
            qPrintable(r.value->isError() ? r.value->error().code + r.value->error().message : QString()));
        QCOMPARE(m_sim.service().received().last().target, QByteArray("/shop/shopManage/v1/queryJDTakeOut"));
        QCOMPARE(m_loading.shown, 0);
        // The base address ends with a slash, so a path that starts with one would give two in a
        // row. Both spellings must lead to the same address.
        QCOMPARE(DioManager::requestUrl(QStringLiteral("https://h/"), QStringLiteral("/a/b")),
                 DioManager::requestUrl(QStringLiteral("https://h/"), QStringLiteral("a/b")));
    }

    // The code is the kind of failure, a colon and the HTTP status, or "null" where none is
    // reported: a 404 gives "badResponse:404", a refused connection "connectionError:null". The
    // endless answer carries 200 because its status had arrived before the size limit ended it.
    void transportFailures_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("no handshake") << "noHandshake" << kCountries << "connectionTimeout:null"
                                      << "net_disconnected_check";
        QTest::newRow("no answer, config not re-sent")
            << "silent" << QString(NetworkRepository::listKdsAllConfigPath) << "receiveTimeout:null"
            << "request_timeout";
        QTest::newRow("status 404") << "status:404" << kCountries << "badResponse:404"
                                    << "404 资源不存在";
        // Statuses 404 and 502 have texts of their own, the latter ending in a space, while 503
        // shows the phrase sent by the service.
        QTest::newRow("status 503") << "status:503" << kCountries << "badResponse:503"
                                    << "Service Unavailable";
        QTest::newRow("status 502") << "status:502" << kCountries << "badResponse:502"
                                    << "502 Bad gateway ";
        QTest::newRow("refused") << "closedPort" << kCountries << "connectionError:null"
                                 << "net_error";
        QTest::newRow("untrusted CA") << "rogue" << kCountries << "badCertificate:null"
                                      << "certificate_error";
        // Announces 2 GiB and streams: cut off at the size cap, not kept growing in memory.
        QTest::newRow("endless answer") << "huge" << kCountries << "responseTooLarge:200"
                                        << "response_too_large";
        // One byte every 100 ms never lets the receive limit expire; the call's deadline ends it.
        QTest::newRow("dripping answer") << "drip" << kCountries << "receiveTimeout:null"
                                         << "request_timeout";
    }

    void transportFailures() {
        QFETCH(QString, setup);
        QFETCH(QString, path);
        QFETCH(QString, code);
        QFETCH(QString, message);
        // Short limits in milliseconds keep the failing cases quick. The dripping answer sends a
        // byte every 100 ms, well within the 400, so the 1500 for the whole call is what stops it.
        m_sim.useForClient(HttpTimeouts{400, 400, 400, 1500});
        CloudService::Fault fault;
        fault.endless = setup == QLatin1String("huge");
        fault.dripMs = setup == QLatin1String("drip") ? 100 : 0;
        if (setup == QLatin1String("noHandshake"))
            m_sim.server().setConnectionMode(CloudServer::ConnectionMode::noHandshake);
        if (setup == QLatin1String("rogue"))
            m_sim.server().setConnectionMode(CloudServer::ConnectionMode::rogueCertificate);
        if (setup == QLatin1String("silent")) fault.silent = true;
        // "status:" has seven characters, so mid(7) of "status:404" leaves "404".
        if (setup.startsWith(QLatin1String("status:"))) fault.status = setup.mid(7).toInt();
        m_sim.service().setFault(path, fault);
        QTcpServer closed;
        if (setup == QLatin1String("closedPort")) {
            // Port 0 lets the system choose a free port. Closing the socket again leaves a number
            // that nothing listens on, and connecting to it is refused. The address is set after
            // useForClient() above, which would otherwise replace it.
            closed.listen(QHostAddress::LocalHost, 0);
            const quint16 port = closed.serverPort();
            closed.close();
            DioManager::instance().setBaseUrl(QStringLiteral("https://127.0.0.1:%1/").arg(port));
        }
        const int sentBefore = DioManager::instance().sentCount();
        // The spy has to exist before the call, or log lines written during it would be missed.
        QSignalSpy logged(&LogWork::instance(), &LogWork::entryWritten);

        Awaited<Result> r;
        call(path, r);
        KDS_AWAIT(r);
        QVERIFY(r.value->isError());
        QCOMPARE(r.value->error().code, code);
        QCOMPARE(r.value->error().message, message);
        QCOMPARE(m_toasts.toasts, QStringList{message});
        // Compared with each other, not with 1: whatever was shown has to be dismissed, however
        // the call failed.
        QCOMPARE(m_loading.dismissed, m_loading.shown);
        // Sent once: no retry for any path of the catalogue, and never again without the check. A
        // retry would come before the answer, so the count is final now.
        QCOMPARE(DioManager::instance().sentCount() - sentBefore, 1);
        // The request is counted at the service for the rows where it arrives whole and is
        // answered with a status or not at all.
        if (setup == QLatin1String("silent") || setup.startsWith(QLatin1String("status")))
            QCOMPARE(m_sim.service().count(path), 1);
        // Log lines still waiting are written out first, so that the spy has them before it is
        // read.
        LogWork::instance().flush();
        bool certLine = false;
        bool failureLine = false;
        for (const auto &entry : logged) {
            const QString line = entry.at(1).toString();
            certLine |= line.contains(QStringLiteral("badCertificate 证书异常"));
            // The code is cut at the colon, "badResponse:404" to "badResponse". Path and reason
            // have to stand in the same line to count.
            failureLine |= line.contains(QStringLiteral("cloud request failed: path ") + path) &&
                           line.contains(code.section(u':', 0, 0));
        }
        // The certificate line must appear for the untrusted CA and for no other failure.
        QCOMPARE(certLine, setup == QLatin1String("rogue"));
        QVERIFY2(failureLine, "every failed call leaves a line with its path and reason");
    }

    // A redirect is a failed call: the access token never reaches the new location.
    void redirectIsABadResponse() {
        TokenManager::instance().setAccessToken(QStringLiteral("tok-redirect"));
        CloudService::Fault moved;
        // The new location lies on the same simulator, so a client that followed it would show up
        // in the list of received requests.
        moved.redirectTo = (m_sim.baseUrl() + QStringLiteral("moved/elsewhere")).toUtf8();
        m_sim.service().setFault(kCountries, moved);
        Awaited<Result> r;
        call(kCountries, r);
        KDS_AWAIT(r);
        QVERIFY(r.value->isError());
        QCOMPARE(r.value->error().code, QStringLiteral("badResponse:302"));
        // There is no text for 302, so the phrase from the answer is used.
        QCOMPARE(r.value->error().message, QStringLiteral("Found"));
        QCOMPARE(m_toasts.toasts, QStringList{"Found"});
        // A followed redirect would have reached the service before the call ended.
        QCOMPARE(m_sim.service().received().size(), 1);
        QCOMPARE(m_sim.service().received().first().target,
                 QByteArray("/shop/basedataManage/v1/listAvailableCountries"));
        QCOMPARE(m_sim.service().count(QStringLiteral("moved/elsewhere")), 0);
    }

    void sendTimeoutWhenPeerStopsReading() {
        m_sim.useForClient(HttpTimeouts{2000, 400, 400});
        m_sim.server().setConnectionMode(CloudServer::ConnectionMode::noRead);
        // Larger than what the loopback socket buffers can take.
        const bj::object params{{"blob", std::string(48 * 1024 * 1024, 'x')}};
        Awaited<Result> r;
        call(kCountries, r, false, params);
        KDS_AWAIT(r);
        QVERIFY(r.value->isError());
        // The peer accepts the connection but does not read, so the client's buffers fill up and
        // the failure is one of sending, not of connecting or receiving. The user message is the
        // same as for a failed handshake.
        QCOMPARE(r.value->error().code, QStringLiteral("sendTimeout:null"));
        QCOMPARE(r.value->error().message, QStringLiteral("net_disconnected_check"));
        // The call was made with toasts off, so the error reaches the caller alone.
        QVERIFY(m_toasts.toasts.isEmpty());
    }

    void cancelEndsCallsInFlight() {
        CloudService::Fault silent;
        silent.silent = true;
        m_sim.service().setFault(kCountries, silent);
        Awaited<Result> a, b;
        call(kCountries, a);
        call(kCountries, b);
        // Both requests must have arrived before they are cancelled. Otherwise the test would
        // cover calls that had not yet been sent.
        QTRY_COMPARE(m_sim.service().count(kCountries), 2);
        DioManager::instance().cancelRequests();
        KDS_AWAIT(a);
        KDS_AWAIT(b);
        QCOMPARE(a.value->error().code, QStringLiteral("cancel:null"));
        QCOMPARE(b.value->error().message, QStringLiteral("request_cancel"));

        // The token stays cancelled for ordinary calls until renewed; a sign-in call renews it.
        Awaited<Result> c;
        // The service is still set to stay silent here. The call ends as cancelled and not with a
        // receive timeout, so it was stopped by the cancelled state.
        call(kCountries, c);
        KDS_AWAIT(c);
        QCOMPARE(c.value->error().code, QStringLiteral("cancel:null"));
        // The faults go first, so that the last call can show a real answer. The key call renews
        // the state, and the ordinary call after it gets through again.
        m_sim.service().clearFaults();
        Awaited<CallResult<KeyAndRandom>> key;
        DioManager::instance().requestNet<KeyAndRandom>(NetworkRepository::genKeyAndRandomPath, {}, true,
                                                        key.sink());
        KDS_AWAIT(key);
        QVERIFY(!key.value->isError());
        Awaited<Result> d;
        call(kCountries, d);
        KDS_AWAIT(d);
        QVERIFY2(
            !d.value->isError(),
            qPrintable(d.value->isError() ? d.value->error().code + d.value->error().message : QString()));
    }

    // Each row gives the code and message the caller gets and, separately, the toasts the user
    // sees, since the two differ. EBO004 gives an error without a toast. For 10000 the toast shows
    // the service's text while the error carries "net_disconnected".
    void resultCodes_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("wrongKind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("toasts");
        // A parse failure toasts the failure text as received; the entity puts "解析出错:" before it.
        QTest::newRow("wrong kind") << QByteArray() << true << "10001"
                                    << "解析出错:retMsg: expected text"
                                    << QStringList{"retMsg: expected text"};
        // One wrong field deep in the answer makes the whole call fail, even though retCode says
        // "00".
        QTest::newRow("nested wrong kind")
            << QByteArray(R"({"retCode":"00","countryVoList":[{"phoneNumLength":"11"}]})") << false << "10001"
            << "解析出错:phoneNumLength: expected whole number"
            << QStringList{"phoneNumLength: expected whole number"};
        QTest::newRow("not json") << QByteArray("<html>") << false << "10001"
                                  << "解析出错:syntax error" << QStringList{"syntax error"};
        // An answer without retCode gets "--" as its code, while its retMsg is still used.
        QTest::newRow("no retCode") << QByteArray(R"({"retMsg":"x"})") << false << "--"
                                    << "x" << QStringList{"x"};
        QTest::newRow("filtered") << QByteArray(R"({"retCode":"EBO004","retMsg":"门店已打烊"})") << false
                                  << "EBO004"
                                  << "门店已打烊" << QStringList{};
        QTest::newRow("other") << QByteArray(R"({"retCode":"E9","retMsg":"失败"})") << false << "E9"
                               << "失败" << QStringList{"失败"};
        QTest::newRow("net code") << QByteArray(R"({"retCode":"10000","retMsg":"断网"})") << false << "10000"
                                  << "net_disconnected" << QStringList{"断网"};
    }

    void resultCodes() {
        QFETCH(QByteArray, body);
        QFETCH(bool, wrongKind);
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(QStringList, toasts);
        CloudService::Fault fault;
        fault.wrongKind = wrongKind;
        // An empty body column means that the service builds its own answer. In that row wrongKind
        // makes its retMsg something other than text.
        if (!body.isEmpty()) fault.body = body;
        m_sim.service().setFault(kCountries, fault);
        Awaited<Result> r;
        call(kCountries, r);
        KDS_AWAIT(r);
        QVERIFY(r.value->isError());
        QCOMPARE(r.value->error().code, code);
        QCOMPARE(r.value->error().message, message);
        QCOMPARE(m_toasts.toasts, toasts);
    }

    void rejectedTokenCancelsCallsInFlight_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        // The service sends the same retMsg in both rows, and the code decides what is put before
        // it: JWT_TO turns "过期" into "登录过期:过期".
        QTest::newRow("expired") << "JWT_TO"
                                 << "登录过期:过期";
        QTest::newRow("kicked out") << "JWT_KO"
                                    << "账号被踢出:过期";
    }

    void rejectedTokenCancelsCallsInFlight() {
        QFETCH(QString, code);
        QFETCH(QString, message);
        CloudService::Fault silent;
        silent.silent = true;
        // One path stays silent to keep a call in flight, while the other returns the rejection.
        // Two paths are needed because a fault applies to all calls of its path.
        m_sim.service().setFault(kCountries, silent);
        CloudService::Fault rejected;
        rejected.body = QStringLiteral(R"({"retCode":"%1","retMsg":"过期"})").arg(code).toUtf8();
        m_sim.service().setFault(NetworkRepository::listStallPath, rejected);

        Awaited<Result> pending, rejectedCall;
        call(kCountries, pending);
        // The first call has to be with the service before the second is made, or there would be
        // nothing in flight to cancel.
        QTRY_COMPARE(m_sim.service().count(kCountries), 1);
        call(NetworkRepository::listStallPath, rejectedCall);
        KDS_AWAIT(rejectedCall);
        KDS_AWAIT(pending);
        // The rejected call keeps the code from the service. The call that was waiting ends as
        // cancelled, although nothing was wrong with it.
        QCOMPARE(rejectedCall.value->error().code, code);
        QCOMPARE(rejectedCall.value->error().message, message);
        QCOMPARE(pending.value->error().code, QStringLiteral("cancel:null"));

        // A fresh token is in place: the next call goes through.
        m_sim.service().clearFaults();
        Awaited<Result> next;
        call(kCountries, next);
        KDS_AWAIT(next);
        QVERIFY2(!next.value->isError(),
                 qPrintable(next.value->isError() ? next.value->error().code + next.value->error().message
                                                  : QString()));
    }

    // Turns exceptions into error texts directly, without a request. statusMessage stays "Bad
    // Request" while the status changes, so the texts for 401, 403 and 500 show that the fixed
    // wording goes before the phrase received. Status 418 has no fixed text, and with the phrase
    // cleared as well the result is "--".
    void errorEntityTexts() {
        DioException e{DioExceptionType::badResponse, 400, QStringLiteral("Bad Request"), {}};
        QCOMPARE(ErrorEntity::createDioErrorEntity(e, false).message, QStringLiteral("400 Bad request "));
        e.statusCode = 401;
        QCOMPARE(ErrorEntity::createDioErrorEntity(e, false).message, QStringLiteral("401 Unauthorized "));
        e.statusCode = 403;
        QCOMPARE(ErrorEntity::createDioErrorEntity(e, false).message, QStringLiteral("403 Forbidden "));
        e.statusCode = 500;
        QCOMPARE(ErrorEntity::createDioErrorEntity(e, false).message,
                 QStringLiteral("500 Internal server error "));
        e.statusCode = 418;
        e.statusMessage.clear();
        QCOMPARE(ErrorEntity::createDioErrorEntity(e, false).message, QStringLiteral("--"));
        // toString() gives an empty text for the certificate message, and the message itself for
        // the other one tried here.
        QCOMPARE((ErrorEntity{QStringLiteral("x"), QStringLiteral("证书异常")}.toString()), QString());
        QCOMPARE((ErrorEntity{QStringLiteral("x"), QStringLiteral("失败")}.toString()),
                 QStringLiteral("失败"));
        // The second argument was false in all the calls above, so none of them may have shown a
        // toast.
        QVERIFY(m_toasts.toasts.isEmpty());
    }

private:
    TempPreferences m_prefs;
    SimCloud m_sim;
    FakeToasts m_toasts;
    FakeLoading m_loading;
};

QTEST_MAIN(TestRequestLayer)
#include "test_request_layer.moc"
