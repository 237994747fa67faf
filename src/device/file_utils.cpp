#include "device/file_utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

FileUtils &FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

QString FileUtils::getLocalSupportDir() const {
    if (!m_override.isEmpty()) return m_override;
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString FileUtils::getLocalSupportFile(const QString &name) const { return getLocalSupportDir() + QLatin1Char('/') + name; }

bool FileUtils::fileExist(const QString &name) const { return QFileInfo::exists(getLocalSupportFile(name)); }

QString FileUtils::writeString(const QString &name, const QString &text) const {
    const QString path = getLocalSupportFile(name);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return QStringLiteral("cannot create directory for ") + path;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return file.errorString() + QLatin1Char(' ') + path;
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.flush()) return file.errorString() + QLatin1Char(' ') + path;
    return {};
}

QString FileUtils::readString(const QString &file) const {
    const QString path = QFileInfo(file).isAbsolute() ? file : getLocalSupportFile(file);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}
