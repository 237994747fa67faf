/*
 * Sends the logs through the real upload path to a small mail server on the loopback address and
 * checks what arrives. upLoadedLog collects files from the support folder, packs them into an
 * archive and mails it; the sink answers the SMTP dialogue and keeps the message, which mimeParts
 * then takes apart. Client and server share the test's thread, so a mail moves forward only while
 * the event loop runs, which the QTRY macros see to. Recording sinks for toasts and the loading
 * indicator show what the user would have seen.
 */
#include "device/file_utils.h"
#include "device/log_uploader.h"
#include "device/log_work.h"
#include "device/mail_address.h"
#include "device/ui_seams.h"

#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>
#include <quazip.h>
#include <quazipfile.h>

namespace {

// A loopback SMTP server with TLS from the first byte. It accepts one account, or refuses every
// login, or never says anything at all.
class SmtpsSink : public QTcpServer {
public:
    enum class Mode { accept, refuseLogin, silent };
    // Read when a connection arrives and again at login, so a test sets it before it starts an
    // upload.
    Mode mode = Mode::accept;
    QString certFile, keyFile;
    QString user = QStringLiteral("kds@example.test"), password = QStringLiteral("s3cret");
    // Filled by the latest dialogue and kept after the connection ends, so the test can look at
    // them once the upload has finished.
    QByteArray mailFrom, data;
    QByteArrayList recipients;
    bool authenticated = false;

protected:
    void incomingConnection(qintptr descriptor) override {
        // A plain socket accepts the connection but never answers the TLS handshake. The client
        // sees neither an error nor a close, so its own timeout has to end the attempt.
        if (mode == Mode::silent) {
            auto *quiet = new QTcpSocket(this);
            quiet->setSocketDescriptor(descriptor);
            return;
        }
        auto *socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(certFile);
        socket->setPrivateKey(keyFile);
        // The greeting waits for the end of the handshake, because in this form of SMTP nothing is
        // said in the clear. The socket as context object ends the connection when the socket is
        // destroyed.
        connect(socket, &QSslSocket::encrypted, socket, [socket] { socket->write("220 sink ESMTP\r\n"); });
        connect(socket, &QSslSocket::readyRead, socket, [this, socket] { serve(socket); });
        socket->startServerEncryption();
    }

private:
    // TCP keeps no message borders: one readyRead can bring half a line or several lines. Input is
    // therefore collected in m_buffer, complete lines are taken off the front, and a remainder
    // waits for the next call.
    void serve(QSslSocket *s) {
        m_buffer += s->readAll();
        qsizetype end;
        while ((end = m_buffer.indexOf("\r\n")) >= 0) {
            if (m_inData) {
                // The body ends at a line holding a single dot. For "Hi\r\n.\r\n" stop is 2: four
                // bytes are kept, so the text retains its last line end, and seven are removed,
                // the dot line included. Until that mark has arrived everything stays in the
                // buffer.
                const qsizetype stop = m_buffer.indexOf("\r\n.\r\n");
                if (stop < 0) return;
                data = m_buffer.left(stop + 2);
                m_buffer.remove(0, stop + 5);
                m_inData = false;
                s->write("250 queued as 1\r\n");
                continue;
            }
            const QByteArray line = m_buffer.left(end);
            m_buffer.remove(0, end + 2);
            command(s, line);
        }
    }
    void command(QSslSocket *s, const QByteArray &line) {
        const QByteArray upper = line.toUpper();
        // This test has to come first: the line after an empty challenge is bare base64, which
        // could begin with the letters of a command.
        if (m_awaitingPlain) {
            m_awaitingPlain = false;
            login(s, line);
        } else if (upper.startsWith("EHLO") || upper.startsWith("HELO")) {
            s->write("250-sink\r\n250 AUTH PLAIN\r\n");
        } else if (upper.startsWith("AUTH PLAIN")) {
            // The client may send its credentials on the same line or wait for a challenge. "AUTH
            // PLAIN" has ten characters; if nothing follows, 334 asks for the rest and the next
            // line goes to login.
            const QByteArray initial = line.mid(10).trimmed();
            if (initial.isEmpty()) {
                m_awaitingPlain = true;
                s->write("334 \r\n");
            } else {
                login(s, initial);
            }
        } else if (upper.startsWith("MAIL FROM:")) {
            // The argument is cut from the original line, not from the upper-case copy, so the
            // address keeps its case. It is recorded even when the command is refused.
            mailFrom = line.mid(10).trimmed();
            s->write(authenticated ? "250 ok\r\n" : "530 authenticate first\r\n");
        } else if (upper.startsWith("RCPT TO:")) {
            recipients << line.mid(8).trimmed();
            s->write("250 ok\r\n");
        } else if (upper.startsWith("DATA")) {
            // From here on serve reads the message body, not commands, starting with whatever is
            // already in the buffer.
            m_inData = true;
            s->write("354 go on\r\n");
        } else if (upper.startsWith("QUIT")) {
            s->write("221 bye\r\n");
            s->disconnectFromHost();
        } else {
            s->write("250 ok\r\n");
        }
    }
    void login(QSslSocket *s, const QByteArray &base64) {
        // A PLAIN answer is three fields separated by zero bytes: an optional identity, the user
        // and the password. With an empty identity, split gives an empty part, the user and the
        // password, so the size must be 3 and the user is at index 1.
        const QByteArrayList parts = QByteArray::fromBase64(base64).split('\0');
        authenticated = mode == Mode::accept && parts.size() == 3 && parts[1] == user.toUtf8() &&
                        parts[2] == password.toUtf8();
        s->write(authenticated ? "235 welcome\r\n" : "535 authentication failed\r\n");
    }

