/*
 * Gathers the identity of this PC, preferring stored values to fresh ones. The constructor loads
 * what is stored; init() is content with that when description, device id and SN are present, and
 * otherwise asks the platform and saves the answers. The SN comes from the serial file, which is
 * filled from a hardware hash or a UUID when it holds none. deviceId() builds on the SN, so on a
 * PC with nothing stored init() has to run first.
 */
#include "device/device_info_util.h"

#include "device/crypt_utils.h"
#include "device/local_repository.h"
#include "device/log_work.h"
#include "device/uuid_utils.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <exception>

namespace {

void snLog(const QString &text) {
    LogWork::instance().writeLog(text, LogErrorType::sn);
}

// Any stable 32-bit string hash serves (the result is stored, not recomputed): FNV-1a over UTF-8.
quint32 stableHash(const QString &text) {
    quint32 hash = 2166136261u;
    for (const char c : text.toUtf8()) {
        // The cast keeps a char above 127 from spreading its sign bits over the hash. The
        // multiplication wraps modulo 2^32, which FNV relies on.
        hash ^= quint8(c);
        hash *= 16777619u;
    }
    return hash;
}

} // namespace

DeviceInfoUtil &DeviceInfoUtil::instance() {
    // The first call builds the object and loads the stored values at that moment; changes made to
    // the store elsewhere do not show up later.
    static DeviceInfoUtil util;
    return util;
}

DeviceInfoUtil::DeviceInfoUtil(std::unique_ptr<DevicePlatform> platform) : m_platform(std::move(platform)) {
    LocalRepository &repo = LocalRepository::instance();
    m_deviceDetail = repo.getDeviceInfo();
    m_osVersion = repo.getOsVersion();
    m_appOs = repo.getAppOs();
    m_deviceType = repo.getDeviceType();
    m_brandSn = repo.getSn();
    m_deviceId = repo.getDeviceId();
    snLog(QStringLiteral("各参数的本地存储的值为:deviceDetail: ") + m_deviceDetail +
          QStringLiteral(", osVersion: ") + m_osVersion + QStringLiteral(", appOs: ") + m_appOs +
          QStringLiteral(", deviceType: ") + m_deviceType + QStringLiteral(", branSn: ") + m_brandSn +
          QStringLiteral(", deviceId: ") + m_deviceId);
}

bool DeviceInfoUtil::init() {
    // init() does not fill m_deviceId; deviceId() does. Until that has been called and its result
    // saved, each start asks the platform again.
    if (!m_deviceDetail.isEmpty() && !m_deviceId.isEmpty() && !m_brandSn.isEmpty()) {
        snLog(QStringLiteral("本地存储有设备信息的值"));
        return true;
    }
    QString error;
    // The platform can fail with an empty result and a reason, or with an exception. Both end in
    // recoverBrandSn(), and init() returns true either way.
    try {
        const auto info = m_platform->deviceInfo(&error);
        if (info)
            fetchDeviceInfo(*info);
        else
            recoverBrandSn(error);
    } catch (const std::exception &e) {
        recoverBrandSn(QString::fromUtf8(e.what()));
    }
    snLog(QStringLiteral("设备信息初始化成功"));
    storeFetchedValues();
    return true;
}

void DeviceInfoUtil::fetchDeviceInfo(const PlatformDeviceInfo &info) {
    // The serial file is consulted even when an SN is already loaded, and what it holds replaces
    // the stored one.
    const QString sn = getBrandSn();
    m_osVersion = info.productName;
    m_deviceType = info.productId;
    m_appOs = QStringLiteral("Windows_") + info.productName + QLatin1Char('_') + info.majorVersion +
              QLatin1Char('_') + info.buildNumber;
    m_brandSn = sn;
    // The last line holds the SN as getBrandSn() returned it. When that is empty, the SN made
    // below is not added here, so the description never contains a hash of itself.
    m_deviceDetail = QStringList{QStringLiteral("Windows_numberOfCores:") + info.numberOfCores,
                                 QStringLiteral("_systemMemoryInMegabytes:") + info.systemMemoryInMegabytes,
                                 QStringLiteral("_installDate:") + info.installDate,
                                 QStringLiteral("_productId:") + info.productId,
                                 QStringLiteral("_productName:") + info.productName,
                                 QStringLiteral("_deviceId:") + info.deviceId,
                                 QStringLiteral("branSn:") + sn}
                         .join(QLatin1Char('\n'));
    if (!m_brandSn.isEmpty()) {
        snLog(QStringLiteral("获取设备sn成功:") + m_brandSn);
    } else {
        // The 32 hex digits of the MD5 are followed by 1 to 10 decimal digits of the 32-bit hash.
        // The same description gives the same SN again.
        m_brandSn = CryptUtils::generateMD5(m_deviceDetail) + QString::number(stableHash(m_deviceDetail));
        snLog(QStringLiteral("sn 获取失败, 使用设备信息生成sn:") + m_brandSn);
    }
    LocalRepository::instance().saveSn(m_brandSn);
}

void DeviceInfoUtil::recoverBrandSn(const QString &error) {
    snLog(QStringLiteral("设备信息初始化失败：") + error);
    // Unlike fetchDeviceInfo(), this keeps an SN that is already loaded and turns to the serial
    // file only without one.
    if (m_brandSn.isEmpty()) {
        m_brandSn = getBrandSn();
        snLog(QStringLiteral("DeviceInfoPlugin异常，获取设备sn:") + m_brandSn);
    }
    if (!m_brandSn.isEmpty())
        snLog(QStringLiteral("DeviceInfoPlugin异常，将最终生成的sn保存到本地:") + m_brandSn);
    else
        snLog(QStringLiteral("DeviceInfoPlugin异常，sn尝试各种方式后均失败:"));
    LocalRepository::instance().saveSn(m_brandSn);
}

