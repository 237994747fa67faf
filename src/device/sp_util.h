#pragma once

#include <QSettings>
#include <QString>
#include <memory>

// The preference store: one INI file in the application's config location.
// Reads before init give defaults; writes run init first and report the store's success.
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

    QString filePath() const;
    // Tests: drop the loaded handle so the next init reads the file again.
    void unload() { m_settings.reset(); }

private:
    SpUtil() = default;
    bool sync();

    std::unique_ptr<QSettings> m_settings;
};
