/*
 * Answers device queries from text files under /etc, /proc and /sys. read() fetches a file below
 * m_root and field() picks one named value out of it; deviceInfo() and hardwareValue() are built
 * on these two. An unreadable file and an empty one look alike, as "", and only a missing
 * os-release makes deviceInfo() fail as a whole. Other gaps leave single fields empty.
 */
#include "device/linux_device_platform.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

LinuxDevicePlatform::LinuxDevicePlatform(QString root) : m_root(std::move(root)) {}

QString LinuxDevicePlatform::read(const QString &path) const {
    QFile file(m_root + path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // Trimming drops the newline that ends most of these one-value files.
    return QString::fromUtf8(file.readAll()).trimmed();
}

namespace {

QString field(const QString &text, const QString &name, QChar separator) {
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const qsizetype at = line.indexOf(separator);
        // The whole name is compared, so "model" does not pick up the "model name" line of
        // cpuinfo. The first match wins, which for cpuinfo means the first processor.
        if (at > 0 && line.left(at).trimmed() == name) {
            QString value = line.mid(at + 1).trimmed();
            // os-release values may be quoted: NAME="A B" gives A B. The size check keeps a lone
            // quote from counting as both the opening and the closing one.
            if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return {};
}

} // namespace

std::optional<PlatformDeviceInfo> LinuxDevicePlatform::deviceInfo(QString *error) {
    QString osRelease = read(QStringLiteral("/etc/os-release"));
    // The os-release convention names /usr/lib as the fallback place when /etc has no such file.
    if (osRelease.isEmpty()) osRelease = read(QStringLiteral("/usr/lib/os-release"));
    if (osRelease.isEmpty()) {
        if (error) *error = QStringLiteral("no os-release");
        return std::nullopt;
    }
    PlatformDeviceInfo info;
    info.productName = field(osRelease, QStringLiteral("PRETTY_NAME"), QLatin1Char('='));
    if (info.productName.isEmpty())
        info.productName = field(osRelease, QStringLiteral("NAME"), QLatin1Char('='));
    const QString id = field(osRelease, QStringLiteral("ID"), QLatin1Char('='));
    const QString versionId = field(osRelease, QStringLiteral("VERSION_ID"), QLatin1Char('='));
    // ID "abc" with VERSION_ID "12" gives "abc-12"; a system without VERSION_ID gives just "abc".
    info.productId = versionId.isEmpty() ? id : id + QLatin1Char('-') + versionId;
    // The kernel release plays the part of Windows' major version and build number.
    QString kernel = read(QStringLiteral("/proc/sys/kernel/osrelease"));
    // Asks the running system only when no root is set, so a prepared folder never picks up the
    // host's kernel.
    if (kernel.isEmpty() && m_root.isEmpty()) kernel = QSysInfo::kernelVersion();
    // A release of "6.1.0-18" gives major version "6", while the build number keeps the full text.
    info.majorVersion = kernel.section(QLatin1Char('.'), 0, 0);
    info.buildNumber = kernel;
    info.numberOfCores = QString::number(QThread::idealThreadCount());
    const QString memTotal =
        field(read(QStringLiteral("/proc/meminfo")), QStringLiteral("MemTotal"), QLatin1Char(':'));
    // "16384000 kB" is cut to 16384000, and divided by 1024 gives 16000 MB. A missing line
    // converts to 0 and leaves the field empty.
    const qint64 kib = memTotal.section(QLatin1Char(' '), 0, 0).toLongLong();
    info.systemMemoryInMegabytes = kib > 0 ? QString::number(kib / 1024) : QString();
    // The machine id is written when the system is installed.
    const QFileInfo machineId(m_root + QStringLiteral("/etc/machine-id"));
    // Not every file system records a birth time, so the last change stands in for it.
    QDateTime installed = machineId.birthTime();
    if (!installed.isValid()) installed = machineId.lastModified();
    info.installDate = installed.isValid() ? installed.toString(Qt::ISODate) : QString();
    info.deviceId = read(QStringLiteral("/etc/machine-id"));
    return info;
}

QString LinuxDevicePlatform::diskSerial() const {
    const QDir block(m_root + QStringLiteral("/sys/block"));
    // Sorted by name, so the choice among several disks does not depend on the order in which the
    // folder lists them.
    for (const QString &disk : block.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // These prefixes are virtual block devices with no hardware serial behind them.
        if (disk.startsWith(QLatin1String("loop")) || disk.startsWith(QLatin1String("ram")) ||
            disk.startsWith(QLatin1String("zram")) || disk.startsWith(QLatin1String("dm-")))
            continue;
        const QString serial = read(QStringLiteral("/sys/block/") + disk + QStringLiteral("/device/serial"));
        if (!serial.isEmpty()) return serial;
    }
    return {};
}

QString LinuxDevicePlatform::cpuSignature() const {
    // Like Windows' ProcessorId, a model signature rather than a unique number.
    const QString cpuinfo = read(QStringLiteral("/proc/cpuinfo"));
    const QString vendor = field(cpuinfo, QStringLiteral("vendor_id"), QLatin1Char(':'));
    // Some architectures, ARM among them, have no vendor_id line; the signature is then empty
    // instead of a few loose numbers.
    if (vendor.isEmpty()) return {};
    // Joined without separators: vendor "V", family 6, model 158 and stepping 10 give "V615810".
    return vendor + field(cpuinfo, QStringLiteral("cpu family"), QLatin1Char(':')) +
           field(cpuinfo, QStringLiteral("model"), QLatin1Char(':')) +
           field(cpuinfo, QStringLiteral("stepping"), QLatin1Char(':'));
}

// Maps a WMIC class name to its Linux source. An unknown class leaves the value empty, and it
// still passes through cleanWmicOutput() like the others. The board serial and product UUID are
// usually readable by root only, so an ordinary user gets "" for them.
QString LinuxDevicePlatform::hardwareValue(const QString &wmicClass, const QString &property) {
    QString value;
    if (wmicClass == QLatin1String("baseboard"))
        value = read(QStringLiteral("/sys/class/dmi/id/board_serial"));
    else if (wmicClass == QLatin1String("csproduct"))
        value = read(QStringLiteral("/sys/class/dmi/id/product_uuid"));
    else if (wmicClass == QLatin1String("cpu"))
        value = cpuSignature();
    else if (wmicClass == QLatin1String("diskdrive"))
        value = diskSerial();
    else if (wmicClass == QLatin1String("os"))
        value = read(QStringLiteral("/etc/machine-id"));
    return cleanWmicOutput(value.toUtf8(), property);
}
