/*
 * Tests the language lookup at run time and then the translation files against the source tree.
 * The first half drives LocalizationService, SpUtil and CurrentLanguageNotifier; the services are
 * singletons, so a choice made in one test would reach the next if init() did not clear it through
 * freshStart(). The second half needs no service state apart from the list of supported locales:
 * it scans files below KDS_SOURCE_DIR with regular expressions, collects each mismatch as a line
 * of text and fails once with the whole list.
 */
#include "app/app_channel_manager.h"
#include "app/app_text.h"
#include "app/current_language_notifier.h"
#include "app/localization_service.h"
#include "device/sp_util.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QtTest>

namespace {
// An empty error means the file was read to its end. When error is set, texts may hold only the
// entries read before the failure, so callers check error first.
struct Catalogue {
    QHash<QString, QString> texts; // id -> translation
    QString error;
};

Catalogue readTs(const QString &path) {
    Catalogue c;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        c.error = QStringLiteral("cannot open ") + path;
        return c;
    }
    QXmlStreamReader xml(&file);
    QString id;
    // A parse error also makes atEnd() true, so a broken file ends the loop and is reported below
    // instead of spinning.
    while (!xml.atEnd()) {
        xml.readNext();
        // The id of the last message start tag is kept until its translation element arrives,
        // which relies on the id standing on the enclosing element. readElementText() accepts
        // plain text only; a child element inside the translation raises a reader error and so
        // ends up in error.
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("message"))
            id = xml.attributes().value(QStringLiteral("id")).toString();
        else if (xml.name() == QLatin1String("translation"))
            c.texts.insert(id, xml.readElementText());
    }
    if (xml.hasError()) c.error = path + QStringLiteral(": ") + xml.errorString();
    return c;
}

// Every text key that the sources and screens use as a literal: any "kds_…" text in the screens and the
// shell, and in the other libraries the texts handed to the translation and toast calls.
QSet<QString> keysUsedInSources() {
    const QRegularExpression kdsKey(QStringLiteral("\"(kds_[A-Za-z0-9_]+)\""));
    // The optional inner group lets one pattern match both a bare literal and a wrapped one:
    // AppText::tr(QStringLiteral("minimize")) and qsTrId("minimize") both capture minimize. The
    // literal must follow the bracket directly, so keys held in variables are not found here.
    const QRegularExpression lookup(
        QStringLiteral("(?:qsTrId|qtTrId|AppText::tr|ToastUtils::toast|ToastUtils::showToastCenter)\\((?:"
                       "QStringLiteral\\()?\"([^\"]+)\""));
    QSet<QString> keys;
    // KDS_SOURCE_DIR has to be a string literal from the build, because it is joined to "/src" by
    // literal concatenation.
    QDirIterator it(QStringLiteral(KDS_SOURCE_DIR "/src"),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(f.readAll());
        const QString path = it.filePath();
        const bool screens = path.endsWith(QLatin1String(".qml")) ||
                             path.contains(QLatin1String("/src/ui/")) ||
                             path.contains(QLatin1String("/src/app/"));
        // Both patterns put the key in group 1, so one loop serves them. A kds_ key inside a
        // lookup call matches twice in a screen, and the set folds the two into one.
        for (const auto &re :
             screens ? QList<QRegularExpression>{kdsKey, lookup} : QList<QRegularExpression>{lookup}) {
            auto matches = re.globalMatch(text);
            while (matches.hasNext())
                keys.insert(matches.next().captured(1));
        }
    }
    return keys;
}

// Gives the distinct argument numbers in ascending order, so texts may reorder or repeat them: "%2
// of %1, %1" yields 1, 2. One digit is read per marker, so "%12" counts as 1.
QList<int> placeholders(const QString &text) {
    QList<int> found;
    auto matches = QRegularExpression(QStringLiteral("%(\\d)")).globalMatch(text);
    while (matches.hasNext())
        found << matches.next().captured(1).toInt();
    std::sort(found.begin(), found.end());
    // std::unique drops only neighbouring duplicates, which is why the sort comes first.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}
} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

    void freshStart() {
        // A choice lives in the two preference values and in the lookup's own file as well as in
        // memory. reset() alone would not forget it: the switching test resets, calls init() and
        // gets en_US back.
        SpUtil::instance().remove(QStringLiteral("languageCode"));
        SpUtil::instance().remove(QStringLiteral("countryCode"));
        QFile::remove(LocalizationService::instance().storePath());
        LocalizationService::instance().reset();
    }

