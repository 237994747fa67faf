#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// Paths and file operations under the application-support directory, where the logs,
// the database and the upload archive live.
class FileUtils {
public:
    static FileUtils &instance();

    QString getLocalSupportDir() const;
    QString getPlatformPath() const { return getLocalSupportDir(); }
    QString getLocalSupportFile(const QString &name) const;
    bool fileExist(const QString &name) const;
    // Creates the file and its folders when missing, appends UTF-8 text and flushes.
    // Returns an error text, empty on success.
    QString writeString(const QString &name, const QString &text) const;
    // The whole text of a file (absolute path or a name in the support directory); "" when missing.
    QString readString(const QString &file) const;

    // The log and crash-dump files of the last four whole days (their path contains ".log" or ".dmp"),
    // oldest change first; only the support directory itself, not its subdirectories.
    QStringList getFileList(const QDateTime &now = QDateTime::currentDateTime()) const;
    // Zips getFileList() into the support directory under `name` (replacing an older archive) and
    // gives the archive's path; none when there is nothing to send or the archive cannot be written
    // (then `error` says why).
    std::optional<QString> zipFiles(const QString &name, QString *error = nullptr) const;
    // Deletes every ".log" and ".dmp" file of the support directory, whatever its age.
    void cleanLog() const;

    // Tests point the support directory elsewhere; empty restores the platform location.
    void setSupportDirOverride(const QString &dir) { m_override = dir; }

private:
    QString m_override;
};