    QByteArray m_buffer;
    bool m_inData = false;
    bool m_awaitingPlain = false;
};

// Both kinds of toast go into one list, so a comparison with a single entry also proves that no
// second message of either kind was shown.
class RecordingToasts : public ToastSink {
public:
    void toast(const QString &text) override { shown << text; }
    void showToastCenter(const QString &text) override { shown << text; }
    QStringList shown;
};

// Counts both calls separately, because a missing dismiss would leave the indicator on screen and
// a second one would not show in a simple on/off flag.
class CountingLoading : public LoadingSink {
public:
    void show() override { ++shows; }
    void dismiss() override { ++dismisses; }
    int shows = 0, dismisses = 0;
};

struct MimePart {
    QByteArray headers;
    QByteArray body;
};

// Splits the received message into its top headers and its decoded parts.
QList<MimePart> mimeParts(const QByteArray &message, QByteArray *topHeaders) {
    const qsizetype headerEnd = message.indexOf("\r\n\r\n");
    *topHeaders = message.left(headerEnd);
    const qsizetype at = topHeaders->indexOf("boundary=");
    // "boundary=" has nine characters. The value runs to the end of its header line and may be
    // quoted, so the quotes are removed before it is used as a search text.
    QByteArray boundary = topHeaders->mid(at + 9);
    boundary = boundary.left(boundary.indexOf("\r\n")).replace('"', "");
    QList<MimePart> parts;
    // The search starts at the blank line after the headers, so the boundary's own declaration is
    // not taken for a delimiter.
    const QByteArray joined = message.mid(headerEnd);
    qsizetype pos = joined.indexOf("--" + boundary);
    while (pos >= 0) {
        const qsizetype start = pos + boundary.size() + 2;
        const qsizetype next = joined.indexOf("--" + boundary, start);
        // A part lies between two delimiters. After the closing one there is no further delimiter,
        // so the loop ends there and adds no part for it.
        if (next < 0) break;
        const QByteArray part = joined.mid(start, next - start).trimmed();
        const qsizetype split = part.indexOf("\r\n\r\n");
        // The blank line inside a part divides its headers from its content. Four bytes are
        // skipped for the two line ends, and fromBase64 passes over the line breaks within the
        // encoded text.
        if (split > 0) parts.append({part.left(split), QByteArray::fromBase64(part.mid(split + 4))});
        pos = next;
    }
    return parts;
}

// The certificate is self-signed, so the same file serves the sink as its identity and the client
// as its authority. The alternative name holds the address because the client connects by IP and
// the name has to match. The openssl program must be on the search path; if it cannot start, the
// result is false.
bool makeCertificate(const QString &dir, const QString &name) {
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                   "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", dir + "/" + name + ".key", "-out",
                   dir + "/" + name + ".pem"});
    return openssl.waitForFinished(60000) && openssl.exitCode() == 0;
}

