// The preferences file and the deployment file, as a start reads them. The first byte picks the file,
// the rest is its content. A start may write either file (a preference saved, a clear mail password
// sealed); the next start must read the same values from what it left.
#include "device/aes_gcm_protector.h"
#include "device/file_utils.h"
#include "device/local_repository.h"
#include "device/mail_address.h"
#include "device/secret_box.h"
#include "device/sp_util.h"
#include "fuzz_app.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(bytes);
}

[[noreturn]] void fail(const char *what, const QString &first, const QString &second) {
    std::fprintf(stderr, "%s\nfirst:  %s\nsecond: %s\n", what, qPrintable(first), qPrintable(second));
    std::abort();
}

// What a start reads from the preferences: every key of the file as text and as a list, and the
// repository's values.
QStringList preferences() {
    const SpUtil &sp = SpUtil::instance();
    const LocalRepository &repo = LocalRepository::instance();
    QStringList values{repo.getShopId(),       repo.getCashierId(),  repo.getUuid(),
                       repo.getDeviceId(),     repo.getSn(),         repo.getDeviceType(),
                       repo.getLanguageCode(), repo.getCountyCode(), repo.getOsVersion()};
    for (const QString &key : sp.keysIn(QString()))
        if (key != QLatin1String("fuzzProbe"))
            values << key + QLatin1Char('=') + sp.getString(key) + QLatin1Char('|') +
                          sp.getStringList(key).join(QLatin1Char('|'));
    return values;
}

// Saving one preference rewrites the whole file; the others must read back as they were.
void preferencesFile(const QTemporaryDir &dir, const QByteArray &content) {
    const QString first = dir.filePath(QStringLiteral("first.ini"));
    const QString second = dir.filePath(QStringLiteral("second.ini"));
    writeFile(first, content);
    SpUtil &sp = SpUtil::instance();
    sp.unload();
    sp.setFilePathOverride(first);
    if (!sp.init()) return; // refused: left untouched, the run goes on with defaults
    const QStringList before = preferences();
    if (!sp.putString(QStringLiteral("fuzzProbe"), QStringLiteral("1"))) return;
    sp.unload();
    // Another path: Qt keeps a parsed file in a cache of its own, which a second read would only meet.
    if (!QFile::copy(first, second)) std::abort();
    sp.setFilePathOverride(second);
    if (!sp.init()) fail("a saved preferences file cannot be read", before.join('\n'), QString());
    const QStringList after = preferences();
    sp.unload();
    if (after != before) fail("a save changed other preferences", before.join('\n'), after.join('\n'));
}

QString describe(const MailAddress &m, const QString &error) {
    return QStringList{m.host, QString::number(m.port),     m.userName, m.from, m.password,
                       m.to,   m.cc.join(QLatin1Char(',')), m.caFile,   error}
        .join(QLatin1Char('|'));
}

void deploymentFile(const QTemporaryDir &dir, const QByteArray &content) {
    const QString file = dir.filePath(QStringLiteral("deployment.ini"));
    writeFile(file, content);
    QString error;
    const QString first = describe(MailAddress::load(file, &error), error);
    // The next start reads what this one left, under another path: Qt keeps a parsed file in a cache of
    // its own (without its parse error), which a second read in the same process would only meet.
    const QString next = dir.filePath(QStringLiteral("next.ini"));
    if (!QFile::copy(file, next)) std::abort();
    const QString second = describe(MailAddress::load(next, &error), error).replace(next, file);
    if (first != second) fail("the deployment file reads differently on the second start", first, second);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    FuzzApp::start(argc, argv);
    static QTemporaryDir home;
    SecretBox::instance().setProtector(
        std::make_unique<AesGcmProtector>(home.filePath(QStringLiteral("key"))));
    FileUtils::instance().setSupportDirOverride(home.filePath(QStringLiteral("support")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0) return 0;
    const QByteArray content(reinterpret_cast<const char *>(data) + 1, qsizetype(size) - 1);
    QTemporaryDir dir;
    if (data[0] & 1)
        deploymentFile(dir, content);
    else
        preferencesFile(dir, content);
    return 0;
}
