#pragma once

#include "device/log_error_type.h"
#include "device/log_model.h"

#include <QDateTime>
#include <QFile>
#include <QFuture>
#include <QObject>
#include <QQueue>
#include <functional>
#include <memory>
#include <unordered_map>

// The single writer of the daily log files. Callers only enqueue; the writes happen later on the
// event loop, a batch per turn, each file's entries in the order they were given.
class LogWork : public QObject {
    Q_OBJECT
public:
    static LogWork &instance();

    // Longer entries are cut (with a marker saying how long they were), so that no written line,
    // time stamp included, exceeds this many bytes.
    static constexpr qsizetype maxLineBytes = 4096;
    void writeLog(const QString &log, LogErrorType logType = LogErrorType::normal);
    // `text` cut to at most `maxBytes` bytes of UTF-8, marker included, at a character boundary.
    static QString cutToBytes(const QString &text, qsizetype maxBytes);

    // Writes whatever is queued now, synchronously (used at exit and by tests).
    void flush();
    bool isWriting() const { return m_writing; }
    int queuedCount() const { return int(m_queue.size()); }

    // Zips the log and crash-dump files of the last four days and mails them to support; true when
    // sent or when there was nothing to send, false when sending failed or an upload is running.
    QFuture<bool> upLoadedLog();
    // The store name as an archive name: only ASCII word characters and CJK ideographs U+4E00..U+9FA5.
    static QString retainAlphanumericAndChinese(const QString &text);

    // The upload flag (log mail): true when no upload is running.
    bool uploadIdle() const { return m_uploadIdle; }
    void setUploadIdle(bool idle) { m_uploadIdle = idle; }

    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // Closes the files kept open (before the log files are removed after an upload).
    void closeFiles() { m_open.clear(); }

signals:
    void entryWritten(const QString &fileName, const QString &line);

private:
    LogWork() = default;
    void scheduleDrain();
    void writeNext();
    void enqueue(const QString &log, LogErrorType logType);
    // Appends to the day's file of the type, opening it when needed; the error text, or empty.
    QString append(LogErrorType type, const QString &fileName, const QByteArray &bytes);
    // Entries written in one turn of the event loop at most, so a long queue never holds up a tap.
    static constexpr qsizetype maxBatchEntries = 256;

    QQueue<LogModel> m_queue;
    bool m_writing = false;
    bool m_drainScheduled = false;
    bool m_uploadIdle = true;
    // The day's file of each type stays open: every entry used to open and close it. It is reopened when
    // the name changes (a new day, another directory) and after a failed write.
    std::unordered_map<int, std::unique_ptr<QFile>> m_open;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };
};
