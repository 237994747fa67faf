/*
 * Swaps one INI value at byte level and checks the result through the settings reader before it
 * replaces the file. sealInPlace() lets withPassword() splice in the sealed text, writes a
 * temporary sibling and compares both files key by key. The rename comes last, and until it has
 * succeeded the temporary file removes itself.
 */
#include "device/deployment_file_sealer.h"

#include "device/secret_box.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>
#include <cstdio>

namespace DeploymentFileSealer {

namespace {

// Where the value of an INI line ends: at a comment outside quotes, or at the line's end.
qsizetype valueEnd(const QByteArray &line, qsizetype from, bool *unterminated) {
    // In `"a;b" ; note` the first semicolon is inside quotes and is passed over; the second ends
    // the value, which is then trimmed to `"a;b"`.
    bool quoted = false;
    qsizetype end = line.size();
    // Lines are split at the line feed, so a CRLF file leaves a carriage return here; it stays
    // outside the value and survives the splice.
    while (end > from && (line[end - 1] == '\r'))
        --end;
    for (qsizetype i = from; i < end; ++i) {
        const char c = line[i];
        if (quoted && c == '\\') {
            // Skips the escaped character, so that an escaped quote does not close the value.
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == ';') {
            end = i;
            break;
        }
    }
    *unterminated = quoted;
    while (end > from && (line[end - 1] == ' ' || line[end - 1] == '\t'))
        --end;
    return end;
}

// Every key and value of the file as the settings reader sees them.
QMap<QString, QVariant> readAll(const QString &path) {
    QSettings s(path, QSettings::IniFormat);
    QMap<QString, QVariant> out;
    for (const QString &key : s.allKeys())
        out.insert(key, s.value(key));
    // A read error becomes an entry of its own, so the comparison in sealInPlace() fails when only
    // one of the two files has it.
    if (s.status() != QSettings::NoError) out.insert(QStringLiteral("\x01unreadable"), true);
    return out;
}

} // namespace

std::optional<QByteArray> withPassword(const QByteArray &file, const QByteArray &sealed, QString *why) {
    // Split and joined at the same byte, so untouched lines and a final line break come back
    // exactly.
    QList<QByteArray> lines = file.split('\n');
    bool inMail = false;
    int replaced = 0;
    for (QByteArray &line : lines) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[')) {
            // Section names match exactly, as the settings reader matches them.
            inMail = trimmed == "[mail]";
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (!inMail || eq < 0 || line.left(eq).trimmed() != "password") continue;
        qsizetype start = eq + 1;
        while (start < line.size() && (line[start] == ' ' || line[start] == '\t'))
            ++start;
        bool unterminated = false;
        const qsizetype end = valueEnd(line, start, &unterminated);
        if (unterminated) {
            if (why) *why = QStringLiteral("the password's quote is not closed on its line");
            return std::nullopt;
        }
        // `password = abc ; x` becomes `password = SEALED ; x`: the blanks after the equals sign
        // and everything from the value's end onwards are kept.
        line = line.left(start) + sealed + line.mid(end);
        ++replaced;
    }
    if (replaced != 1) {
        if (why)
            *why = replaced == 0 ? QStringLiteral("no password line in the [mail] section")
                                 : QStringLiteral("more than one password line in the [mail] section");
        return std::nullopt;
    }
    return lines.join('\n');
}

bool sealInPlace(const QString &path, const QString &clear, const QString &sealed, QString *why) {
    const auto fail = [why](const QString &reason) {
        if (why) *why = reason;
        return false;
    };
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return fail(QStringLiteral("the file cannot be read"));
    const QByteArray before = in.readAll();
    in.close();
    const std::optional<QByteArray> after = withPassword(before, sealed.toUtf8(), why);
    if (!after) return false;

    // In the same folder as the target, so the rename stays on one file system.
    QTemporaryFile next(path + QStringLiteral(".XXXXXX"));
    if (!next.open() || next.write(*after) != after->size() || !next.flush())
        return fail(QStringLiteral("the new file cannot be written"));
    next.close();

    // The new file must read as the old one did, but for the password, which must open to the same text.
    QMap<QString, QVariant> expected = readAll(path);
    QMap<QString, QVariant> got = readAll(next.fileName());
    const QString key = QStringLiteral("mail/password");
    const std::optional<QString> opened = SecretBox::instance().decrypt(got.value(key).toString());
    // Also stops a caller whose clear text is not what the old file holds.
    if (expected.value(key).toString() != clear || !opened || *opened != clear)
        return fail(QStringLiteral("the sealed file does not read back the same password"));
    // The password has been checked by itself and is meant to differ; all other keys and values
    // must be equal.
    expected.remove(key);
    got.remove(key);
    if (expected != got) return fail(QStringLiteral("the sealed file does not read back as before"));

    // The new file brings its own permissions through the rename, so the old ones are copied
    // first.
    next.setPermissions(QFileInfo(path).permissions());
    if (std::rename(QFile::encodeName(next.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return fail(QStringLiteral("the new file cannot replace the old one"));
    next.setAutoRemove(false);
    return true;
}

} // namespace DeploymentFileSealer