void DeviceInfoUtil::storeFetchedValues() {
    LocalRepository &repo = LocalRepository::instance();
    struct Item {
        // Refers to the member itself, so the table is only good while this object lives.
        const QString &value;
        bool (LocalRepository::*save)(const QString &);
        const char *saved;
        const char *missing;
    };
    const Item items[] = {
        {m_deviceDetail, &LocalRepository::saveDeviceInfo, "保存设备信息：", "设备信息获取失败"},
        {m_osVersion, &LocalRepository::saveOsVersion, "保存设备版本：", "设备版本获取失败"},
        {m_appOs, &LocalRepository::saveAppOs, "保存设备系统：", "设备系统获取失败"},
        {m_deviceType, &LocalRepository::saveDeviceType, "保存设备类型：", "设备类型获取失败"},
    };
    for (const Item &item : items) {
        // Skipping an empty value keeps it from overwriting one stored earlier.
        if (item.value.isEmpty()) {
            snLog(QString::fromUtf8(item.missing));
            continue;
        }
        (repo.*item.save)(item.value);
        snLog(QString::fromUtf8(item.saved) + item.value);
    }
}

QString DeviceInfoUtil::documentsDir() const {
    if (!m_documentsOverride.isEmpty()) return m_documentsOverride;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString DeviceInfoUtil::serialFilePath() const {
    return documentsDir() + QLatin1Char('/') + serialFileName;
}

// Returns the serial from the file, or makes one and writes it first. Empty means that the folder,
// the reading or the writing failed. A serial that could not be written is not handed out, since
// the next start would make a different one.
QString DeviceInfoUtil::getBrandSn() {
    const QString dir = documentsDir();
    if (dir.isEmpty() || !QDir().mkpath(dir)) {
        LogWork::instance().writeLog(QStringLiteral("getBrandSn error:cannot create the documents folder ") +
                                     dir);
        return {};
    }
    const QString path = serialFilePath();
    QFile existing(path);
    if (existing.exists()) {
        // An existing file that cannot be opened is not replaced, as that would lose the serial it
        // holds.
        if (!existing.open(QIODevice::ReadOnly)) {
            LogWork::instance().writeLog(QStringLiteral("getBrandSn error:") + existing.errorString());
            return {};
        }
        // A hand-edited file may end in a line break; the serial itself never holds white space.
        const QString stored = QString::fromUtf8(existing.readAll()).trimmed();
        // A blank file falls through and is filled like a missing one.
        if (!stored.isEmpty()) return stored;
    }
    QString sn = uniqueIdentifier();
    if (sn.isEmpty()) sn = UUIDUtils::v4();
    // QSaveFile puts the content in place at commit(), so an interrupted write does not leave half
    // a serial behind.
    QSaveFile file(path);
    const QByteArray bytes = sn.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        LogWork::instance().writeLog(QStringLiteral("getBrandSn error:") + file.errorString());
        return {};
    }
    return sn;
}

QString DeviceInfoUtil::uniqueIdentifier() {
    // Kept for the life of the object, because the time in the hash would make a second
    // computation differ.
    if (m_uniqueIdentifier) return *m_uniqueIdentifier;
    try {
        const std::pair<const char *, const char *> queries[] = {{"baseboard", "serialnumber"},
                                                                 {"csproduct", "uuid"},
                                                                 {"cpu", "processorid"},
                                                                 {"diskdrive", "serialnumber"},
                                                                 {"os", "serialnumber"}};
        QString joined;
        for (const auto &[cls, property] : queries)
            joined += m_platform->hardwareValue(QString::fromLatin1(cls), QString::fromLatin1(property));
        // The time keeps the text from being empty when no hardware value is available. It also
        // means the result cannot be derived again, so the serial file is what makes it last.
        joined += QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
        m_uniqueIdentifier = CryptUtils::generateMD5(joined);
        return *m_uniqueIdentifier;
    } catch (const std::exception &e) {
        // Nothing is cached on this path, and the empty result makes getBrandSn() use a UUID.
        LogWork::instance().writeLog(QStringLiteral("uniqueIdentifier") + QString::fromUtf8(e.what()));
        return {};
    }
}

// Shop id 12 and SN ab give Windows_12_ab. A shop id or SN that changes after the first call does
// not alter the id, so both need to be set before it.
QString DeviceInfoUtil::deviceId() {
    if (!m_deviceId.isEmpty()) return m_deviceId;
    m_deviceId =
        QStringLiteral("Windows_") + LocalRepository::instance().getShopId() + QLatin1Char('_') + m_brandSn;
    LocalRepository::instance().saveDeviceId(m_deviceId);
    snLog(QStringLiteral("保存设备id：") + m_deviceId);
    return m_deviceId;
}

bool DeviceInfoUtil::isWin7OrWin8OrUnKnowPC() const {
    QString compact = m_osVersion;
    compact.remove(QLatin1Char(' '));
    // Without blanks, "Windows 7 Pro" is Windows7Pro and matches, while "Windows 10 Pro" is
    // Windows10Pro and does not. Fewer than 8 characters cannot hold "Windows" and a version
    // digit, so such a text counts as unknown.
    return compact.isEmpty() || compact.size() < 8 || compact.contains(QLatin1String("Windows7")) ||
           compact.contains(QLatin1String("Windows8"));
}
