#include "device/sp_util.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString preferencesPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/preferences.ini");
}

} // namespace

SpUtil &SpUtil::instance() {
    static SpUtil util;
    return util;
}

QString SpUtil::filePath() const { return preferencesPath(); }

bool SpUtil::init() {
    if (m_settings) return true;
    const QString path = preferencesPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (settings->status() != QSettings::NoError) {
#ifdef KDS_DEBUG_TRACES
        qDebug().noquote() << "SpUtil error init: " << path;
#endif
        return false;
    }
    m_settings = std::move(settings);
    return true;
}

QString SpUtil::getString(const QString &key, const QString &defValue) const {
    if (!m_settings) return defValue;
    return m_settings->value(key, defValue).toString();
}

bool SpUtil::getBool(const QString &key) const {
    if (!m_settings) return false;
    return m_settings->value(key, false).toBool();
}

qint64 SpUtil::getInt(const QString &key, qint64 defValue) const {
    if (!m_settings) return defValue;
    bool ok = false;
    const qint64 value = m_settings->value(key, defValue).toLongLong(&ok);
    return ok ? value : defValue;
}

bool SpUtil::sync() {
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

bool SpUtil::putString(const QString &key, const QString &value) {
    if (!ensureInitialized()) return false;
    m_settings->setValue(key, value);
    return sync();
}

bool SpUtil::putBool(const QString &key, bool value) {
    if (!ensureInitialized()) return false;
    m_settings->setValue(key, value);
    return sync();
}

bool SpUtil::putInt(const QString &key, qint64 value) {
    if (!ensureInitialized()) return false;
    m_settings->setValue(key, value);
    return sync();
}

bool SpUtil::remove(const QString &key) {
    if (!ensureInitialized()) return false;
    m_settings->remove(key);
    return sync();
}

bool SpUtil::containsKey(const QString &key) const { return m_settings && m_settings->contains(key); }