// Makes a file whose age the test chooses and whose single line names the file, so that content
// can be matched with its name later.
void touch(const QString &path, const QDateTime &changed) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("line of " + QFileInfo(path).fileName().toUtf8() + "\n");
    QVERIFY(f.flush()); // a write at close would stamp the file again
    QVERIFY(f.setFileTime(changed, QFileDevice::FileModificationTime));
}

} // namespace

class TestLogUpload : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Qt then resolves its standard paths to test locations, away from the real user's
        // settings and data.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(makeCertificate(m_dir.path(), QStringLiteral("sink")));
        // The second certificate has no tie to the first. Given to the client as its authority, it
        // makes the sink's certificate one that cannot be verified.
        QVERIFY(makeCertificate(m_dir.path(), QStringLiteral("stranger")));
        m_support = m_dir.path() + QStringLiteral("/support");
        FileUtils::instance().setSupportDirOverride(m_support);
        ToastUtils::setSink(&m_toasts);
        RequestLoading::setSink(&m_loading);
        LogUploader &uploader = LogUploader::instance();
        // The shop name mixes letters, digits, ideographs and punctuation, so the mail body, which
        // keeps it whole, differs from the archive name, which is filtered.
        uploader.setSignedInShopSource([] {
            return std::make_optional(std::pair{QStringLiteral("A店-01 (北京)"), QStringLiteral("1001")});
        });
        uploader.setDeviceIdSource([] { return QStringLiteral("Windows_1001_abc"); });
        // The account is read when the uploader asks for it, so a change to m_account, such as
        // another caFile, applies to the next upload without registering the source again.
        uploader.setMailAddressSource([this] { return m_account; });
        m_sink.certFile = m_dir.filePath(QStringLiteral("sink.pem"));
        m_sink.keyFile = m_dir.filePath(QStringLiteral("sink.key"));
        // No port is named, so the system picks a free one; that is why serverPort can be read
        // only after listen.
        QVERIFY(m_sink.listen(QHostAddress::LocalHost));
        m_account.host = QStringLiteral("127.0.0.1");
        m_account.port = m_sink.serverPort();
        m_account.userName = m_account.from = QStringLiteral("kds@example.test");
        m_account.password = QStringLiteral("s3cret");
        m_account.to = QStringLiteral("support@example.test");
        m_account.cc =
            QStringList{"cc1@example.test", "cc2@example.test", "cc3@example.test", "cc4@example.test"};
    }
    void init() {
        QDir(m_support).removeRecursively();
        QVERIFY(QDir().mkpath(m_support));
        m_toasts.shown.clear();
        // A new value is assigned to the same object, so the pointer registered in initTestCase
        // stays valid while the counts return to zero.
        m_loading = CountingLoading();
        // A row of failuresKeepTheFiles changes the authority file, the sink's mode and the
        // timeout. They are set back here so that later tests do not depend on the order.
        m_account.caFile = m_dir.filePath(QStringLiteral("sink.pem"));
        m_sink.mode = SmtpsSink::Mode::accept;
        m_sink.data.clear();
        m_sink.recipients.clear();
        LogUploader::instance().setTimeoutMs(20000);
    }
    void cleanupTestCase() {
        // The sinks are members of this object, so the global pointers to them are cleared before
        // it is destroyed.
        ToastUtils::setSink(nullptr);
        RequestLoading::setSink(nullptr);
    }

    void archiveName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mixed") << "A店-01 (北京)"
                               << "A店01北京";
        QTest::newRow("underscore kept, punctuation and accents dropped") << "a_b.c é！"
                                                                          << "a_bc";
        // These characters look like letters or ideographs but lie outside the main block: 㐀
        // belongs to Extension A, ｱ is half-width katakana and 〇 is among the CJK symbols. A name
        // made up of such characters leaves nothing.
        QTest::newRow("outside the ideograph block") << "㐀ｱ〇"
                                                     << "";
    }
    void archiveName() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(LogWork::retainAlphanumericAndChinese(name), expected);
    }

    void selectsTheLastFourWholeDaysOldestFirst() {
        const QDateTime now = QDateTime::currentDateTime();
        touch(m_support + "/2024-05-04normal.log", now.addSecs(-3600));
        // Three days and 23 hours are 95 hours, just inside the window of 96. The file aged
        // exactly four days is left out, so the limit itself no longer counts. Age comes from the
        // modification time, not from the date in the name.
        touch(m_support + "/crash.dmp", now.addSecs(-(3 * 24 + 23) * 3600));
        touch(m_support + "/2024-05-01normal.log.bak", now.addSecs(-60));
        touch(m_support + "/2024-04-30normal.log", now.addDays(-4));
        touch(m_support + "/kitchen_kds_database.db", now);
        QVERIFY(QDir().mkpath(m_support + "/old.log.d"));
        // Oldest first: 95 hours, one hour, one minute. The .bak file is taken because ".log"
        // within the name is enough, while the database and the folder old.log.d are not.
        const QStringList expected{m_support + "/crash.dmp", m_support + "/2024-05-04normal.log",
                                   m_support + "/2024-05-01normal.log.bak"};
        QCOMPARE(FileUtils::instance().getFileList(now), expected);

        // Cleaning goes by other rules than selecting: the four-day-old log goes too, although it
        // was not selected, and the .bak file stays, although it was.
        FileUtils::instance().cleanLog();
        QCOMPARE(QDir(m_support).entryList(QDir::Files, QDir::Name),
                 (QStringList{"2024-05-01normal.log.bak", "kitchen_kds_database.db"}));
    }

    void nothingToSend() {
        // Without files the answer is ready before any event loop runs, and it is true: having
        // nothing to send is not a failure. The indicator is still shown and dismissed once, and
        // the uploader must be idle again.
        const QFuture<bool> result = LogWork::instance().upLoadedLog();
        QVERIFY(result.isFinished());
        QCOMPARE(result.result(), true);
        QCOMPARE(m_toasts.shown, QStringList{"kds_log_upload_file_not_found"});
        QCOMPARE(m_loading.shows, 1);
        QCOMPARE(m_loading.dismisses, 1);
        QVERIFY(LogWork::instance().uploadIdle());
    }

    // The sink gets the mail with the archive and the body; the logs are then removed; a second
    // upload while the first runs gives false and shows nothing.
    void mailsTheArchive() {
        touch(m_support + "/2024-05-04normal.log", QDateTime::currentDateTime().addSecs(-7200));
        touch(m_support + "/2024-05-04kdsData.log", QDateTime::currentDateTime().addSecs(-3600));
        const QFuture<bool> result = LogWork::instance().upLoadedLog();
        // Called before the event loop has run, so the first upload is certainly still under way.
        // The single toast and single show below prove that this refused call stayed silent.
        const QFuture<bool> second = LogWork::instance().upLoadedLog();
        QVERIFY(second.isFinished());
        QCOMPARE(second.result(), false);
        QTRY_VERIFY_WITH_TIMEOUT(result.isFinished(), 20000);
        QCOMPARE(result.result(), true);
        QCOMPARE(m_toasts.shown, QStringList{"kds_log_upload_success"});
        QCOMPARE(m_loading.shows, 1);
        QCOMPARE(m_loading.dismisses, 1);

        QCOMPARE(m_sink.mailFrom, QByteArray("<kds@example.test>"));
        // One recipient from "to" and four from "cc": SMTP needs each address announced on its
        // own, whatever the headers say.
        QCOMPARE(m_sink.recipients.size(), 5);
        QByteArray headers;
        const QList<MimePart> parts = mimeParts(m_sink.data, &headers);
        QVERIFY2(headers.contains(" errorLogUpload "), headers.constData());
        QVERIFY(headers.contains(
            "Cc: <cc1@example.test>, <cc2@example.test>, <cc3@example.test>, <cc4@example.test>"));
        QCOMPARE(parts.size(), 2);
        // The fixture's store and device id; this test process has read no version, device facts or
        // cashier id, so those rows are empty.
        QCOMPARE(QString::fromUtf8(parts[0].body), QStringLiteral("---------------------------------\n"
                                                                  "追加信息名称    |    详情描述\n"
                                                                  "---------------------------------\n"
                                                                  "netStatus     |    none\n"
                                                                  "---------------------------------\n"
                                                                  "shopName      |    A店-01 (北京)\n"
                                                                  "---------------------------------\n"
                                                                  "shopId        |    1001\n"
                                                                  "---------------------------------\n"
                                                                  "appName       |    \n"
                                                                  "---------------------------------\n"
                                                                  "version       |    \n"
                                                                  "---------------------------------\n"
                                                                  "buildNo       |    \n"
                                                                  "---------------------------------\n"
                                                                  "branSn        |    \n"
                                                                  "---------------------------------\n"
                                                                  "deviceSn      |    Windows_1001_abc\n"
                                                                  "---------------------------------\n"
                                                                  "cashierId    |    \n"
                                                                  "---------------------------------\n"
                                                                  "---------------------------------\n"
                                                                  "platformInfo  |    \n"
                                                                  "---------------------------------\n"
                                                                  "附件信息如下：\n\n"));
        // The name holds ideographs, which a mail header cannot carry as they are, so the test
        // looks for the encoded form of the filtered shop name.
        QVERIFY(parts[1].headers.contains(LogMailSender::encodeHeader(QStringLiteral("A店01北京.zip"))));

        QFile received(m_dir.filePath(QStringLiteral("received.zip")));
        QVERIFY(received.open(QIODevice::WriteOnly));
        received.write(parts[1].body);
        received.close();
        QuaZip zip(received.fileName());
        QVERIFY(zip.open(QuaZip::mdUnzip));
        // The entries follow the selection order, the file changed two hours ago before the one
        // changed an hour ago.
        QCOMPARE(zip.getFileNameList(), (QStringList{"2024-05-04normal.log", "2024-05-04kdsData.log"}));
        zip.setCurrentFile(QStringLiteral("2024-05-04kdsData.log"));
        QuaZipFile entry(&zip);
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QCOMPARE(entry.readAll(), QByteArray("line of 2024-05-04kdsData.log\n"));

        QVERIFY(QDir(m_support).entryList({"*.log"}, QDir::Files).isEmpty());
        // The archive stays in the support folder after a successful upload; it is the .log files
        // that are removed.
        QVERIFY(QFileInfo::exists(m_support + QStringLiteral("/A店01北京.zip")));
    }

    void failuresKeepTheFiles_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caFile");
        QTest::newRow("refused login") << int(SmtpsSink::Mode::refuseLogin) << "sink.pem";
        QTest::newRow("silent server") << int(SmtpsSink::Mode::silent) << "sink.pem";
        QTest::newRow("untrusted certificate") << int(SmtpsSink::Mode::accept) << "stranger.pem";
    }
    void failuresKeepTheFiles() {
        QFETCH(int, mode);
        QFETCH(QString, caFile);
        m_sink.mode = SmtpsSink::Mode(mode);
        m_account.caFile = m_dir.filePath(caFile);
        // The silent server can end only by timeout, so that row uses half a second. The others
        // keep 20 seconds, so they have to fail by the server's answer or the certificate check.
        LogUploader::instance().setTimeoutMs(mode == int(SmtpsSink::Mode::silent) ? 500 : 20000);
        touch(m_support + "/2024-05-04normal.log", QDateTime::currentDateTime());
        const QFuture<bool> result = LogWork::instance().upLoadedLog();
        QTRY_VERIFY_WITH_TIMEOUT(result.isFinished(), 20000);
        QCOMPARE(result.result(), false);
        QCOMPARE(m_toasts.shown, QStringList{"kds_log_upload_fail"});
        QCOMPARE(m_loading.dismisses, 1);
        // init emptied the sink's data, so this shows that no message body was taken in. The logs
        // stay in place for another attempt, and the idle uploader will accept one.
        QVERIFY(m_sink.data.isEmpty());
        QVERIFY(QFileInfo::exists(m_support + "/2024-05-04normal.log"));
        QVERIFY(LogWork::instance().uploadIdle());
    }

    // A clear password in the deployment file is replaced there by its protected form.
    void deploymentFileProtectsThePassword() {
        const QString file = m_dir.filePath(QStringLiteral("deployment.ini"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(
            "; support mail\n[mail]\nhost=smtp.example.test\nuser=kds@example.test\nfrom=kds@example.test\n"
            "password=pa55word\nto=support@example.test\ncc=a@example.test, b@example.test\n");
        f.close();
        QString error;
        const MailAddress first = MailAddress::load(file, &error);
        QCOMPARE(error, QString());
        QCOMPARE(first.password, QStringLiteral("pa55word"));
        // The file names no port, so this is the default for mail over TLS. The copy list is split
        // at commas and the blank after a comma is dropped.
        QCOMPARE(first.port, 465);
        QCOMPARE(first.cc, (QStringList{"a@example.test", "b@example.test"}));
        const QString stored = FileUtils::instance().readString(file);
        QVERIFY(!stored.contains(QStringLiteral("pa55word")));
        QVERIFY(stored.contains(QStringLiteral("password=enc1:")));
        QVERIFY(stored.startsWith(QStringLiteral("; support mail\n")));
        // The second load reads the protected form just written and must give back the same clear
        // password. The comment at the top of the file has to survive the rewrite as well.
        QCOMPARE(MailAddress::load(file).password, QStringLiteral("pa55word"));

        MailAddress::load(m_dir.filePath(QStringLiteral("missing.ini")), &error);
        QVERIFY(!error.isEmpty());
    }

    // A read-only deployment file keeps its clear password; every start warns, never showing it.
    void readOnlyDeploymentFileWarnsAtEveryStart() {
        const QString file = m_dir.filePath(QStringLiteral("readonly.ini"));
        const QByteArray content =
            "[mail]\nhost=smtp.example.test\nuser=kds@example.test\nfrom=kds@example.test\n"
            "password=pa55word\nto=support@example.test\n";
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther));

        // The spy has to exist before the first load, because it records only signals sent after
        // it was made. The text of an entry is the signal's second argument.
        QSignalSpy logged(&LogWork::instance(), &LogWork::entryWritten);
        // Each load takes the part of one program start. Both must succeed with the usable
        // password and no error, since a file that cannot be rewritten is reported as a warning
        // only.
        for (int start = 0; start < 2; ++start) {
            QString error;
            QCOMPARE(MailAddress::load(file, &error).password, QStringLiteral("pa55word"));
            QCOMPARE(error, QString());
        }
        LogWork::instance().flush();
        int warnings = 0;
        for (const QList<QVariant> &entry : std::as_const(logged)) {
            const QString line = entry.at(1).toString();
            QVERIFY2(!line.contains(QStringLiteral("pa55word")), qPrintable(line));
            if (line.contains(
                    QStringLiteral("warning: the mail password in the deployment file stays in the clear")) &&
                line.contains(file))
                ++warnings;
        }
        QCOMPARE(warnings, 2);
        QCOMPARE(FileUtils::instance().readString(file).toUtf8(), content);
        // The owner gets write permission back because some systems refuse to delete a read-only
        // file, which would leave the temporary folder behind.
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

private:
    QTemporaryDir m_dir;
    QString m_support;
    SmtpsSink m_sink;
    MailAddress m_account;
    RecordingToasts m_toasts;
    CountingLoading m_loading;
};

QTEST_MAIN(TestLogUpload)
#include "test_log_upload.moc"
