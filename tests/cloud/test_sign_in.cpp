/*
 * Checks signing in, SMS codes, device binding and the country list from the client call down to
 * the bytes the simulated cloud receives. Each test starts from fresh preferences, no user, no
 * token, and empty fault, request and toast records, because the client keeps these in singletons
 * that would otherwise leak between tests. A typical test plants a fault or an old value, makes
 * the call, waits for its callback, and then compares the answer, the stored state and the last
 * request. Log entries must be flushed before a spy on them is read.
 */
#include "cloud_test_support.h"

#include "cloud/list_country_code_provider.h"
#include "cloud/login_request_provider.h"
#include "cloud/network_repository.h"
#include "device/device_info_util.h"
#include "device/local_repository.h"
#include "device/log_work.h"
#include "device/sp_keys.h"
#include "device/sqlite_util.h"
#include "device/user_login_service.h"

#include <QFile>
#include <QSignalSpy>

using User = std::optional<LoginResponseEntity>;

namespace {
const QString kPhone = QString::fromLatin1(CloudService::kPhone);
const QString kShop = QString::fromLatin1(CloudService::kShopId);
const QString kPassword = QString::fromLatin1(CloudService::kPassword);

// Boost.JSON objects iterate in insertion order, so the result is the order of the fields on the
// wire. Parsing throws if the body is not valid JSON.
QStringList bodyKeys(const QByteArray &body) {
    QStringList keys;
    const boost::json::value parsed = boost::json::parse(body.toStdString());
    for (const auto &kv : parsed.as_object())
        keys << QString::fromStdString(std::string(kv.key()));
    return keys;
}

// Replaces only the body; the status keeps the default of the fault type.
CloudService::Fault answer(const QByteArray &body) {
    CloudService::Fault f;
    f.body = body;
    return f;
}
} // namespace

