#pragma once

#include <QString>
#include <QStringList>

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

    // Tests point the support directory elsewhere; empty restores the platform location.
    void setSupportDirOverride(const QString &dir) { m_override = dir; }

private:
    QString m_override;
};
