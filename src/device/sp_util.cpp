/*
 * Keeps the preferences in one INI file behind a single QSettings handle, which exists only after
 * init has read the file successfully. Reads use the handle if it is there and otherwise answer
 * with a default. Writes first make sure the handle exists, then change the value and flush it
 * through sync, whose status becomes their result. The password key alone takes a detour through
 * SecretBox, sealed in putString and opened in getString.
 */
#include "device/sp_util.h"

#include "device/log_work.h"
#include "device/logger_utils.h"
#include "device/secret_box.h"
#include "device/sp_keys.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

SpUtil &SpUtil::instance() {
    static SpUtil util;
    return util;
}

// Worked out anew on each call, but init returns early while a handle is loaded, so a changed
// override takes effect only after unload.
QString SpUtil::filePath() const {
    if (!m_pathOverride.isEmpty()) return m_pathOverride;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/preferences.ini");
}

bool SpUtil::isSecret(const QString &key) {
    return key == SpKeys::shopPassword;
}

QString SpUtil::traceValue(const QString &key, const QString &value) {
    return isSecret(key) ? QStringLiteral("******") : value;
}

bool SpUtil::init() {
    if (m_settings) return true;
    const QString path = filePath();
    // The refusal is tied to the path: an override to another file gets a fresh try, and unload
    // clears the refusal.
    if (path == m_failedPath) return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Held locally until the status check has passed, so m_settings never points to a store that
    // failed to load. A file that does not exist yet is no error for QSettings and simply gives an
    // empty store.
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    (void)settings->allKeys(); // QSettings reads lazily; the status is known only after a read
    if (settings->status() != QSettings::NoError) {
        // Unreadable (AccessError) or not an INI file (FormatError): keep no handle, so nothing
        // overwrites the file and the run continues on defaults.
        const QString reason = settings->status() == QSettings::AccessError ? QStringLiteral("cannot read ")
                                                                            : QStringLiteral("cannot parse ");
        LoggerUtils::e(QStringLiteral("SpUtil error init: ") + reason + path);
        LogWork::instance().writeLog(QStringLiteral("SpUtil error init: ") + reason + path);
        m_failedPath = path;
        return false;
    }
    m_settings = std::move(settings);
    return true;
}

QString SpUtil::getString(const QString &key, const QString &defValue) const {
    QString value = m_settings ? m_settings->value(key, defValue).toString() : defValue;
    // The contains check keeps a caller's plain default away from decrypt, which expects sealed
    // text. An empty stored value is returned as it is.
    if (isSecret(key) && m_settings && m_settings->contains(key) && !value.isEmpty()) {
        const auto plain = SecretBox::instance().decrypt(value);
        if (!plain)
            LogWork::instance().writeLog(QStringLiteral("stored ") + key +
                                         QStringLiteral(" does not decrypt, treated as empty: ") +
                                         SecretBox::instance().lastError());
        // A value that cannot be decrypted becomes an empty string, not defValue, because the key
        // does exist.
        value = plain.value_or(QString());
    }
    LoggerUtils::d(QStringLiteral("getString key:") + key + QStringLiteral(" value:") +
                   traceValue(key, value));
    return value;
}

bool SpUtil::getBool(const QString &key) const {
    const bool value = m_settings && m_settings->value(key, false).toBool();
    LoggerUtils::d(QStringLiteral("getBool key:") + key + QStringLiteral(" value:") +
                   (value ? QStringLiteral("true") : QStringLiteral("false")));
    return value;
}

// A stored value that is not a whole number counts as missing: "12" gives 12, while "abc" leaves
// ok false and gives defValue.
qint64 SpUtil::getInt(const QString &key, qint64 defValue) const {
    qint64 value = defValue;
    if (m_settings) {
        bool ok = false;
        const qint64 stored = m_settings->value(key, defValue).toLongLong(&ok);
        if (ok) value = stored;
    }
    LoggerUtils::d(QStringLiteral("getInt key:") + key + QStringLiteral(" value:") + QString::number(value));
    return value;
}

// Needs a loaded handle, as it uses m_settings without a test; each put method and remove call
// ensureInitialized first.
bool SpUtil::sync() {
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

// The trace comes before the initialisation, so an attempted write shows up in the log even when
// it is not stored.
bool SpUtil::putString(const QString &key, const QString &value) {
    LoggerUtils::d(QStringLiteral("putString key:") + key + QStringLiteral(" value:") +
                   traceValue(key, value));
    if (!ensureInitialized()) return false;
    QString stored = value;
    if (isSecret(key)) {
        const auto sealed = SecretBox::instance().encrypt(value);
        if (!sealed) {
            // Never fall back to storing the secret in the clear.
            LogWork::instance().writeLog(QStringLiteral("cannot encrypt ") + key +
                                         QStringLiteral(", not stored: ") +
                                         SecretBox::instance().lastError());
            return false;
        }
        stored = *sealed;
    }
    m_settings->setValue(key, stored);
    return sync();
}

bool SpUtil::putBool(const QString &key, bool value) {
    LoggerUtils::d(QStringLiteral("putBool key:") + key + QStringLiteral(" value:") +
                   (value ? QStringLiteral("true") : QStringLiteral("false")));
    if (!ensureInitialized()) return false;
    m_settings->setValue(key, value);
    return sync();
}

bool SpUtil::putInt(const QString &key, qint64 value) {
    LoggerUtils::d(QStringLiteral("putInt key:") + key + QStringLiteral(" value:") + QString::number(value));
    if (!ensureInitialized()) return false;
    m_settings->setValue(key, value);
    return sync();
}

bool SpUtil::remove(const QString &key) {
    if (!ensureInitialized()) return false;
    m_settings->remove(key);
    return sync();
}

// Looks only for the key, so a password that no longer decrypts still counts as present although
// getString gives an empty text.
bool SpUtil::containsKey(const QString &key) const {
    return m_settings && m_settings->contains(key);
}

QStringList SpUtil::getStringList(const QString &key) const {
    return m_settings ? m_settings->value(key).toStringList() : QStringList();
}

QStringList SpUtil::keysIn(const QString &section) const {
    if (!m_settings) return {};
    // beginGroup puts the section in front of every key used on this shared handle until endGroup,
    // so the two calls must stay paired; otherwise later reads and writes would land inside the
    // section.
    m_settings->beginGroup(section);
    const QStringList keys = m_settings->childKeys();
    m_settings->endGroup();
    return keys;
}
