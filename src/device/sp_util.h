#pragma once

#include <QSettings>
#include <QString>
#include <memory>

// The preference store: one INI file in the application's config location.
// Reads before init (or after a failed init) give defaults; writes run init first and report the
// store's success. A file that cannot be read or parsed is left untouched and the run goes on with
// defaults. "shopPassword" is kept encrypted (SecretBox) and handed out decrypted.
class SpUtil {
public:
    static SpUtil &instance();

    bool init();
    bool ensureInitialized() { return m_settings || init(); }
    bool isLoaded() const { return m_settings != nullptr; }

    QString getString(const QString &key, const QString &defValue = QString()) const;
    bool getBool(const QString &key) const;
    qint64 getInt(const QString &key, qint64 defValue) const;
    bool putString(const QString &key, const QString &value);
    bool putBool(const QString &key, bool value);
    bool putInt(const QString &key, qint64 value);
    bool remove(const QString &key);
    bool containsKey(const QString &key) const;
    // A value written with commas reads back as a list; a plain one as a list of one.
    QStringList getStringList(const QString &key) const;
    // The keys of one [section] of the file, without the section's name.
    QStringList keysIn(const QString &section) const;

    QString filePath() const;
    // Tests: another file for the store (empty restores the platform location), and dropping the
    // loaded handle so the next init reads the file again.
    void setFilePathOverride(const QString &path) { m_pathOverride = path; }
    // How a value appears in the debug traces: a secret's value never does.
    static QString traceValue(const QString &key, const QString &value);
    void unload() {
        m_settings.reset();
        m_failedPath.clear();
    }

private:
    SpUtil() = default;
    bool sync();
    static bool isSecret(const QString &key);

    std::unique_ptr<QSettings> m_settings;
    QString m_pathOverride;
    // A file that failed to load stays refused for the run: Qt caches parsed files, so a second
    // QSettings on it would report success and its first write would overwrite the damaged file.
    QString m_failedPath;
};
