/*
 * Picks the platform class at compile time and reduces raw wmic bytes to a bare value, guessing
 * their encoding first.
 */
#include "device/device_platform.h"

#include "device/linux_device_platform.h"
#include "device/windows_device_platform.h"

#include <QStringDecoder>

std::unique_ptr<DevicePlatform> DevicePlatform::create() {
#ifdef Q_OS_WIN
    return std::make_unique<WindowsDevicePlatform>();
#else
    return std::make_unique<LinuxDevicePlatform>();
#endif
}

namespace {

bool looksUtf16(const QByteArray &bytes) {
    if (bytes.startsWith("\xFF\xFE")) return true;
    // ASCII text in UTF-16LE has a zero in every second byte.
    return bytes.size() >= 2 && bytes.at(1) == '\0';
}

} // namespace

QString cleanWmicOutput(const QByteArray &output, const QString &property) {
    QString text;
    if (looksUtf16(output)) {
        QStringDecoder decoder(QStringDecoder::Utf16LE);
        text = decoder(output);
    } else {
        text = QString::fromUtf8(output);
    }
    text = text.toLower();
    QString result;
    result.reserve(text.size());
    // The byte order mark is not white space to Qt, so it is named separately.
    for (const QChar c : std::as_const(text))
        if (!c.isSpace() && c != QChar(0xFEFF)) result.append(c);
    // Header and value have run together by now: "SerialNumber", a line break and "AB12" are
    // serialnumberab12, which leaves ab12.
    result.remove(property.toLower());
    return result;
}