class TestSignIn : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_sim.ready());
        // The sink is a pointer to the member, so setting it once is enough: later resets assign
        // to the same object.
        ToastUtils::setSink(&m_toasts);
    }

    void init() {
        // Held through a pointer so that each test can have a new store; values such as a saved
        // shop id or password do not survive into the next one.
        m_prefs = std::make_unique<TempPreferences>();
        m_sim.useForClient();
        m_sim.service().clearFaults();
        m_sim.service().clearReceived();
        TokenManager::instance().setAccessToken({});
        UserInfoManager::instance().setUser(std::nullopt);
        m_toasts = FakeToasts();
        // Writes out what the previous test left queued, so that a spy created later does not pick
        // up its entries.
        LogWork::instance().flush();
    }

    void passwordSignInStoresUserAndRemembersPassword() {
        QSignalSpy logged(&LogWork::instance(), &LogWork::entryWritten);
        LoginRequestProvider provider;
        QVERIFY(provider.state().has_value()); // a record with every field absent until someone tries
        // Before the first attempt the state is a record without a return code; after a refused
        // one it is no record at all. The refusal test relies on that difference.
        QVERIFY(!provider.state()->retCode);
        Awaited<User> user;
        provider.login(true, kPhone, QStringLiteral("1"), kPassword, kShop, user.sink());
        KDS_AWAIT(user);
        // On failure the message shows the centre toasts, which hold the reason the client gave.
        QVERIFY2(user.value->has_value(), qPrintable(m_toasts.centre.join(u'|')));
        const LoginResponseEntity &u = **user.value;
        QCOMPARE(u.retCode, QStringLiteral("00"));
        QCOMPARE(provider.state(), *user.value);
        // Checked on its own first, because two empty tokens would also compare equal in the next
        // line.
        QVERIFY(!TokenManager::instance().accessToken().isEmpty());
        QCOMPARE(TokenManager::instance().accessToken(), u.accessToken.value());
        QCOMPARE(UserInfoManager::instance().merchId(), QStringLiteral("20001"));

        SpUtil &sp = SpUtil::instance();
        QCOMPARE(sp.getString(SpKeys::shopId), kShop);
        QCOMPARE(sp.getString(SpKeys::shopName), QStringLiteral("演示餐厅"));
        QCOMPARE(sp.getString(SpKeys::shopPhone), kPhone);
        QCOMPARE(sp.getString(SpKeys::selectCountry), QStringLiteral("86"));
        QCOMPARE(sp.getString(SpKeys::shopPassword), kPassword);
        // The getter above returned the password in clear, so reading the raw file shows that the
        // stored form differs from it.
        QFile ini(sp.filePath());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(!ini.readAll().contains(kPassword.toUtf8()));

        // What went over the wire: a key request, then the encrypted fields in their order.
        const SimRequest login = m_sim.service().received().last();
        // The target is normalised before the comparison, since the received form need not equal
        // the path constant.
        QCOMPARE(CloudService::normalizedPath(login.target), QString(NetworkRepository::loginPath));
        QCOMPARE(bodyKeys(login.body), (QStringList{"encryptedCode", "platCode", "loginPwd", "loginName",
                                                    "loginType", "shopId", "countryDialCode"}));
        QVERIFY(!login.body.contains(kPassword.toUtf8()));

        // The screen keeps the user in the local database.
        QVERIFY(SqliteUtil::instance().initDatabase());
        // Needs the database opened by the line before; the user is then read back through the
        // login service.
        QVERIFY(LoginRequestProvider::keepSignedInUser(u));
        QCOMPARE(UserLoginService::instance().currentUser()->userId(), u.userId);

        // The duration of the sign-in call is logged; nothing of the credentials is.
        LogWork::instance().flush();
        QStringList lines;
        // The second argument of the signal carries the text of the entry.
        for (const auto &entry : logged)
            lines << entry.at(1).toString();
        const QString all = lines.join(u'\n');
        QVERIFY2(all.contains(QStringLiteral("ms, path: shop/userLogin/v1/login")), qPrintable(all));
        QVERIFY(!all.contains(kPassword));
        const auto body = boost::json::parse(login.body.toStdString()).as_object();
        // Looks for just the first 24 characters of the encrypted password, so a shortened copy in
        // the log would be found too.
        QVERIFY(!all.contains(QString::fromStdString(std::string(body.at("loginPwd").as_string())).left(24)));
    }

    void smsSignInForgetsPassword() {
        // Planted so that the final check proves a removal and not merely that nothing was saved.
        SpUtil::instance().putString(SpKeys::shopPassword, QStringLiteral("old"));
        Awaited<bool> sent;
        NetworkRepository::instance().sendSmsCode(QStringLiteral("86"), kPhone, sent.sink());
        KDS_AWAIT(sent);
        QVERIFY(*sent.value);
        // The simulator prints the code to its console instead of sending a message.
        QVERIFY(m_sim.console.last().contains(QLatin1String(CloudService::kSmsCode)));
        QCOMPARE(bodyKeys(m_sim.service().received().last().body),
                 (QStringList{"mobile", "busiType", "countryDialCode"}));

        Awaited<User> user;
        LoginRequestProvider provider;
        // Type "2" signs in with the SMS code in the password position, while "1" takes a
        // password.
        provider.login(true, kPhone, QStringLiteral("2"), QString::fromLatin1(CloudService::kSmsCode), kShop,
                       user.sink());
        KDS_AWAIT(user);
        QVERIFY2(user.value->has_value(), qPrintable(m_toasts.centre.join(u'|')));
        // Tests for the key itself, because a password saved as an empty text would still leave
        // the key behind.
        QVERIFY(!SpUtil::instance().containsKey(SpKeys::shopPassword));
    }

    void failedSmsRequestGivesFalse() {
        Awaited<bool> sent;
        // The service does not accept this number; the callback must still arrive, carrying false.
        NetworkRepository::instance().sendSmsCode(QStringLiteral("86"), QStringLiteral("13900000000"),
                                                  sent.sink());
        KDS_AWAIT(sent);
        QVERIFY(!*sent.value);
    }

    // An empty key answer with status 0 means no fault is planted. The last column shows how far
    // the attempt got: 1 when the login request was sent, 0 when it stopped at the key step.
    void refusedSignIn_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("keyAnswer");
        QTest::addColumn<int>("keyStatus");
        QTest::addColumn<QStringList>("toasts");
        QTest::addColumn<QStringList>("centre");
        QTest::addColumn<int>("loginCalls");
        QTest::newRow("wrong password") << "nope" << QByteArray() << 0 << QStringList{"账号或密码错误"}
                                        << QStringList{"账号或密码错误"} << 1;
        QTest::newRow("malformed key")
            << kPassword << QByteArray(R"({"retCode":"00","publicKey":"bm90IGEga2V5","randomNum":"1"})") << 0
            << QStringList{} << QStringList{"登录失败!加解密失败"} << 0;
        // This single failed attempt is expected to show the same toast twice, and the lists are
        // compared exactly.
        QTest::newRow("no key") << kPassword << QByteArray() << 500
                                << QStringList{"500 Internal server error ", "500 Internal server error "}
                                << QStringList{} << 0;
    }

    void refusedSignIn() {
        QFETCH(QString, password);
        QFETCH(QByteArray, keyAnswer);
        QFETCH(int, keyStatus);
        QFETCH(QStringList, toasts);
        QFETCH(QStringList, centre);
        QFETCH(int, loginCalls);
        CloudService::Fault keyFault;
        keyFault.status = keyStatus;
        if (!keyAnswer.isEmpty()) keyFault.body = keyAnswer;
        // The wrong-password row skips this, so its key request is answered normally and the
        // refusal comes from the login call.
        if (keyStatus || !keyAnswer.isEmpty())
            m_sim.service().setFault(QString(NetworkRepository::genKeyAndRandomPath), keyFault);

        LoginRequestProvider provider;
        QSignalSpy changed(&provider, &LoginRequestProvider::stateChanged);
        Awaited<User> user;
        provider.login(true, kPhone, QStringLiteral("1"), password, kShop, user.sink());
        KDS_AWAIT(user);
        QVERIFY(!user.value->has_value());
        QVERIFY(!provider.state().has_value());
        // The initial empty record is replaced by no value exactly once; a second notification
        // would fail here.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_toasts.toasts, toasts);
        QCOMPARE(m_toasts.centre, centre);
        QCOMPARE(m_sim.service().count(QString(NetworkRepository::loginPath)), loginCalls);
        // The token and preferences were cleared before the test, so anything found here would
        // have been left by the refused attempt.
        QVERIFY(TokenManager::instance().accessToken().isEmpty());
        QVERIFY(!SpUtil::instance().containsKey(SpKeys::shopId));
    }

    void answerWithoutTokenOrLists() {
        m_sim.service().setFault(QString(NetworkRepository::loginPath),
                                 answer(R"({"retCode":"00","shopId":"10001","shopName":"店"})"));
        Awaited<User> user;
        LoginRequestProvider provider;
        provider.login(false, kPhone, QStringLiteral("1"), kPassword, kShop, user.sink());
        KDS_AWAIT(user);
        QVERIFY(user.value->has_value());
        // Missing role ids become an empty list, whereas missing roles stay absent, so callers
        // must check the second before using it.
        QVERIFY((*user.value)->roleIds.isEmpty());
        QVERIFY(!(*user.value)->roles.has_value());
        QCOMPARE(TokenManager::instance().accessToken(), QString());
        QVERIFY(!SpUtil::instance().containsKey(SpKeys::shopPassword));

        // Later calls carry no token header.
        Awaited<bool> sent;
        NetworkRepository::instance().sendSmsCode(QStringLiteral("86"), kPhone, sent.sink());
        // The request has to be finished before the last received one is examined, or that would
        // still be the login.
        KDS_AWAIT(sent);
        QVERIFY(!m_sim.service().received().last().hasHeader("accessToken"));
    }

    void userRecordKeepsFieldOrder() {
        // The input order differs on purpose from the order in which the record writes its fields.
        const auto json =
            boost::json::parse(
                R"({"shopName":"s","id":3,"roles":[{"roleId":"1"}],"accessToken":"t","createdAt":5})")
                .as_object();
        const LoginResponseEntity user = LoginResponseEntity::fromJson(json);
        QStringList keys;
        for (const auto &kv : user.toJson())
            keys << QString::fromStdString(std::string(kv.key()));
        QCOMPARE(keys.first(), QStringLiteral("id"));
        // If roleIds were missing, indexOf would give -1 and roles would have to sit at 0, which
        // id already occupies. So this also proves that roleIds is written although the input
        // lacks it.
        QCOMPARE(keys.indexOf("roles"), keys.indexOf("roleIds") + 1);
        QVERIFY(!keys.contains("shopList")); // absent lists stay out
        // The input has no updatedAt, yet the key is written: absent single fields stay in the
        // output, unlike absent lists.
        QCOMPARE(keys.last(), QStringLiteral("updatedAt"));
        QCOMPARE(LoginResponseEntity::fromJson(user.toJson()), user);
    }

    // An empty body leaves the simulator's own answer in place, which assigns KDS0001. Success
    // without detail overwrites the saved id with an empty text, while a refusal leaves it alone.
    void binding_data() {
        QTest::addColumn<QByteArray>("answerBody");
        QTest::addColumn<bool>("bound");
        QTest::addColumn<QString>("cashierId");
        QTest::newRow("with detail") << QByteArray() << true << "KDS0001";
        QTest::newRow("without detail") << QByteArray(R"({"retCode":"00","retMsg":"ok"})") << true << "";
        QTest::newRow("refused") << QByteArray(R"({"retCode":"EBO201","retMsg":"no"})") << false
                                 << "unchanged";
    }

    void binding() {
        QFETCH(QByteArray, answerBody);
        QFETCH(bool, bound);
        QFETCH(QString, cashierId);
        signIn();
        // A recognisable earlier value lets the refused row show that nothing was written.
        LocalRepository::instance().saveCashierId(QStringLiteral("unchanged"));
        if (!answerBody.isEmpty())
            m_sim.service().setFault(QString(NetworkRepository::addDevicePath), answer(answerBody));
        QSignalSpy logged(&LogWork::instance(), &LogWork::entryWritten);

        Awaited<bool> result;
        LoginRequestProvider::instance().addDevice(result.sink());
        KDS_AWAIT(result);
        QCOMPARE(*result.value, bound);
        QCOMPARE(LocalRepository::instance().getCashierId(), cashierId);
        QCOMPARE(bodyKeys(m_sim.service().received().last().body), (QStringList{"deviceSn", "deviceType"}));
        const QString deviceSn = DeviceInfoUtil::instance().deviceId();
        QVERIFY(deviceSn.startsWith(QStringLiteral("Windows_")));
        QVERIFY(
            m_sim.service().received().last().body.contains(("\"deviceSn\":\"" + deviceSn + "\"").toUtf8()));
        LogWork::instance().flush();
        bool line = false;
        // The flag collects over all entries, since other lines may be logged as well. For the row
        // without detail the id is empty, so nothing stands between the colon and the line break.
        for (const auto &entry : logged)
            line |= entry.at(1).toString().contains(
                QStringLiteral("addDevices添加设备成功：deviceId(cashierId):%1 \n deviceSn:%2")
                    .arg(cashierId, deviceSn));
        // The success line must appear exactly when the binding succeeded, so a refusal that
        // logged it would fail.
        QCOMPARE(line, bound);
    }

    void countries() {
        ListCountryCodeProvider provider;
        provider.listAvailableCountries();
        // This call takes no callback, so the state itself is polled until the three countries
        // arrive.
        QTRY_COMPARE(provider.state().size(), 3);
        QCOMPARE(provider.state().at(1).countryDialCode, QStringLiteral("852"));
        m_sim.service().setFault(QString(NetworkRepository::listAvailableCountriesPath),
                                 CloudService::Fault::withStatus(404));
        provider.listAvailableCountries();
        // A failed reload clears the list instead of keeping the three earlier entries.
        QTRY_VERIFY(provider.state().isEmpty());
    }

private:
    // Goes straight to the repository, so no provider state changes before the binding call.
    void signIn() {
        Awaited<User> user;
        NetworkRepository::instance().login(false, kPhone, QStringLiteral("1"), kPassword, kShop, kPassword,
                                            user.sink());
        KDS_AWAIT(user);
        QVERIFY(user.value->has_value());
    }

    std::unique_ptr<TempPreferences> m_prefs;
    SimCloud m_sim;
    FakeToasts m_toasts;
};

QTEST_MAIN(TestSignIn)
#include "test_sign_in.moc"
