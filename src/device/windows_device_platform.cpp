/*
 * Describes the Windows machine in two independent ways: deviceInfo combines registry values with
 * system calls, and hardwareValue runs wmic and blocks until it answers. Nothing is kept between
 * calls. deviceInfo fails as a whole just when the product name cannot be read, while
 * hardwareValue gives an empty string when wmic does not start or end in time.
 */
#include "device/windows_device_platform.h"

#ifdef Q_OS_WIN
#include <QDateTime>
#include <QProcess>
#include <QSettings>
#include <QThread>
#include <windows.h>

std::optional<PlatformDeviceInfo> WindowsDevicePlatform::deviceInfo(QString *error) {
    // The 64-bit view is named explicitly because a 32-bit process would otherwise be redirected
    // to another branch of the registry.
    QSettings version(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"),
                      QSettings::Registry64Format);
    // ProductName is the probe for the whole key; a missing value further down just becomes an
    // empty text.
    if (version.status() != QSettings::NoError || !version.contains(QStringLiteral("ProductName"))) {
        if (error) *error = QStringLiteral("cannot read the Windows version from the registry");
        return std::nullopt;
    }
    PlatformDeviceInfo info;
    info.productName = version.value(QStringLiteral("ProductName")).toString();
    info.productId = version.value(QStringLiteral("ProductId")).toString();
    info.majorVersion = version.value(QStringLiteral("CurrentMajorVersionNumber")).toString();
    info.buildNumber = version.value(QStringLiteral("CurrentBuildNumber")).toString();
    info.numberOfCores = QString::number(QThread::idealThreadCount());
    MEMORYSTATUSEX memory{};
    // GlobalMemoryStatusEx fails unless the structure's size is filled in first.
    memory.dwLength = sizeof(memory);
    if (GlobalMemoryStatusEx(&memory))
        info.systemMemoryInMegabytes = QString::number(memory.ullTotalPhys / (1024 * 1024));
    // A missing date converts to 0 and is skipped, so it never shows as 1970.
    const qint64 installSecs = version.value(QStringLiteral("InstallDate")).toLongLong();
    if (installSecs > 0) info.installDate = QDateTime::fromSecsSinceEpoch(installSecs).toString(Qt::ISODate);
    QSettings sqm(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\SQMClient"),
                  QSettings::Registry64Format);
    info.deviceId = sqm.value(QStringLiteral("MachineId")).toString();
    return info;
}

QString WindowsDevicePlatform::hardwareValue(const QString &wmicClass, const QString &property) {
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QStringLiteral("wmic"), {wmicClass, QStringLiteral("get"), property}, QIODevice::ReadOnly);
    // The waits block the calling thread, in the worst case 15 seconds for the run and 1 more
    // after the kill.
    if (!process.waitForStarted(5000)) return {}; // no wmic on this system
    // The output is small; Qt buffers it while we wait.
    if (!process.waitForFinished(15000)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    return cleanWmicOutput(process.readAllStandardOutput(), property);
}
#endif
