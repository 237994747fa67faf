/*
 * Holds the current locale, taken at first from the localization service, and on a real change
 * stores it before switching that service.
 */
#include "current_language_notifier.h"

#include "app/localization_service.h"
#include "device/local_repository.h"

CurrentLanguageNotifier::CurrentLanguageNotifier(QObject *parent) : QObject(parent) {
    m_language = LocalizationService::instance().currentLocale();
}

CurrentLanguageNotifier &CurrentLanguageNotifier::instance() {
    static CurrentLanguageNotifier notifier;
    return notifier;
}

void CurrentLanguageNotifier::changeLanguage(const QString &locale) {
    // Normalising first lets different spellings of the current locale count as no change.
    const QString target = LocalizationService::normalise(locale);
    if (target == m_language.value()) return;
    m_language = target;
    // A target of "en_US" is stored as "en" and "US"; without an underscore the second part is
    // empty.
    LocalRepository::instance().saveLanguageCode(target.section(QLatin1Char('_'), 0, 0));
    LocalRepository::instance().saveCountyCode(target.section(QLatin1Char('_'), 1, 1));
    LocalizationService::instance().changeLanguage(target);
}
