/*
 * Keeps one translator installed in the application and the name of its language. Start-up loads
 * the stored language; a later switch normalises the name, loads the file, stores the choice,
 * refreshes the texts and then tells listeners. Loading is the step that may fail, and everything
 * after it depends on its success, so a missing file leaves the previous language in place.
 */
#include "localization_service.h"

#include "device/log_work.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

LocalizationService &LocalizationService::instance() {
    static LocalizationService service;
    return service;
}

// " en-us " is trimmed, becomes "en_us" and matches "en_US" regardless of case. The result is one
// of the supported names, so it can be used directly in a file name.
QString LocalizationService::normalise(const QString &locale) {
    QString name = locale.trimmed();
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    for (const QString &supported : supportedLocales())
        if (name.compare(supported, Qt::CaseInsensitive) == 0) return supported;
    // A bare language code picks the first supported language that speaks it.
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    // Only a code without a region gets here: "zh" gives "zh_CN", the first in the list. A region
    // that is not supported goes to the fallback instead, so "en_GB" gives "zh_CN", not "en_US".
    if (!language.isEmpty() && !name.contains(QLatin1Char('_')))
        for (const QString &supported : supportedLocales())
            if (supported.startsWith(language + QLatin1Char('_'), Qt::CaseInsensitive)) return supported;
    return fallbackLocale();
}

QString LocalizationService::storePath() const {
    if (!m_storeOverride.isEmpty()) return m_storeOverride;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/localization.ini");
}

QString LocalizationService::rememberedLocale() const {
    QSettings store(storePath(), QSettings::IniFormat);
    return store.value(QStringLiteral("locale")).toString();
}

void LocalizationService::remember(const QString &locale) const {
    QSettings store(storePath(), QSettings::IniFormat);
    store.setValue(QStringLiteral("locale"), locale);
    store.sync();
}

// The initialised flag says that this ran, not that a file was found; without one, currentLocale
// reports the fallback.
void LocalizationService::init() {
    const QString saved = rememberedLocale();
    load(saved.isEmpty() ? fallbackLocale() : normalise(saved));
    m_initialised = true;
}

// The new file is read into a separate translator first, so a failure returns before the installed
// one is touched.
bool LocalizationService::load(const QString &locale) {
    auto translator = std::make_unique<QTranslator>();
    const QString file = QStringLiteral("kds_") + locale;
    if (!translator->load(file, m_translationsDir)) {
        LogWork::instance().writeLog(QStringLiteral("translation file missing: ") + file);
        return false;
    }
    if (m_translator && QCoreApplication::instance()) QCoreApplication::removeTranslator(m_translator.get());
    m_translator = std::move(translator);
    // The application does not own the translator; m_translator has to keep it alive as long as it
    // is installed.
    if (QCoreApplication::instance()) QCoreApplication::installTranslator(m_translator.get());
    m_locale = locale;
    return true;
}

void LocalizationService::changeLanguage(const QString &locale) {
    if (!m_screenAvailable) return;
    const QString target = normalise(locale);
    if (!load(target)) return;
    // Stored only after a successful load, so the next start does not pick a language whose file
    // could not be read. Listeners of the signal run last, when the texts have been refreshed.
    remember(target);
    if (m_retranslate) m_retranslate();
    emit localeChanged(target);
}

QString LocalizationService::currentLocale() const {
    return m_locale.isEmpty() ? fallbackLocale() : m_locale;
}

// The store file, its path override and the translations folder are kept, so a following init
// reads the same places again.
void LocalizationService::reset() {
    if (m_translator && QCoreApplication::instance()) QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    m_locale.clear();
    m_initialised = false;
    m_screenAvailable = false;
    m_retranslate = nullptr;
}
