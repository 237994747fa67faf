#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <functional>
#include <memory>

// The translation lookup by key. It keeps the last chosen language across runs in its own small
// store, loads the matching translation file and tells the screens to show their texts again.
class LocalizationService : public QObject {
    Q_OBJECT
public:
    static LocalizationService &instance();

    // Languages in their order of preference; the first is also the fallback.
    static QStringList supportedLocales() {
        return {QStringLiteral("zh_CN"), QStringLiteral("zh_HK"), QStringLiteral("en_US")};
    }
    static QString fallbackLocale() { return QStringLiteral("zh_CN"); }
    // "zh_HK", "en-US", "zh" → a supported name, or the fallback.
    static QString normalise(const QString &locale);

    // Loads the remembered language (or the fallback) into the lookup.
    void init();
    bool isInitialised() const { return m_initialised; }

    // Switches the lookup (and remembers the choice) when a screen exists; otherwise does nothing.
    void changeLanguage(const QString &locale);
    // The lookup's language, "zh_CN" when it has none.
    QString currentLocale() const;

    // The screen layer says whether it exists, and how it refreshes its texts after a switch.
    void setScreenAvailable(bool available) { m_screenAvailable = available; }
    bool screenAvailable() const { return m_screenAvailable; }
    void setRetranslate(std::function<void()> retranslate) { m_retranslate = std::move(retranslate); }

    // Where the language is remembered; tests point it elsewhere.
    QString storePath() const;
    void setStorePathOverride(const QString &path) { m_storeOverride = path; }
    // Where translation files are read (resource folder by default).
    void setTranslationsDir(const QString &dir) { m_translationsDir = dir; }

    // Forgets the loaded state (tests).
    void reset();

signals:
    void localeChanged(const QString &locale);

private:
    LocalizationService() = default;
    bool load(const QString &locale);
    QString rememberedLocale() const;
    void remember(const QString &locale) const;

    bool m_initialised = false;
    bool m_screenAvailable = false;
    QString m_locale;
    QString m_storeOverride;
    QString m_translationsDir = QStringLiteral(":/i18n");
    std::unique_ptr<QTranslator> m_translator;
    std::function<void()> m_retranslate;
};
