/*
 * Checks that the mail password in a deployment file is replaced by a sealed one without
 * disturbing anything else. DeploymentFileSealer::withPassword does the replacement on bytes in
 * memory; MailAddress::load reads a file, has it sealed on disk and still returns the clear
 * password. The two file tests share one temporary directory, and the first of them counts the
 * files in it, so it has to run before the second adds its own. Qt Test keeps to the order of
 * declaration.
 */
#include "device/deployment_file_sealer.h"
#include "device/log_work.h"
#include "device/mail_address.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// An unreadable file gives an empty array, which then fails the comparison in the calling test.
QByteArray readBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because QVERIFY leaves with a plain return. The file is flushed and closed when f
// goes out of scope, so callers can read it right away.
void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

class TestDeploymentFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Redirects the writable standard locations to test directories, so the run stays away
        // from the user's own data.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    void withPassword_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("expected"); // empty: refused
        QTest::newRow("plain") << QByteArray("[mail]\npassword=abc\nto=x\n")
                               << QByteArray("[mail]\npassword=SEALED\nto=x\n");
        // Only the value itself is exchanged. The blanks around it, the comment and the CRLF line
        // ends come through unchanged.
        QTest::newRow("spaces, comment and CRLF kept")
            << QByteArray("[mail]\r\npassword = abc   ; the account\r\nto=x\r\n")
            << QByteArray("[mail]\r\npassword = SEALED   ; the account\r\nto=x\r\n");
        // Inside quotes a semicolon belongs to the value and does not start a comment. The quotes
        // are replaced along with it.
        QTest::newRow("quoted value with a semicolon") << QByteArray("[mail]\npassword=\"a;b\" ; note\n")
                                                       << QByteArray("[mail]\npassword=SEALED ; note\n");
        QTest::newRow("other case of the section is another section")
            << QByteArray("[MAIL]\npassword=keep\n[mail]\npassword=abc\n")
            << QByteArray("[MAIL]\npassword=keep\n[mail]\npassword=SEALED\n");
        // Decoding and encoding the file as UTF-8 would damage these bytes, so the replacement has
        // to work on the raw data.
        QTest::newRow("bytes that are not UTF-8 stay")
            << QByteArray("; caf\xe9 \xff\n[mail]\npassword=abc\n")
            << QByteArray("; caf\xe9 \xff\n[mail]\npassword=SEALED\n");
        QTest::newRow("no final line feed")
            << QByteArray("[mail]\npassword=abc") << QByteArray("[mail]\npassword=SEALED");
        // The end of the value is unknown here, so the file is refused instead of guessing how
        // much to replace.
        QTest::newRow("unterminated quote") << QByteArray("[mail]\npassword=\"abc\nto=x\n") << QByteArray();
        // A password in another section does not count, and no line is added to [mail].
        QTest::newRow("no password line")
            << QByteArray("[mail]\nto=x\n[other]\npassword=abc\n") << QByteArray();
    }
    void withPassword() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, expected);
        QString why;
        const std::optional<QByteArray> got = DeploymentFileSealer::withPassword(file, "SEALED", &why);
        if (expected.isEmpty()) {
            QVERIFY(!got);
            QVERIFY(!why.isEmpty());
        } else {
            QVERIFY2(got, qPrintable(why));
            QCOMPARE(*got, expected);
        }
    }

    // Sealing keeps every other byte, and the file reads the same on every later start.
    void sealedFileLoadsTheSameTwice() {
        const QString file = m_dir.filePath(QStringLiteral("deployment.ini"));
        // Combines the hard cases in one file: bytes that are not UTF-8, a section differing only
        // in case with its own password, and mixed line ends. Head and tail are kept apart from
        // the password line so that each can be compared exactly.
        const QByteArray head =
            "; support mail, \xe9t\xe9\n[MAIL]\npassword=other\n[mail]\r\nhost=smtp.example.test\r\n";
        const QByteArray tail = "\r\nto=support@example.test\r\n";
        writeBytes(file, head + "password=pa55word" + tail);
        // Group read access is set here so that the check below can tell whether it survives the
        // rewriting of the file.
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup));
        // Two loads stand for two program starts. Both must return the clear password without an
        // error, although the file holds the sealed form afterwards.
        for (int start = 0; start < 2; ++start) {
            QString error;
            const MailAddress mail = MailAddress::load(file, &error);
            QCOMPARE(error, QString());
            QCOMPARE(mail.password, QStringLiteral("pa55word"));
            QCOMPARE(mail.host, QStringLiteral("smtp.example.test"));
        }
        const QByteArray stored = readBytes(file);
        QVERIFY(stored.startsWith(head + "password=enc1:"));
        QVERIFY(stored.endsWith(tail));
        QVERIFY(!stored.contains("pa55word"));
        QVERIFY(QFileInfo(file).permissions() & QFileDevice::ReadGroup);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files).size(), 1); // no temporary file left
    }

    // A file that cannot be sealed safely is left exactly as it was, with a warning that names no secret.
    void unsealableFileIsLeftAlone() {
        // The quote before the password is never closed, which is the case that withPassword
        // refuses.
        const QString file = m_dir.filePath(QStringLiteral("broken.ini"));
        const QByteArray content =
            "[mail]\nhost=smtp.example.test\npassword=\"pa55word\nto=support@example.test\n";
        writeBytes(file, content);
        // The spy has to be connected before load() runs, or the warning would be missed.
        QSignalSpy logged(&LogWork::instance(), &LogWork::entryWritten);
        MailAddress::load(file);
        // Pending log entries have to be written before the spy is read.
        LogWork::instance().flush();
        QCOMPARE(readBytes(file), content);
        bool warned = false;
        for (const QList<QVariant> &entry : std::as_const(logged)) {
            const QString line = entry.at(1).toString();
            // Every entry is checked for the password, not just the warning, since any log line
            // could leak it.
            QVERIFY2(!line.contains(QStringLiteral("pa55word")), qPrintable(line));
            warned = warned || line.contains(QStringLiteral("stays in the clear"));
        }
        QVERIFY(warned);
    }

private:
    QTemporaryDir m_dir;
};

// Creates an application object without a GUI, so this test needs no display.
QTEST_GUILESS_MAIN(TestDeploymentFile)
#include "test_deployment_file.moc"
