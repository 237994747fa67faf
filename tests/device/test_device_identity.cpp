/*
 * Tests how a device gets its serial number and id, with a fake platform in place of real
 * hardware. DeviceInfoUtil::init() takes the serial from a file in the documents folder or else
 * derives it from hardware values, and stores the device data in LocalRepository; deviceId() joins
 * the shop id and the serial when first asked and then keeps the result. Preferences, files and
 * log are process-wide singletons, so init() of the test class points preferences and files at a
 * fresh directory before each test. The other tests cover digests, the cleaning of wmic output and
 * the Linux platform.
 */
#include "device/crypt_utils.h"
#include "device/device_info_util.h"
#include "device/file_utils.h"
#include "device/linux_device_platform.h"
#include "device/local_repository.h"
#include "device/log_work.h"
#include "device/sp_keys.h"
#include "device/sp_util.h"
#include "device/uuid_utils.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Without info, deviceInfo() fails with a fixed message that a test looks for in the log. The
// queries list records each hardware read in order, so an empty list proves that the hardware was
// not asked.
struct FakePlatform : DevicePlatform {
    std::optional<PlatformDeviceInfo> info;
    QStringList queries;
    std::optional<PlatformDeviceInfo> deviceInfo(QString *error) override {
        if (!info) *error = QStringLiteral("no device information");
        return info;
    }
    QString hardwareValue(const QString &cls, const QString &property) override {
        queries << cls + QLatin1Char(' ') + property;
        // Other classes answer with their first two letters, such as "ba" for baseboard, which
        // gives fixed, non-empty input for the serial.
        return cls == QLatin1String("os") ? QString() : cls.left(2); // os serial missing: ""
    }
};

// The values are assigned by position, so their order has to follow the members of
// PlatformDeviceInfo. Several are plain numbers in text form, and swapping two of them would still
// compile.
PlatformDeviceInfo windows10() {
    return {QStringLiteral("Windows 10 Pro"),
            QStringLiteral("00330-80000-00000-AA123"),
            QStringLiteral("10"),
            QStringLiteral("19045"),
            QStringLiteral("8"),
            QStringLiteral("16234"),
            QStringLiteral("2023-01-02T03:04:05"),
            QStringLiteral("{ABCD-1234}")};
}

void writeFile(const QString &path, const QByteArray &bytes) {
    // Creates the missing parent folders first, because QFile does not.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QString todaysLog(const QString &type) {
    // Entries still waiting are written out first, or the file could lack the newest lines. The
    // name starts with the date of the fixed clock: type "sn" reads 2024-05-01sn.log.
    LogWork::instance().flush();
    return FileUtils::instance().readString(QStringLiteral("2024-05-01") + type + QStringLiteral(".log"));
}

} // namespace

