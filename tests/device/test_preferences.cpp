/*
 * Tests the preference store and what is built on it: password encryption with a per-user key
 * file, the typed accessors of LocalRepository, and the choice of base URL after a build change. A
 * value passes from LocalRepository or BaseUrlManager to SpUtil, which sends the password through
 * SecretBox and its protector before it reaches the INI file. These are singletons, so init()
 * points each test at a new temporary folder with nothing loaded. A new run of the program is
 * imitated by unload() followed by init(), or by installing a new protector on the same key file.
 * Log checks flush LogWork first and then read the file named after the fixed clock's date.
 */
#include "device/aes_gcm_protector.h"
#include "device/base_url_manager.h"
#include "device/file_utils.h"
#include "device/local_repository.h"
#include "device/log_work.h"
#include "device/secret_box.h"
#include "device/sp_keys.h"
#include "device/sp_util.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

namespace {

// Gives empty bytes for a file that cannot be opened, so a caller cannot tell a missing file from
// an empty one.
QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    // A failure here leaves only this helper: the test is marked failed, but its remaining lines
    // still run.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

class TestPreferences : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Fixes the date in the log's file name, so that tests can open 2024-05-01normal.log by
        // name whatever the day.
        LogWork::instance().setClock([] { return QDateTime(QDate(2024, 5, 1), QTime(9, 0, 0)); });
    }

    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_prefs = m_dir->filePath(QStringLiteral("config/preferences.ini"));
        m_key = m_dir->filePath(QStringLiteral("config/secret.key"));
        // Values loaded by the previous test must go before the path changes, or they would still
        // be served. The store stays unloaded, and tests that need it loaded call init()
        // themselves.
        SpUtil::instance().unload();
        SpUtil::instance().setFilePathOverride(m_prefs);
        // The config folder does not exist yet, so the first encryption has to create both the
        // folder and the key.
        SecretBox::instance().setProtector(std::make_unique<AesGcmProtector>(m_key));
        FileUtils::instance().setSupportDirOverride(m_dir->filePath(QStringLiteral("support")));
    }

    void valuesPersistAcrossRuns() {
        SpUtil &sp = SpUtil::instance();
        // Before loading, reads give defaults.
        QCOMPARE(sp.getString(QStringLiteral("k"), QStringLiteral("def")), QStringLiteral("def"));
        QCOMPARE(sp.getBool(QStringLiteral("b")), false);
        QCOMPARE(sp.getInt(QStringLiteral("i"), -1), -1);
        QVERIFY(!sp.containsKey(QStringLiteral("k")));

        // No init() has run, yet the write must succeed. The text holds characters with a meaning
        // in INI files, which have to survive escaping and reading back.
        QVERIFY(sp.putString(QStringLiteral("k"), QStringLiteral("值 with = and ; and \"quotes\"")));
        QVERIFY(sp.putBool(QStringLiteral("b"), true));
        // Too large for 32 bits, so a narrowing anywhere on the way to the file or back would
        // change it.
        QVERIFY(sp.putInt(QStringLiteral("i"), 1234567890123));
        QVERIFY(sp.putString(QStringLiteral("gone"), QStringLiteral("x")));
        QVERIFY(sp.remove(QStringLiteral("gone")));

        sp.unload(); // a new run reads the file again
        QVERIFY(sp.init());
        QCOMPARE(sp.getString(QStringLiteral("k")), QStringLiteral("值 with = and ; and \"quotes\""));
        QCOMPARE(sp.getBool(QStringLiteral("b")), true);
        QCOMPARE(sp.getInt(QStringLiteral("i"), -1), 1234567890123);
        QVERIFY(!sp.containsKey(QStringLiteral("gone")));
        QCOMPARE(sp.getString(QStringLiteral("gone")), QString());
    }

    void brokenStoreRunsOnDefaults_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("garbage bytes") << "garbage";
        QTest::newRow("path is a folder (unreadable)") << "folder";
        QTest::newRow("folder is a file (unwritable)") << "notdir";
    }
    void brokenStoreRunsOnDefaults() {
        QFETCH(QString, kind);
        QByteArray garbage;
        // 37 is odd, so the first 256 steps give every byte value once (0, 37, 74, ..., and 3 at i
        // = 7). The pattern then repeats, eight times in all.
        for (int i = 0; i < 2048; ++i)
            garbage.append(char((i * 37) % 256));
        QDir().mkpath(QFileInfo(m_prefs).absolutePath());
        QString path = m_prefs;
        if (kind == QLatin1String("garbage")) writeAll(path, garbage);
        // Puts a folder where the file should be, so opening it fails whatever rights the user
        // has.
        if (kind == QLatin1String("folder")) QVERIFY(QDir().mkpath(path));
        if (kind == QLatin1String("notdir")) {
            // Makes a plain file and then uses it as a parent folder, so the store's path can be
            // neither read nor created.
            writeAll(m_prefs, "x");
            path = m_prefs + QStringLiteral("/preferences.ini");
            SpUtil::instance().setFilePathOverride(path);
        }

        SpUtil &sp = SpUtil::instance();
        // The result is not checked. What counts is that reads fall back to defaults and writes
        // report failure.
        sp.init();
        QCOMPARE(sp.getString(SpKeys::shopId, QStringLiteral("d")), QStringLiteral("d"));
        QCOMPARE(sp.getBool(SpKeys::win7VoicePlaySwitch), false);
        QCOMPARE(sp.getInt(SpKeys::lastBuild, -1), -1);
        // A store that could not be loaded refuses writes; accepting one would replace content
        // that was never understood.
        QVERIFY(!sp.putString(SpKeys::shopId, QStringLiteral("1")));
        QVERIFY(!sp.putBool(SpKeys::win7VoicePlaySwitch, true));
        QVERIFY(!sp.remove(SpKeys::shopId));
        QCOMPARE(LocalRepository::instance().getShopId(), QString());
        if (kind == QLatin1String("garbage")) QCOMPARE(readAll(path), garbage); // left as it was
    }

    void passwordIsStoredEncrypted() {
        const QString password = QStringLiteral("s3cret-密码");
        QVERIFY(SpUtil::instance().putString(SpKeys::shopPassword, password));
        const QString readBack = SpUtil::instance().getString(SpKeys::shopPassword);

        QCOMPARE(readBack, password);
        const QByteArray file = readAll(m_prefs);
        // Looks only for the ASCII part, since an INI file may escape the other characters and a
        // search for the whole password could then miss it.
        QVERIFY(!file.contains("s3cret"));
        QVERIFY(file.contains("enc1:"));
        LogWork::instance().flush();
        QVERIFY(!FileUtils::instance()
                     .readString(QStringLiteral("2024-05-01normal.log"))
                     .contains(QStringLiteral("s3cret")));

        // The per-user key: 32 random bytes readable by the owner only.
        QFileInfo key(m_key);
        QCOMPARE(key.size(), 32);
        QVERIFY(key.permissions() & QFile::ReadOwner);
        QCOMPARE(int(key.permissions() &
                     (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)),
                 0);

        // A new run with the same key file still reads it.
        SpUtil::instance().unload();
        // A new protector holds no key in memory, so the password can only come back if the key is
        // loaded from the file.
        SecretBox::instance().setProtector(std::make_unique<AesGcmProtector>(m_key));
        // While the store is unloaded even a saved password reads as empty; it returns after
        // init().
        QCOMPARE(SpUtil::instance().getString(SpKeys::shopPassword), QString());
        QVERIFY(SpUtil::instance().init());
        QCOMPARE(SpUtil::instance().getString(SpKeys::shopPassword), password);
    }

    // Debug builds trace every read and write; the password's value never appears in those traces.
    void tracesMaskThePassword_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("traced");
        QTest::newRow("password") << QString(SpKeys::shopPassword) << "s3cret-密码"
                                  << "******";
        // An empty password is masked as well, so a trace does not reveal that none is set.
        QTest::newRow("empty password") << QString(SpKeys::shopPassword) << ""
                                        << "******";
        QTest::newRow("shop id") << QString(SpKeys::shopId) << "10001"
                                 << "10001";
        QTest::newRow("phone") << QString(SpKeys::shopPhone) << "13800000000"
                               << "13800000000";
    }
    void tracesMaskThePassword() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, traced);
        QCOMPARE(SpUtil::traceValue(key, value), traced);
    }

    void undecryptablePasswordReadsEmpty_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("otherKey");
        // A value without the enc1: prefix is not passed through as a password: text typed into
        // the file by hand reads as empty.
        QTest::newRow("plain text") << "hunter2" << false;
        QTest::newRow("damaged base64") << "enc1:@@@" << false;
        // Valid base64, but four characters give only three bytes, too few for a sealed value.
        QTest::newRow("too short") << "enc1:AAAA" << false;
        QTest::newRow("another user's key") << QString() << true;
    }
    void undecryptablePasswordReadsEmpty() {
        QFETCH(QString, stored);
        QFETCH(bool, otherKey);
        SpUtil &sp = SpUtil::instance();
        QVERIFY(sp.init());
        if (otherKey) {
            QVERIFY(sp.putString(SpKeys::shopPassword, QStringLiteral("hunter2")));
            SecretBox::instance().setProtector(
                std::make_unique<AesGcmProtector>(m_dir->filePath(QStringLiteral("other.key"))));
            // Encrypting creates other.key. Without it the read below would fail for want of a
            // key, not because the key is the wrong one.
            SecretBox::instance().encrypt(QStringLiteral("makes the other key"));
        } else {
            // Written behind the wrapper's back, as a damaged or hand-edited file would hold it.
            QSettings(m_prefs, QSettings::IniFormat).setValue(SpKeys::shopPassword, stored);
            // The temporary QSettings has written the file by now, but SpUtil still holds what it
            // loaded before, so it must load again to see the change.
            sp.unload();
            QVERIFY(sp.init());
        }
        QCOMPARE(sp.getString(SpKeys::shopPassword), QString());
        LogWork::instance().flush();
        const QString log = FileUtils::instance().readString(QStringLiteral("2024-05-01normal.log"));
        // The failure must leave a trace in the log, but without the stored text, which in the
        // plain text row is the password itself.
        QVERIFY2(log.contains(QStringLiteral("does not decrypt")), qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral("hunter2")));
    }

    void secretBoxRoundTrips() {
        SecretBox &box = SecretBox::instance();
        // Has to come before the first encrypt(), which would create the key and make the next
        // check meaningless.
        QVERIFY(!box.decrypt(QStringLiteral("enc1:") + QString(QByteArray(40, 'A'))).has_value());
        QVERIFY(!QFile::exists(m_key)); // reading never makes a key
        for (const QString &plain :
             {QString(), QStringLiteral("token-ü-令牌"), QString(5000, QLatin1Char('x'))}) {
            const auto a = box.encrypt(plain);
            const auto b = box.encrypt(plain);
            QVERIFY(a && b);
            QVERIFY(*a != *b); // a fresh nonce every time
            // The fallback differs from each plain text, so a failed decryption cannot pass for
            // the empty string, which is one of the cases.
            QCOMPARE(box.decrypt(*a).value_or(QStringLiteral("<none>")), plain);
        }
        // A flipped bit anywhere fails the tag check.
        QString sealed = *box.encrypt(QStringLiteral("abc"));
        // Skips the five characters of "enc1:" to reach the base64 part.
        QByteArray raw = QByteArray::fromBase64(sealed.mid(5).toLatin1());
        // Flips the lowest bit of the middle byte. Length and encoding stay valid, so only
        // authentication can notice the change.
        raw[raw.size() / 2] = char(raw[raw.size() / 2] ^ 1);
        QVERIFY(!box.decrypt(QStringLiteral("enc1:") + QString::fromLatin1(raw.toBase64())).has_value());
        // A damaged key file is replaced on the next encryption rather than used.
        writeAll(m_key, "short");
        box.setProtector(std::make_unique<AesGcmProtector>(m_key));
        QVERIFY(box.encrypt(QStringLiteral("x")).has_value());
        QCOMPARE(QFileInfo(m_key).size(), 32);
    }

    // The key is created owner-only from its first byte, even where the umask would let others read
    // new files, in an owner-only folder.
    void newKeyFileIsOwnerOnlyFromTheFirstByte() {
        // With an umask of 0 nothing is masked, so the permissions seen are those the protector
        // asks for. The umask belongs to the whole process and is restored before the first
        // QVERIFY, because a failing check returns from the function at once.
        const mode_t previous = ::umask(0);
        auto protector = std::make_unique<AesGcmProtector>(m_key);
        // Stays empty if the observer is never called, which the test can then tell apart from a
        // file with no permissions.
        std::optional<QFileDevice::Permissions> atCreation;
        qint64 sizeAtCreation = -1;
        protector->setCreatedObserver([&](const QString &path) {
            const QFileInfo created(path);
            atCreation = created.permissions();
            sizeAtCreation = created.size();
        });
        const auto sealed = protector->protect("secret");
        ::umask(previous);
        QVERIFY(sealed.has_value());
        // Qt reports the rights of the current user next to those of the owner, so both sets are
        // expected when they are the same user.
        const QFileDevice::Permissions ownerRw =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
        // The folder needs execute as well, or its owner could not open files inside it.
        QCOMPARE(QFileInfo(QFileInfo(m_key).absolutePath()).permissions(),
                 ownerRw | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        QCOMPARE(QFileInfo(m_key).permissions(), ownerRw);
        QCOMPARE(QFileInfo(m_key).size(), 32);
        // Nothing else may remain in the folder, such as a temporary file used while writing the
        // key.
        QCOMPARE(QDir(QFileInfo(m_key).absolutePath()).entryList(QDir::Files), QStringList{"secret.key"});
        QVERIFY(atCreation.has_value());
        // Size 0 shows that the observer ran before any key byte was written, so the permissions
        // it saw were in place ahead of the secret.
        QCOMPARE(sizeAtCreation, 0);
        QCOMPARE(*atCreation, ownerRw);
    }

    // A key file others can read is refused (logged, secrets sealed with it read as empty) and replaced.
    void keyFileReadableByOthersIsReplaced_data() {
        QTest::addColumn<int>("others");
        QTest::newRow("group may read") << int(QFileDevice::ReadGroup);
        QTest::newRow("anyone may read") << int(QFileDevice::ReadOther);
        QTest::newRow("group may write") << int(QFileDevice::WriteGroup);
    }
    void keyFileReadableByOthersIsReplaced() {
        QFETCH(int, others);
        SpUtil &sp = SpUtil::instance();
        QVERIFY(sp.init());
        // Creates the key file and seals the password with it, so that there is something to lose
        // when the key is refused.
        QVERIFY(sp.putString(SpKeys::shopPassword, QStringLiteral("hunter2")));
        const QByteArray oldKey = readAll(m_key);
        QVERIFY(QFile::setPermissions(m_key, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::Permissions(others)));

        SecretBox::instance().setProtector(std::make_unique<AesGcmProtector>(m_key)); // the next run
        // The key bytes are unchanged and would still decrypt the password; the permissions alone
        // make the key refused. SpUtil needs no reload, as it decrypts when read, with the current
        // protector.
        QCOMPARE(sp.getString(SpKeys::shopPassword), QString());
        LogWork::instance().flush();
        const QString log = FileUtils::instance().readString(QStringLiteral("2024-05-01normal.log"));
        QVERIFY2(log.contains(QStringLiteral("secret key file can be read by other users")), qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral("hunter2")));

        QVERIFY(sp.putString(SpKeys::shopPassword, QStringLiteral("new-pass")));
        QCOMPARE(QFileInfo(m_key).permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                   QFileDevice::ReadOther | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        // Tightening the permissions of the old key would not do: others may have read it, so new
        // bytes are required.
        QVERIFY(readAll(m_key) != oldKey);
        QCOMPARE(sp.getString(SpKeys::shopPassword), QStringLiteral("new-pass"));
    }

    void repositoryKeys() {
        LocalRepository &repo = LocalRepository::instance();
        // Ties a key to its getter and setter, so that one loop can check them all; a new string
        // setting needs just one more row.
        struct Pair {
            QLatin1String key;
            QString (LocalRepository::*get)() const;
            bool (LocalRepository::*save)(const QString &);
        };
        const Pair pairs[] = {
            {SpKeys::shopId, &LocalRepository::getShopId, &LocalRepository::saveShopId},
            {SpKeys::uuid, &LocalRepository::getUuid, &LocalRepository::saveUuid},
            {SpKeys::deviceId, &LocalRepository::getDeviceId, &LocalRepository::saveDeviceId},
            {SpKeys::brandSn, &LocalRepository::getSn, &LocalRepository::saveSn},
            {SpKeys::deviceType, &LocalRepository::getDeviceType, &LocalRepository::saveDeviceType},
            {SpKeys::appOs, &LocalRepository::getAppOs, &LocalRepository::saveAppOs},
            {SpKeys::osVersion, &LocalRepository::getOsVersion, &LocalRepository::saveOsVersion},
            {SpKeys::devicesInfo, &LocalRepository::getDeviceInfo, &LocalRepository::saveDeviceInfo},
            {SpKeys::countryCode, &LocalRepository::getCountyCode, &LocalRepository::saveCountyCode},
            {SpKeys::languageCode, &LocalRepository::getLanguageCode, &LocalRepository::saveLanguageCode},
        };
        SpUtil::instance().init();
        for (const Pair &p : pairs) {
            // Empty before its own save, although earlier rows have been written: two accessors
            // sharing a key would fail here.
            QCOMPARE((repo.*p.get)(), QString());
            const QString value = QStringLiteral("v-") + p.key;
            QVERIFY((repo.*p.save)(value));
            QCOMPARE((repo.*p.get)(), value);
            // Reads past the repository, so a getter and setter that agree on a wrong key are
            // still caught.
            QCOMPARE(SpUtil::instance().getString(p.key), value);
        }

        QVERIFY(repo.saveCashierId(QStringLiteral("c1")));
        QVERIFY(repo.saveCashierId(std::nullopt));
        // Saving nullopt stores an empty value and keeps the key, so containsKey() stays true
        // although the getter returns an empty string.
        QVERIFY(SpUtil::instance().containsKey(SpKeys::cashierId));
        QCOMPARE(repo.getCashierId(), QString());

        QVERIFY(repo.writeBadCertification());
        QVERIFY(SpUtil::instance().getBool(SpKeys::badCertification));
    }

    void cashierAddress() {
        LocalRepository &repo = LocalRepository::instance();
        SpUtil::instance().init();
        QVERIFY(!repo.getIpAndPort().has_value());
        // Only the address is given; the repository adds port 9999 and stores both as one compact
        // JSON object.
        QVERIFY(repo.saveIpAndPort(QStringLiteral("192.168.1.20")));
        QCOMPARE(SpUtil::instance().getString(SpKeys::kdsIpPort),
                 QStringLiteral(R"({"ip":"192.168.1.20","port":9999})"));
        const auto map = repo.getIpAndPort();
        QVERIFY(map);
        QCOMPARE(map->value(QStringLiteral("ip")).toString(), QStringLiteral("192.168.1.20"));
        QCOMPARE(map->value(QStringLiteral("port")).toInt(), 9999);
        // Text that is not JSON, JSON that is not an object, and an ip that is not a string all
        // count as no address, not as a partly filled map.
        for (const char *bad : {"not json", "[1,2]", R"({"ip":5,"port":9999})"}) {
            SpUtil::instance().putString(SpKeys::kdsIpPort, QString::fromUtf8(bad));
            QVERIFY2(!repo.getIpAndPort().has_value(), bad);
        }
    }

    void cleanShopDataKeepsDeviceAndSwitches() {
        SpUtil &sp = SpUtil::instance();
        for (QLatin1String key : {SpKeys::shopId, SpKeys::shopName, SpKeys::cashierId, SpKeys::shopPhone,
                                  SpKeys::shopPassword, SpKeys::uuid, SpKeys::deviceId, SpKeys::languageCode})
            QVERIFY(sp.putString(key, QStringLiteral("v")));
        QVERIFY(LocalRepository::instance().saveIpAndPort(QStringLiteral("10.0.0.2")));
        QVERIFY(sp.putBool(SpKeys::win7VoicePlaySwitch, true));

        // Removes what belongs to the shop and its cashier, but keeps what belongs to the device:
        // identifiers, language and the voice switch. A new key should be added to the matching
        // list below.
        QVERIFY(LocalRepository::instance().cleanShopData());
        for (QLatin1String key : {SpKeys::shopId, SpKeys::shopName, SpKeys::cashierId, SpKeys::shopPhone,
                                  SpKeys::shopPassword, SpKeys::kdsIpPort})
            QVERIFY2(!sp.containsKey(key), key.data());
        for (QLatin1String key : {SpKeys::uuid, SpKeys::deviceId, SpKeys::languageCode})
            QCOMPARE(sp.getString(key), QStringLiteral("v"));
        QVERIFY(sp.getBool(SpKeys::win7VoicePlaySwitch));
    }

    void baseUrlDecision_data() {
        QTest::addColumn<qint64>("lastBuild");  // -100: absent
        QTest::addColumn<QString>("cachedUrl"); // null: absent
        QTest::addColumn<QString>("buildNumber");
        QTest::addColumn<bool>("newBuild");
        QTest::addColumn<QString>("expectedUrl");
        const QString builtIn = BaseUrlManager::builtInBaseUrl();
        const QString other = QStringLiteral("https://other.example/");
        QTest::newRow("first run") << qint64(-100) << QString() << "7" << true << builtIn;
        // An absent last build is not treated as 0: build 0 still counts as new here, and the
        // remembered URL is dropped.
        QTest::newRow("first run, build 0 still new") << qint64(-100) << other << "0" << true << builtIn;
        QTest::newRow("unparsable build counts 0") << qint64(0) << other << "1.2" << false << other;
        // "abc" counts as 0, which is greater than the stored -1, so the build is new and the URL
        // is reset.
        QTest::newRow("unparsable build vs older") << qint64(-1) << other << "abc" << true << builtIn;
        QTest::newRow("same build keeps remembered url") << qint64(7) << other << "7" << false << other;
        QTest::newRow("older build keeps remembered url") << qint64(9) << other << "7" << false << other;
        QTest::newRow("newer build resets url") << qint64(6) << other << "7" << true << builtIn;
        // An empty string is not null, so it really is stored, unlike in the next row; both must
        // end with the built-in URL.
        QTest::newRow("empty remembered url ignored") << qint64(7) << ""
                                                      << "7" << false << builtIn;
        QTest::newRow("absent remembered url") << qint64(7) << QString() << "7" << false << builtIn;
    }
    void baseUrlDecision() {
        QFETCH(qint64, lastBuild);
        QFETCH(QString, cachedUrl);
        QFETCH(QString, buildNumber);
        QFETCH(bool, newBuild);
        QFETCH(QString, expectedUrl);
        SpUtil &sp = SpUtil::instance();
        QVERIFY(sp.init());
        // The sentinels are not written, so the manager meets a store where the key is truly
        // missing.
        if (lastBuild != -100) sp.putInt(SpKeys::lastBuild, lastBuild);
        if (!cachedUrl.isNull()) sp.putString(SpKeys::baseUrl, cachedUrl);

        BaseUrlManager::instance().initBuild(buildNumber);
        QCOMPARE(BaseUrlManager::instance().baseUrl(), expectedUrl);
        bool ok = false;
        const qint64 current = buildNumber.toLongLong(&ok);
        // The current build is recorded even when it is older: in the row with 9 stored and build
        // 7, 7 is left. toLongLong() fails for "1.2" and "abc", and 0 is expected.
        QCOMPARE(sp.getInt(SpKeys::lastBuild, -100), ok ? current : 0);
        // A new build must also overwrite the remembered URL in the store, or the next run, no
        // longer new, would bring the old one back.
        if (newBuild) QCOMPARE(sp.getString(SpKeys::baseUrl), BaseUrlManager::builtInBaseUrl());
        // Running again with the same build is never new.
        QVERIFY(!BaseUrlManager::instance().isNewBuild(buildNumber));
    }

private:
    // Held by pointer so that init() can replace it; the old folder is deleted with its contents
    // when the new one takes its place.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_prefs;
    QString m_key;
};

QTEST_MAIN(TestPreferences)
#include "test_preferences.moc"
