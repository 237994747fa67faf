#pragma once

#include "device/log_error_type.h"
#include "device/log_model.h"

#include <QDateTime>
#include <QFuture>
#include <QObject>
#include <QQueue>
#include <functional>

// The single writer of the daily log files. Callers only enqueue; the writes happen later on the
// event loop, one at a time, in the order the entries were given (across all types).
class LogWork : public QObject {
    Q_OBJECT
public:
    static LogWork &instance();

    void writeLog(const QString &log, LogErrorType logType = LogErrorType::normal);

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

signals:
    void entryWritten(const QString &fileName, const QString &line);

private:
    LogWork() = default;
    void scheduleDrain();
    void writeNext();

    QQueue<LogModel> m_queue;
    bool m_writing = false;
    bool m_drainScheduled = false;
    bool m_uploadIdle = true;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };
};
