/*
 * Reads the mail account from an INI file, checks it and keeps one copy for the whole process.
 * load() does the checks first and turns to the password last, so a file refused for its port or a
 * line break is never rewritten. A password found in the clear is used as it is and also passed to
 * sealInFile(), whose failure only logs a warning and leaves the account usable.
 */
#include "device/mail_address.h"

#include "device/deployment_file_sealer.h"
#include "device/log_work.h"
#include "device/secret_box.h"
#include "device/sp_util.h"

#include <QFileInfo>
#include <QSettings>
#include <optional>

namespace {

const QString kProtectedPrefix = QStringLiteral("enc1:");

std::optional<MailAddress> g_current;

bool hasLineBreak(const QString &text) {
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

void warnClear(const QString &file, const QString &why) {
    LogWork::instance().writeLog(
        QStringLiteral("warning: the mail password in the deployment file stays in the clear (") + why +
        QStringLiteral("); replace it by its protected form: ") + file);
}

// Replaces a clear password in the file by its protected form. A file its owner may not write is
// a read-only deployment: it is left as the installer made it, and every start says so.
void sealInFile(const QString &file, const QString &clear) {
    // This looks at the owner's permission bit, not at whether the current process could write the
    // file.
    if (!(QFileInfo(file).permissions() & QFileDevice::WriteOwner)) {
        warnClear(file, QStringLiteral("the file is read-only"));
        return;
    }
    const std::optional<QString> sealed = SecretBox::instance().encrypt(clear);
    if (!sealed) {
        warnClear(file, QStringLiteral("it cannot be encrypted: ") + SecretBox::instance().lastError());
        return;
    }
    QString why;
    if (!DeploymentFileSealer::sealInPlace(file, clear, *sealed, &why)) warnClear(file, why);
}

} // namespace

QString MailAddress::deploymentFile() {
    const QString chosen = SpUtil::instance().getString(QStringLiteral("kdsDeploymentFile"));
    if (!chosen.isEmpty()) return chosen;
    return QStringLiteral(KDS_DEPLOYMENT_FILE);
}

MailAddress MailAddress::load(const QString &file, QString *error) {
    // Every failure returns a default account, whose empty host makes isComplete() false, so
    // callers that pass no `error` can still tell.
    auto fail = [error](const QString &why) {
        if (error) *error = why;
        return MailAddress{};
    };
    if (file.isEmpty()) return fail(QStringLiteral("no deployment file configured"));
    if (!QFileInfo(file).isFile()) return fail(QStringLiteral("deployment file not found: ") + file);
    QSettings settings(file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return fail(QStringLiteral("deployment file unreadable: ") + file);
    settings.beginGroup(QStringLiteral("mail"));
    MailAddress mail;
    mail.host = settings.value(QStringLiteral("host")).toString().trimmed();
    // Text that is not a number becomes 0 here and is then refused by the range check below; a
    // missing entry gives 465.
    mail.port = settings.value(QStringLiteral("port"), 465).toInt();
    mail.userName = settings.value(QStringLiteral("user")).toString().trimmed();
    mail.from = settings.value(QStringLiteral("from")).toString().trimmed();
    mail.to = settings.value(QStringLiteral("to")).toString().trimmed();
    // QSettings splits an unquoted "a, b" into a list already.
    const QVariant cc = settings.value(QStringLiteral("cc"));
    // An unquoted `a, b` arrives as a list and a quoted one as a single string to split; both end
    // as two trimmed items. A missing entry splits into one empty item, which the loop drops.
    const QStringList ccItems =
        cc.typeId() == QMetaType::QStringList ? cc.toStringList() : cc.toString().split(QLatin1Char(','));
    for (const QString &item : ccItems) {
        if (!item.trimmed().isEmpty()) mail.cc << item.trimmed();
    }
    mail.caFile = settings.value(QStringLiteral("caFile")).toString().trimmed();
    if (mail.port <= 0 || mail.port > 65535) return fail(QStringLiteral("invalid mail port"));
    // Mail headers and SMTP commands are line-based, so a break inside one of these values would
    // end its line early.
    for (const QString &field : QStringList{mail.host, mail.userName, mail.from, mail.to} + mail.cc) {
        if (hasLineBreak(field)) return fail(QStringLiteral("line break in a mail setting"));
    }

    const QString stored = settings.value(QStringLiteral("password")).toString();
    settings.endGroup();
    if (stored.startsWith(kProtectedPrefix)) {
        const std::optional<QString> plain = SecretBox::instance().decrypt(stored);
        if (!plain)
            return fail(QStringLiteral("mail password cannot be opened: ") +
                        SecretBox::instance().lastError());
        mail.password = *plain;
    } else {
        mail.password = stored;
        if (!stored.isEmpty()) sealInFile(file, stored);
    }
    if (error) error->clear();
    return mail;
}

const MailAddress &MailAddress::current() {
    // A failed load is cached as well, and its reason is not kept: the file is not read again in
    // this run unless setCurrent() replaces the account. The returned reference points at the
    // shared object, so code on another thread should work on a copy, as the uploader's worker
    // does.
    if (!g_current) g_current = load(deploymentFile());
    return *g_current;
}

void MailAddress::loadAtStart() {
    current();
}

void MailAddress::setCurrent(const MailAddress &address) {
    g_current = address;
}
