/*
 * Checks the log writer, the file helpers under it and the date formatting, using one temporary
 * support folder for the whole run. The log tests set a clock, queue entries with writeLog, let
 * them drain through flush or the event loop, and read the day's file back to compare it exactly.
 * Because the folder is shared and files are only appended to, tests keep apart by using different
 * dates and log kinds; a new test needs its own pair, or has to remove the file first.
 */
#include "device/date_util.h"
#include "device/file_utils.h"
#include "device/log_work.h"

#include <QTemporaryDir>
#include <QtTest>

class TestLogFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        FileUtils::instance().setSupportDirOverride(m_dir.path() + QStringLiteral("/support"));
    }

    void formatDate_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("default") << QString() << "2024-03-07 08:04:09";
        QTest::newRow("short tokens") << "yy/M/d H:m"
                                      << "24/3/7 8:4";
        QTest::newRow("date only") << "yyyy-MM-dd"
                                   << "2024-03-07";
        QTest::newRow("time only") << "HH:mm:ss"
                                   << "08:04:09";
    }
    void formatDate() {
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        const QDateTime t(QDate(2024, 3, 7), QTime(8, 4, 9));
        // A null pattern stands for calling the overload without one, which tests the default
        // format. The date and time have single-digit parts so that padded and unpadded tokens
        // give different text, such as 08 against 8.
        QCOMPARE(pattern.isNull() ? DateUtil::formatDate(t) : DateUtil::formatDate(t, pattern), expected);
    }

    void entriesReachTheDaysFilesInOrder() {
        LogWork &work = LogWork::instance();
        work.setClock([] { return QDateTime(QDate(2024, 5, 1), QTime(9, 5, 3)); });
        work.writeLog(QString());
        // Empty text is dropped before it reaches the queue, so it produces no line that holds
        // just a time stamp.
        QCOMPARE(work.queuedCount(), 0);
        work.writeLog(QStringLiteral("first"), LogErrorType::sqlite);
        work.writeLog(QStringLiteral("second"), LogErrorType::sqlite);
        work.writeLog(QStringLiteral("scan"), LogErrorType::qrScan);
        // QTRY_COMPARE runs the event loop until the queue is empty. An empty queue does not yet
        // mean that the last write has ended, hence the separate wait on isWriting before the file
        // is read.
        QTRY_COMPARE(work.queuedCount(), 0);
        QTRY_VERIFY(!work.isWriting());

        const QString sqlite = FileUtils::instance().readString(QStringLiteral("2024-05-01sqlite.log"));
        // An entry is the time, a full-width colon, the text and two line ends. Sqlite and qrScan
        // entries were queued together but go to separate files, in the order in which they were
        // written.
        QCOMPARE(sqlite, QStringLiteral("09:05:03\uFF1Afirst\n\n09:05:03\uFF1Asecond\n\n"));
        QCOMPARE(FileUtils::instance().readString(QStringLiteral("2024-05-01qrScan.log")),
                 QStringLiteral("09:05:03\uFF1Ascan\n\n"));
    }

    // Long entries are cut at a character boundary with a marker giving their full size, so that no
    // written line (time stamp included) is longer than the limit; shorter ones stay whole.
    void longEntriesAreCut_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        const qsizetype limit = LogWork::maxLineBytes;
        QTest::newRow("short") << QStringLiteral("pull answered") << false;
        // The frame around an entry takes 13 bytes: 8 for the time, 3 for the full-width colon in
        // UTF-8 and 2 line ends. With limit - 32 letters the line has limit - 19 bytes and must
        // stay whole.
        QTest::newRow("just fits") << QString(limit - 32, QLatin1Char('a')) << false;
        QTest::newRow("ascii, 16 MB") << QString(16 * 1024 * 1024, QLatin1Char('x')) << true;
        QTest::newRow("chinese") << QString(3000, QChar(0x83DC)) << true; // 9000 bytes
        // Each emoji is two UTF-16 units and four UTF-8 bytes, so a cut by units or by bytes could
        // split one; the replacement-character check below would show it.
        QTest::newRow("emoji pairs") << QString::fromUtf8("\xF0\x9F\x8D\x9C").repeated(2000) << true; // 8000
        QTest::newRow("lines inside") << QStringLiteral("line\n").repeated(2000) << true;
    }
    void longEntriesAreCut() {
        QFETCH(QString, text);
        QFETCH(bool, cut);
        LogWork &work = LogWork::instance();
        work.setClock([] { return QDateTime(QDate(2024, 6, 1), QTime(10, 0, 0)); });
        const QString file = QStringLiteral("2024-06-01netTime.log");
        // The rows share one date and kind and therefore one file. It is closed before removal
        // because the writer keeps it open between entries; on some systems an open file cannot be
        // removed, on others writes would go on into the removed one.
        work.closeFiles();
        QFile::remove(FileUtils::instance().getLocalSupportFile(file));
        work.writeLog(text, LogErrorType::netTime);
        work.flush();
        const QByteArray written = FileUtils::instance().readString(file).toUtf8();
        QVERIFY2(written.size() <= LogWork::maxLineBytes, QByteArray::number(written.size()));
        // mid(9) skips the eight characters of the time and the colon, which is one character
        // though three bytes; chopped(2) drops the closing line ends.
        const QString entry = QString::fromUtf8(written).mid(9).chopped(2); // after "HH:mm:ss："
        QVERIFY(!QString::fromUtf8(written).contains(QChar::ReplacementCharacter));
        if (!cut) {
            QCOMPARE(entry, text);
            return;
        }
        const QString marker = QStringLiteral(" …[cut, %1 bytes in all]").arg(text.toUtf8().size());
        QVERIFY2(entry.endsWith(marker), qPrintable(entry.right(60)));
        const QString kept = entry.chopped(marker.size());
        QVERIFY(text.startsWith(kept));
        // The 64 bytes leave room for what is not text. In the 16 MB row the frame takes 13 bytes
        // and the marker 32, 45 together, and stopping at a character boundary can cost up to
        // three more.
        QVERIFY(kept.toUtf8().size() > LogWork::maxLineBytes - 64); // cut near the limit, not far below
    }

    // The day's file stays open between entries: a new day goes to a new file, and files removed after an
    // upload are made again by the next entry.
    void daysFileFollowsTheDateAndSurvivesCleaning() {
        LogWork &work = LogWork::instance();
        QDateTime now(QDate(2024, 5, 3), QTime(23, 59, 59));
        // The clock refers to a local variable, so the test can move the time between entries. It
        // has to be replaced before the function returns, as the last line does, or the singleton
        // would go on reading a dead variable.
        work.setClock([&now] { return now; });
        work.writeLog(QStringLiteral("late"), LogErrorType::voicePlay);
        work.flush();
        now = QDateTime(QDate(2024, 5, 4), QTime(0, 0, 1));
        work.writeLog(QStringLiteral("early"), LogErrorType::voicePlay);
        work.flush();
        QCOMPARE(FileUtils::instance().readString(QStringLiteral("2024-05-03voicePlay.log")),
                 QStringLiteral("23:59:59\uFF1Alate\n\n"));
        QCOMPARE(FileUtils::instance().readString(QStringLiteral("2024-05-04voicePlay.log")),
                 QStringLiteral("00:00:01\uFF1Aearly\n\n"));

        // closeFiles comes before cleanLog so that no file is removed while the writer holds it
        // open. The next entry must then open a new file, which is why it contains "again" alone
        // and not "early" as well.
        work.closeFiles();
        FileUtils::instance().cleanLog();
        QVERIFY(!FileUtils::instance().fileExist(QStringLiteral("2024-05-04voicePlay.log")));
        work.writeLog(QStringLiteral("again"), LogErrorType::voicePlay);
        work.flush();
        QCOMPARE(FileUtils::instance().readString(QStringLiteral("2024-05-04voicePlay.log")),
                 QStringLiteral("00:00:01\uFF1Aagain\n\n"));
        work.setClock([] { return QDateTime::currentDateTime(); });
    }

    void failedWriteBecomesAnErrEntry() {
        LogWork &work = LogWork::instance();
        work.setClock([] { return QDateTime(QDate(2024, 5, 2), QTime(10, 0, 0)); });
        // A file where the support folder should be makes every write fail.
        const QString blocked = m_dir.path() + QStringLiteral("/blocked");
        QFile f(blocked);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        FileUtils::instance().setSupportDirOverride(blocked + QStringLiteral("/sub"));
        work.writeLog(QStringLiteral("lost"), LogErrorType::normal);
        work.flush(); // the write fails now, not at some later turn of the loop
        QVERIFY(!work.isWriting());
        // The failure report is queued but not written at once. Writing it straight away would hit
        // the same blocked folder and could fail again without end.
        QCOMPARE(work.queuedCount(), 1); // the err entry waits for the next writeLog
        FileUtils::instance().setSupportDirOverride(m_dir.path() + QStringLiteral("/support"));
        // This entry sets the queue going again, and with it the waiting report. The err file
        // carries the lost text, while the normal file holds only the entry that could be written.
        work.writeLog(QStringLiteral("after"), LogErrorType::normal);
        QTRY_COMPARE(work.queuedCount(), 0);
        const QString err = FileUtils::instance().readString(QStringLiteral("2024-05-02err.log"));
        QVERIFY2(err.contains(QStringLiteral("lost")), qPrintable(err));
        QCOMPARE(FileUtils::instance().readString(QStringLiteral("2024-05-02normal.log")),
                 QStringLiteral("10:00:00\uFF1Aafter\n\n"));
    }

    void fileHelpers() {
        FileUtils &files = FileUtils::instance();
        QVERIFY(!files.fileExist(QStringLiteral("missing.log")));
        QCOMPARE(files.readString(QStringLiteral("missing.log")), QString());
        // Missing folders are made; text is appended in UTF-8, never rewritten.
        QCOMPARE(files.writeString(QStringLiteral("a/b/c.txt"), QStringLiteral("一")), QString());
        QCOMPARE(files.writeString(QStringLiteral("a/b/c.txt"), QStringLiteral("two")), QString());
        QVERIFY(files.fileExist(QStringLiteral("a/b/c.txt")));
        // The file was written under a relative name and is read by its full path; the helpers
        // take both forms and must arrive at the same file.
        QCOMPARE(files.readString(files.getLocalSupportFile(QStringLiteral("a/b/c.txt"))),
                 QStringLiteral("一two"));
    }

    void dayChangeStartsANewFile() {
        LogWork &work = LogWork::instance();
        QDateTime now(QDate(2024, 6, 30), QTime(23, 59, 59));
        work.setClock([&now] { return now; });
        work.writeLog(QStringLiteral("late"), LogErrorType::sn);
        work.flush();
        // Two seconds later both the day and the month have changed, so the whole date in the file
        // name has to be worked out anew for the entry, not just its day.
        now = QDateTime(QDate(2024, 7, 1), QTime(0, 0, 1));
        work.writeLog(QStringLiteral("early"), LogErrorType::sn);
        work.flush();
        QCOMPARE(FileUtils::instance().readString(QStringLiteral("2024-06-30sn.log")),
                 QStringLiteral("23:59:59\uFF1Alate\n\n"));
        QCOMPARE(FileUtils::instance().readString(QStringLiteral("2024-07-01sn.log")),
                 QStringLiteral("00:00:01\uFF1Aearly\n\n"));
        work.setClock([] { return QDateTime::currentDateTime(); });
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestLogFiles)
#include "test_log_files.moc"