class TestDeviceIdentity : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Set once for all tests. todaysLog() has this date built into its file name, so the two
        // must change together.
        LogWork::instance().setClock([] { return QDateTime(QDate(2024, 5, 1), QTime(9, 0, 0)); });
    }

    // Qt Test calls this before every test function, and for data-driven tests before every row.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // The order matters: the values of the previous test are dropped first, then the path is
        // changed, and only then does init() load from the new place.
        SpUtil::instance().unload();
        SpUtil::instance().setFilePathOverride(m_dir->filePath(QStringLiteral("config/preferences.ini")));
        QVERIFY(SpUtil::instance().init());
        FileUtils::instance().setSupportDirOverride(m_dir->filePath(QStringLiteral("support")));
        // Only the path is set and the folder is not created. One test relies on this to put a
        // plain file in its place.
        m_docs = m_dir->filePath(QStringLiteral("Documents"));
    }

    void digestsAndUuids() {
        // The well-known MD5 of empty input. The second digest contains Chinese characters, so it
        // also pins how text is turned into bytes.
        QCOMPARE(CryptUtils::generateMD5(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
        QCOMPARE(CryptUtils::generateMD5(QStringLiteral("厨房 kds")),
                 QStringLiteral("a6d30ce7b44beff25277b72b33b808cc"));
        // A version 4 UUID has a 4 at the start of its third group and one of 8, 9, a or b at the
        // start of the fourth.
        const QRegularExpression v4(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        const QString a = UUIDUtils::v4();
        QVERIFY2(v4.match(a).hasMatch(), qPrintable(a));
        QVERIFY(a != UUIDUtils::v4());
    }

    // The expected texts are lower case, without the header and its padding. Both the property
    // name and the raw bytes are passed in, as the output may arrive in more than one encoding.
    void wmicOutputCleaning_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("expected");
        QTest::newRow("padded header and value") << "baseboard_serialnumber.txt"
                                                 << "serialnumber"
                                                 << "abc123";
        QTest::newRow("UTF-16 with BOM") << "csproduct_uuid_utf16.txt"
                                         << "uuid"
                                         << "4c4c4544-0035-3010-8048-b4c04f4e3332";
        // Two value rows end up in a single string, so the result depends on both disks.
        QTest::newRow("two disks joined") << "diskdrive_serialnumber_two_disks.txt"
                                          << "serialnumber"
                                          << "0025_388b_91b1_2b5c.wd-wcc4n1234567";
        // A header without a value gives an empty string; the header itself must not pass for a
        // serial number.
        QTest::newRow("header only") << "os_serialnumber_empty.txt"
                                     << "serialnumber"
                                     << "";
        QTest::newRow("processor id") << "cpu_processorid_oem.txt"
                                      << "processorid"
                                      << "bfebfbff000906ea";
    }
    void wmicOutputCleaning() {
        QFETCH(QString, file);
        QFETCH(QString, property);
        QFETCH(QString, expected);
        QFile f(QStringLiteral(KDS_FIXTURES_DIR "/wmic/") + file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(cleanWmicOutput(f.readAll(), property), expected);
        // No output at all, as from a command that failed, gives an empty string too.
        QCOMPARE(cleanWmicOutput(QByteArray(), property), QString());
    }

    void oldOrUnknownWindows_data() {
        QTest::addColumn<QString>("osVersion");
        QTest::addColumn<bool>("expected");
        QTest::newRow("Windows 7 Ultimate") << "Windows 7 Ultimate" << true;
        QTest::newRow("Windows 8.1 Pro") << "Windows 8.1 Pro" << true;
        QTest::newRow("Windows 10 Pro") << "Windows 10 Pro" << false;
        // An empty version counts as unknown and so gives true.
        QTest::newRow("empty") << "" << true;
        // Without its space "Win 10" has 5 characters and is taken as unknown. "Win 10 Pro" in the
        // next row has 8 and is not.
        QTest::newRow("short without spaces") << "Win 10" << true;
        QTest::newRow("eight without spaces") << "Win 10 Pro" << false;
        // The comparison is case-sensitive, so this Windows 7 name is not recognized and the
        // answer is false.
        QTest::newRow("case-sensitive") << "windows 7 pro" << false;
    }
    void oldOrUnknownWindows() {
        QFETCH(QString, osVersion);
        QFETCH(bool, expected);
        // The answer comes from the stored version. init() is not called, so the Windows 10 data
        // given to make() plays no part.
        LocalRepository::instance().saveOsVersion(osVersion);
        QCOMPARE(make(windows10())->isWin7OrWin8OrUnKnowPC(), expected);
    }

    void firstRunFetchesAndStores() {
        FakePlatform *fake = nullptr;
        auto util = make(windows10(), &fake);
        QVERIFY(util->init());
        // All five values are read, in this order, and the empty os serial does not stop the run.
        QCOMPARE(fake->queries, QStringList({"baseboard serialnumber", "csproduct uuid", "cpu processorid",
                                             "diskdrive serialnumber", "os serialnumber"}));
        const QString sn = util->brandSn();
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(sn).hasMatch(), qPrintable(sn));
        // The serial is also written to the documents folder, where the next run finds it.
        QCOMPARE(FileUtils::instance().readString(m_docs + QStringLiteral("/cashierSerialId.txt")), sn);

        // The exact stored text, with the serial as its last part. Any change to a label, a line
        // feed or the order shows up here.
        const QString detail =
            QStringLiteral("Windows_numberOfCores:8\n_systemMemoryInMegabytes:16234\n"
                           "_installDate:2023-01-02T03:04:05\n_productId:00330-80000-00000-AA123\n"
                           "_productName:Windows 10 Pro\n_deviceId:{ABCD-1234}\nbranSn:") +
            sn;
        LocalRepository &repo = LocalRepository::instance();
        QCOMPARE(repo.getDeviceInfo(), detail);
        QCOMPARE(repo.getOsVersion(), QStringLiteral("Windows 10 Pro"));
        QCOMPARE(repo.getAppOs(), QStringLiteral("Windows_Windows 10 Pro_10_19045"));
        QCOMPARE(repo.getDeviceType(), QStringLiteral("00330-80000-00000-AA123"));
        QCOMPARE(repo.getSn(), sn);
        QCOMPARE(repo.getDeviceId(), QString()); // made only when first asked for

        const QString log = todaysLog(QStringLiteral("sn"));
        for (const QString &line :
             {QStringLiteral("获取设备sn成功:") + sn, QStringLiteral("设备信息初始化成功"),
              QStringLiteral("保存设备信息：Windows_numberOfCores:8"),
              QStringLiteral("保存设备版本：Windows 10 Pro"),
              QStringLiteral("保存设备系统：Windows_Windows 10 Pro_10_19045"),
              QStringLiteral("保存设备类型：00330-80000-00000-AA123")})
            QVERIFY2(log.contains(line), qPrintable(line));

        // Next run: no device id yet, so the information is fetched again, but the serial file is reused.
        FakePlatform *second = nullptr;
        // A new object on the same repository and folders plays the part of a restarted program.
        auto again = make(windows10(), &second);
        QVERIFY(again->init());
        QVERIFY(second->queries.isEmpty());
        QCOMPARE(again->brandSn(), sn);

        repo.saveShopId(QStringLiteral("123"));
        // The id is made here, at the first request, from the shop id valid at that moment.
        QCOMPARE(again->deviceId(), QStringLiteral("Windows_123_") + sn);
        repo.saveShopId(QStringLiteral("456")); // the id keeps the store it was made with
        QCOMPARE(again->deviceId(), QStringLiteral("Windows_123_") + sn);

        FakePlatform *third = nullptr;
        // This platform cannot deliver any information. init() succeeds all the same and the id is
        // unchanged, so both must rest on what the earlier runs stored.
        auto stored = make(std::nullopt, &third);
        QVERIFY(stored->init());
        QCOMPARE(stored->deviceId(), QStringLiteral("Windows_123_") + sn);
        QVERIFY(todaysLog(QStringLiteral("sn")).contains(QStringLiteral("本地存储有设备信息的值")));
        QVERIFY(todaysLog(QStringLiteral("sn")).contains(QStringLiteral("保存设备id：Windows_123_") + sn));
    }

    void serialFileWinsOverHardware() {
        // The line feed at the end has to be trimmed, as the expected serial is plain "abc".
        writeFile(m_docs + QStringLiteral("/cashierSerialId.txt"), "abc\n");
        FakePlatform *fake = nullptr;
        auto util = make(windows10(), &fake);
        QVERIFY(util->init());
        QVERIFY(fake->queries.isEmpty());
        QCOMPARE(util->brandSn(), QStringLiteral("abc"));
        // No shop id has been saved in this test, so its place between the two underscores stays
        // empty.
        QCOMPARE(util->deviceId(), QStringLiteral("Windows__abc"));
    }

    void noDocumentsFolderFallsBackToDetailDigest() {
        // With a file under this name the folder cannot be created, so the serial can be neither
        // read from it nor written to it.
        writeFile(m_docs, "a file where the folder should be");
        auto util = make(windows10());
        QVERIFY(util->init());
        const QString sn = util->brandSn();
        // Nothing follows the last label, because this text is the input for the replacement
        // serial and cannot contain it.
        QCOMPARE(util->deviceDetail(),
                 QStringLiteral("Windows_numberOfCores:8\n_systemMemoryInMegabytes:16234\n"
                                "_installDate:2023-01-02T03:04:05\n_productId:00330-80000-00000-AA123\n"
                                "_productName:Windows 10 Pro\n_deviceId:{ABCD-1234}\nbranSn:"));
        // MD5 of that detail, then its 32-bit FNV-1a hash in decimal.
        QCOMPARE(sn, QStringLiteral("045e735d8273700e73a8a9f188814e9d376767649"));
        QCOMPARE(LocalRepository::instance().getSn(), sn);
        QVERIFY(todaysLog(QStringLiteral("sn"))
                    .contains(QStringLiteral("sn 获取失败, 使用设备信息生成sn:") + sn));
        QVERIFY(todaysLog(QStringLiteral("normal")).contains(QStringLiteral("getBrandSn error:")));
    }

    void unavailableDeviceInfoKeepsStoredValues() {
        // Stored beforehand, as if by an earlier run. The failed query must not overwrite it with
        // an empty value.
        LocalRepository::instance().saveOsVersion(QStringLiteral("Windows 10 Pro"));
        auto util = make(std::nullopt);
        // A failed information query does not fail init(): the serial is still produced and
        // stored, and the log has to name the cause given by the platform.
        QVERIFY(util->init());
        QCOMPARE(util->osVersion(), QStringLiteral("Windows 10 Pro"));
        QVERIFY(!util->brandSn().isEmpty());
        QCOMPARE(LocalRepository::instance().getSn(), util->brandSn());
        const QString log = todaysLog(QStringLiteral("sn"));
        for (const QString &line :
             {QStringLiteral("设备信息初始化失败：no device information"),
              QStringLiteral("DeviceInfoPlugin异常，获取设备sn:") + util->brandSn(),
              QStringLiteral("DeviceInfoPlugin异常，将最终生成的sn保存到本地:"),
              QStringLiteral("设备信息获取失败"), QStringLiteral("保存设备版本：Windows 10 Pro")})
            QVERIFY2(log.contains(line), qPrintable(line));
    }

    void linuxStandIns() {
        // The platform puts this root in front of its system paths, so a small made-up file tree
        // replaces the real machine.
        const QString root = m_dir->filePath(QStringLiteral("root"));
        writeFile(root + QStringLiteral("/etc/os-release"),
                  "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 "
                  "(bookworm)\"\nID=debian\nVERSION_ID=\"12\"\n");
        writeFile(root + QStringLiteral("/etc/machine-id"), "0123456789abcdef0123456789abcdef\n");
        // Given in kB and reported in MB: 16384000 / 1024 = 16000.
        writeFile(root + QStringLiteral("/proc/meminfo"), "MemTotal:       16384000 kB\nMemFree: 1 kB\n");
        writeFile(root + QStringLiteral("/proc/sys/kernel/osrelease"), "6.1.0-18-amd64\n");
        // The processor id joins vendor, family, model and stepping in lower case: "genuineintel",
        // 6, 158 and 10 give "genuineintel615810". The "model name" line must not be mistaken for
        // "model".
        writeFile(root + QStringLiteral("/proc/cpuinfo"),
                  "vendor_id\t: GenuineIntel\ncpu family\t: 6\nmodel\t\t: 158\n"
                  "model name\t: Intel\nstepping\t: 10\n");
        // Loop devices are no real disks, so this serial has to be left out of the disk result.
        writeFile(root + QStringLiteral("/sys/block/loop0/device/serial"), "LOOP\n");
        // Blanks are removed inside the text as well as around it, and letters become lower case:
        // "disk42".
        writeFile(root + QStringLiteral("/sys/block/vda/device/serial"), "  Disk 42 \n");
        LinuxDevicePlatform platform(root);
        QString error;
        const auto info = platform.deviceInfo(&error);
        QVERIFY(info);
        QCOMPARE(info->productName, QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
        // Made of ID and VERSION_ID joined by a hyphen, with the quotes around 12 removed.
        QCOMPARE(info->productId, QStringLiteral("debian-12"));
        QCOMPARE(info->majorVersion, QStringLiteral("6"));
        QCOMPARE(info->buildNumber, QStringLiteral("6.1.0-18-amd64"));
        QCOMPARE(info->systemMemoryInMegabytes, QStringLiteral("16000"));
        QCOMPARE(info->deviceId, QStringLiteral("0123456789abcdef0123456789abcdef"));
        // Checked only for being present, as the test files contain no fixed date to compare with.
        QVERIFY(!info->installDate.isEmpty());
        QCOMPARE(platform.hardwareValue(QStringLiteral("diskdrive"), QStringLiteral("serialnumber")),
                 QStringLiteral("disk42"));
        // Linux uses the machine id for this value as well as for the device id above.
        QCOMPARE(platform.hardwareValue(QStringLiteral("os"), QStringLiteral("serialnumber")),
                 QStringLiteral("0123456789abcdef0123456789abcdef"));
        QCOMPARE(platform.hardwareValue(QStringLiteral("cpu"), QStringLiteral("processorid")),
                 QStringLiteral("genuineintel615810"));
        QCOMPARE(platform.hardwareValue(QStringLiteral("baseboard"), QStringLiteral("serialnumber")),
                 QString()); // unreadable

        // A root without the system files gives no information at all, instead of a record of
        // empty fields.
        QVERIFY(!LinuxDevicePlatform(m_dir->filePath(QStringLiteral("empty"))).deviceInfo(&error));
    }

    // Runs against the real system files, whose content differs between machines, so it checks
    // only that the values are there and plausible.
    void linuxStandInsOnThisMachine() {
        if (!QFile::exists(QStringLiteral("/etc/os-release")) ||
            !QFile::exists(QStringLiteral("/proc/meminfo")))
            QSKIP("not a Linux system with os-release and /proc");
        QString error;
        const auto info = LinuxDevicePlatform().deviceInfo(&error);
        QVERIFY2(info, qPrintable(error));
        QVERIFY(!info->productName.isEmpty());
        QVERIFY(info->systemMemoryInMegabytes.toLongLong() > 0); // /proc files report size 0 but have content
        QVERIFY(!info->buildNumber.isEmpty());
    }

private:
    // Builds a DeviceInfoUtil on a FakePlatform; passing no info makes the platform fail.
    std::unique_ptr<DeviceInfoUtil> make(std::optional<PlatformDeviceInfo> info,
                                         FakePlatform **fake = nullptr) {
        auto platform = std::make_unique<FakePlatform>();
        platform->info = std::move(info);
        // The pointer is taken before ownership moves on. It stays valid only while the returned
        // object lives, so tests have to keep that object as long as they read the queries.
        if (fake) *fake = platform.get();
        auto util = std::make_unique<DeviceInfoUtil>(std::move(platform));
        // Keeps the serial file out of the user's real documents folder.
        util->setDocumentsDirOverride(m_docs);
        return util;
    }

    // Replaced before each test, which deletes the directory of the previous one.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_docs;
};

QTEST_MAIN(TestDeviceIdentity)
#include "test_device_identity.moc"
