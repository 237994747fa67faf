/*
 * Resolves names inside the application-support directory and reads, appends, lists, zips and
 * deletes files there. Paths come from getLocalSupportDir(), so the override in m_override
 * redirects them all at once. zipFiles() takes its input from getFileList(), which picks the
 * recent logs and dumps, while cleanLog() scans the directory itself and ignores age.
 */
#include "device/file_utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

FileUtils &FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

QString FileUtils::getLocalSupportDir() const {
    if (!m_override.isEmpty()) return m_override;
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString FileUtils::getLocalSupportFile(const QString &name) const {
    return getLocalSupportDir() + QLatin1Char('/') + name;
}

bool FileUtils::fileExist(const QString &name) const {
    return QFileInfo::exists(getLocalSupportFile(name));
}

QString FileUtils::writeString(const QString &name, const QString &text) const {
    const QString path = getLocalSupportFile(name);
    // The folder is taken from the full path, so a name with a subfolder works too; mkpath also
    // succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("cannot create directory for ") + path;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return file.errorString() + QLatin1Char(' ') + path;
    const QByteArray bytes = text.toUtf8();
    // QFile buffers writes, so a full disk may show up only in flush(); checking write() alone
    // could report success for text that never got out.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString() + QLatin1Char(' ') + path;
    return {};
}

QString FileUtils::readString(const QString &file) const {
    const QString path = QFileInfo(file).isAbsolute() ? file : getLocalSupportFile(file);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

QStringList FileUtils::getFileList(const QDateTime &now) const {
    constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;
    struct Found {
        QString path;
        qint64 changedMs;
    };
    QList<Found> found;
    const QFileInfoList entries = QDir(getLocalSupportDir()).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &info : entries) {
        const QString path = info.absoluteFilePath();
        // The name, not the whole path: a folder called like "app.logs" must not select everything.
        const QString name = info.fileName();
        // Matches anywhere in the name, so "a.log.1" is listed here, whereas cleanLog() goes by
        // the last suffix and leaves that file alone.
        if (!name.contains(QStringLiteral(".log")) && !name.contains(QStringLiteral(".dmp"))) continue;
        const qint64 changedMs = info.lastModified().toMSecsSinceEpoch();
        // A file changed 95 hours ago gives 3 and stays; at exactly 96 hours it gives 4 and drops
        // out. A change time in the future gives zero or less and stays.
        if ((now.toMSecsSinceEpoch() - changedMs) / kDayMs >= 4) continue; // whole days, rounded down
        found.append({path, changedMs});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Found &a, const Found &b) { return a.changedMs < b.changedMs; });
    QStringList files;
    for (const Found &f : std::as_const(found))
        files << f.path;
    return files;
}

std::optional<QString> FileUtils::zipFiles(const QString &name, QString *error) const {
    const QStringList files = getFileList();
    // Nothing to send is not an error: *error stays untouched, which lets the caller tell this
    // case from a failure.
    if (files.isEmpty()) return std::nullopt;
    const QString archive = getLocalSupportFile(name);
    // Shared failure exit that also deletes the half-written archive. Callers close the zip first,
    // because Windows refuses to remove a file that is still open.
    auto fail = [&](const QString &why) -> std::optional<QString> {
        if (error) *error = why;
        QFile::remove(archive);
        return std::nullopt;
    };
    if (QFileInfo::exists(archive) && !QFile::remove(archive))
        return fail(QStringLiteral("cannot replace ") + archive);
    QuaZip zip(archive);
    if (!zip.open(QuaZip::mdCreate)) return fail(QStringLiteral("cannot create ") + archive);
    for (const QString &path : files) {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) {
            zip.close();
            return fail(in.errorString() + QLatin1Char(' ') + path);
        }
        QuaZipFile out(&zip);
        // Entries carry the bare file name, so unpacking does not recreate this machine's folders.
        if (!out.open(QIODevice::WriteOnly, QuaZipNewInfo(QFileInfo(path).fileName(), path))) {
            zip.close();
            return fail(QStringLiteral("cannot add ") + path);
        }
        while (!in.atEnd()) {
            // Copies in pieces of 65536 bytes, so a large dump is never held in memory whole.
            const QByteArray chunk = in.read(1 << 16);
            if (out.write(chunk) != chunk.size()) {
                out.close();
                zip.close();
                return fail(QStringLiteral("cannot write ") + archive);
            }
        }
        // A zip takes one open entry at a time, so this one must end before the next file starts.
        out.close();
    }
    zip.close();
    // Closing writes the zip's central directory, so an error there can be seen only now.
    if (zip.getZipError() != 0) return fail(QStringLiteral("cannot finish ") + archive);
    return archive;
}

void FileUtils::cleanLog() const {
    const QFileInfoList entries = QDir(getLocalSupportDir()).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &info : entries) {
        if (info.suffix() == QStringLiteral("log") || info.suffix() == QStringLiteral("dmp")) {
            QFile::remove(info.absoluteFilePath());
        }
    }
}