private slots:
    void initTestCase() {
        // Test mode redirects the standard paths away from the user's real settings, so it must be
        // on before SpUtil opens its store.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(SpUtil::instance().init());
    }
    // Qt Test calls this before each test function and each data row.
    void init() { freshStart(); }

    void firstRunDefaultsToSimplifiedChinese() {
        LocalizationService::instance().init();
        QCOMPARE(LocalizationService::instance().currentLocale(), QStringLiteral("zh_CN"));
        AppChannelManager::setDefaultChannelLanguage();
        QCOMPARE(SpUtil::instance().getString(QStringLiteral("languageCode")), QStringLiteral("zh"));
        QCOMPARE(SpUtil::instance().getString(QStringLiteral("countryCode")), QStringLiteral("CN"));
        QCOMPARE(AppText::tr(QStringLiteral("minimize")), QStringLiteral("最小化"));

        // A stored choice is kept on later runs.
        SpUtil::instance().putString(QStringLiteral("languageCode"), QStringLiteral("en"));
        SpUtil::instance().putString(QStringLiteral("countryCode"), QStringLiteral("US"));
        AppChannelManager::setDefaultChannelLanguage();
        QCOMPARE(SpUtil::instance().getString(QStringLiteral("languageCode")), QStringLiteral("en"));
    }

    void switchingLanguageTranslatesStoresAndIsRemembered() {
        LocalizationService::instance().init();
        // Without an available screen the change below would be ignored, as
        // withoutAScreenTheLookupStays() shows.
        LocalizationService::instance().setScreenAvailable(true);
        int retranslated = 0;
        LocalizationService::instance().setRetranslate([&] { ++retranslated; });
        CurrentLanguageNotifier notifier;
        QSignalSpy changed(&notifier, &CurrentLanguageNotifier::currentLanguageChanged);

        // One change must give exactly one signal and one retranslation, and the locale is stored
        // split: en_US becomes "en" and "US".
        notifier.changeLanguage(QStringLiteral("en_US"));
        QCOMPARE(notifier.currentLanguage(), QStringLiteral("en_US"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(retranslated, 1);
        QCOMPARE(SpUtil::instance().getString(QStringLiteral("languageCode")), QStringLiteral("en"));
        QCOMPARE(SpUtil::instance().getString(QStringLiteral("countryCode")), QStringLiteral("US"));
        QCOMPARE(AppText::tr(QStringLiteral("minimize")), QStringLiteral("Minimize"));
        // Server messages are not keys and pass unchanged.
        QCOMPARE(AppText::tr(QStringLiteral("登录过期:x")), QStringLiteral("登录过期:x"));

        // The lookup remembers the language for the next run.
        LocalizationService::instance().reset();
        // Nothing is written between reset() and init(), so en_US can only come from what the
        // change itself stored.
        LocalizationService::instance().init();
        QCOMPARE(LocalizationService::instance().currentLocale(), QStringLiteral("en_US"));
    }

    void choosingTheShownLanguageChangesNothing() {
        LocalizationService::instance().init();
        LocalizationService::instance().setScreenAvailable(true);
        CurrentLanguageNotifier notifier;
        QCOMPARE(notifier.currentLanguage(), QStringLiteral("zh_CN"));
        QSignalSpy changed(&notifier, &CurrentLanguageNotifier::currentLanguageChanged);
        notifier.changeLanguage(QStringLiteral("zh_CN"));
        QCOMPARE(changed.size(), 0);
        // freshStart() removed both the preference and the file, so their absence shows that
        // neither init() nor the repeated choice wrote them.
        QVERIFY(!SpUtil::instance().containsKey(QStringLiteral("languageCode")));
        QVERIFY(!QFile::exists(LocalizationService::instance().storePath()));
    }

    // Relies on freshStart() to undo the screen flag that earlier tests set; the request for zh_HK
    // then leaves zh_CN in place.
    void withoutAScreenTheLookupStays() {
        LocalizationService::instance().init();
        LocalizationService::instance().changeLanguage(QStringLiteral("zh_HK"));
        QCOMPARE(LocalizationService::instance().currentLocale(), QStringLiteral("zh_CN"));
    }

    void normalise_data() {
        // The rows cover the steps of the mapping: a dash counts as an underscore, a bare language
        // gets its region, and anything unsupported or empty falls back to zh_CN.
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");
        QTest::newRow("exact") << "zh_HK"
                               << "zh_HK";
        QTest::newRow("dash") << "en-US"
                              << "en_US";
        QTest::newRow("language only") << "en"
                                       << "en_US";
        QTest::newRow("unsupported") << "fr_FR"
                                     << "zh_CN";
        QTest::newRow("empty") << ""
                               << "zh_CN";
    }
    void normalise() {
        QFETCH(QString, given);
        QFETCH(QString, expected);
        QCOMPARE(LocalizationService::normalise(given), expected);
    }

    // A Chinese text written into a screen is shown as it stands in every language: the screens hand each
    // of their texts to the lookup (a Chinese wording may be its own key).
    void screensHandTheirChineseTextsToTheLookup() {
        // Matches a quoted literal with at least one Han character. Quotes and backslashes are
        // excluded from the body, so a match cannot run from one literal into the next, and
        // literals with escapes are not examined.
        const QRegularExpression literal(QStringLiteral("\"([^\"\\\\]*\\p{Han}[^\"\\\\]*)\""));
        QStringList problems;
        QDirIterator it(QStringLiteral(KDS_SOURCE_DIR "/src/ui/qml"), {QStringLiteral("*.qml")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
            for (int n = 0; n < lines.size(); ++n) {
                // Cuts the line at its first "//" so that Chinese wording in comments is not
                // reported.
                const QString code = lines.at(n).section(QStringLiteral("//"), 0, 0);
                auto matches = literal.globalMatch(code);
                while (matches.hasNext()) {
                    const auto m = matches.next();
                    // The match starts at the opening quote, so the text before it must end in the
                    // call itself: qsTrId("中文") passes, while text: "中文" is listed with its file
                    // and line.
                    if (!code.left(m.capturedStart()).endsWith(QLatin1String("qsTrId(")))
                        problems << it.fileName() + QLatin1Char(':') + QString::number(n + 1) +
                                        QStringLiteral(": ") + m.captured(1);
                }
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void everyKeyHasATextInEveryLanguage() {
        QSet<QString> required = keysUsedInSources();
        QFile list(QStringLiteral(KDS_SOURCE_DIR "/assets/translations/required_keys.txt"));
        QVERIFY(list.open(QIODevice::ReadOnly));
        // Blank lines are skipped, and a comment needs its # in the first column because that test
        // looks at the untrimmed line. Trimming the key also removes a carriage return.
        for (const QByteArray &line : list.readAll().split('\n'))
            if (!line.trimmed().isEmpty() && !line.startsWith('#'))
                required.insert(QString::fromUtf8(line.trimmed()));
        // Guards against an empty scan: with no keys collected, the loop over required would pass
        // without testing anything.
        QVERIFY(required.contains(QStringLiteral("kds_start_page_title")));

        QHash<QString, Catalogue> all;
        for (const QString &locale : LocalizationService::supportedLocales()) {
            all[locale] = readTs(QStringLiteral(KDS_SOURCE_DIR "/assets/translations/kds_") + locale +
                                 QStringLiteral(".ts"));
            QVERIFY2(all[locale].error.isEmpty(), qPrintable(all[locale].error));
        }
        QStringList problems;
        for (const QString &key : required) {
            for (const QString &locale : LocalizationService::supportedLocales()) {
                // value() gives an empty string for an absent key, so a missing entry and a blank
                // translation are reported alike.
                const QString text = all[locale].texts.value(key);
                if (text.trimmed().isEmpty()) problems << locale + QStringLiteral(" lacks ") + key;
            }
        }
        // Every language offers the same keys with the same positional arguments.
        for (auto it = all.value(QStringLiteral("zh_CN")).texts.cbegin();
             it != all.value(QStringLiteral("zh_CN")).texts.cend(); ++it) {
            for (const QString &locale : {QStringLiteral("zh_HK"), QStringLiteral("en_US")}) {
                // Presence is tested first so that a missing key is reported as missing and not as
                // an argument mismatch. "%1/%2" and "%2 of %1" agree, since both reduce to 1, 2.
                if (!all[locale].texts.contains(it.key()))
                    problems << locale + QStringLiteral(" lacks ") + it.key();
                else if (placeholders(all[locale].texts.value(it.key())) != placeholders(it.value()))
                    problems << locale + QStringLiteral(" arguments differ for ") + it.key();
            }
        }
        // Hash iteration order can differ between runs; sorting keeps the failure text stable.
        problems.sort();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
