#include "device/log_work.h"

#include "device/date_util.h"
#include "device/file_utils.h"
#include "device/log_uploader.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <exception>

LogWork &LogWork::instance() {
    static LogWork *work = new LogWork; // lives for the process; never destroyed under the event loop
    return *work;
}

void LogWork::writeLog(const QString &log, LogErrorType logType) {
    if (log.isEmpty()) return;
    m_queue.enqueue({log + QLatin1Char('\n'), logType});
    if (m_writing) return;
    scheduleDrain();
}

void LogWork::scheduleDrain() {
    if (m_drainScheduled) return;
    m_drainScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_drainScheduled = false;
        writeNext();
    });
}

void LogWork::writeNext() {
    if (m_writing || m_queue.isEmpty()) return;
    m_writing = true;
    const LogModel entry = m_queue.dequeue();
    QString fileName;
    QString line;
    try {
        fileName = DateUtil::formatDate(m_clock(), QStringLiteral("yyyy-MM-dd")) +
                   logErrorTypeName(entry.logType) + QStringLiteral(".log");
        line = DateUtil::formatDate(m_clock(), QStringLiteral("HH:mm:ss")) + QChar(0xFF1A) + entry.log +
               QLatin1Char('\n');
    } catch (const std::exception &e) {
        m_writing = false;
        m_queue.enqueue({QString::fromUtf8(e.what()) + QLatin1Char(' ') + entry.log, LogErrorType::err});
        return;
    }
    const QString error = append(entry.logType, fileName, line);
    m_writing = false;
    if (!error.isEmpty()) {
        // Draining stops here; the next writeLog call serves the queue again.
        m_queue.enqueue({error + QLatin1Char(' ') + entry.log, LogErrorType::err});
        return;
    }
    emit entryWritten(fileName, line);
    if (!m_queue.isEmpty()) scheduleDrain();
}

QString LogWork::append(LogErrorType type, const QString &fileName, const QString &line) {
    const QString path = FileUtils::instance().getLocalSupportFile(fileName);
    std::unique_ptr<QFile> &file = m_open[int(type)];
    // A file removed under the open handle (log cleaning, a support engineer) is made anew rather than
    // written into a deleted file.
    if (!file || file->fileName() != path || !QFileInfo::exists(path)) {
        file.reset();
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return QStringLiteral("cannot create directory for ") + path;
        auto opened = std::make_unique<QFile>(path);
        if (!opened->open(QIODevice::WriteOnly | QIODevice::Append))
            return opened->errorString() + QLatin1Char(' ') + path;
        file = std::move(opened);
    }
    const QByteArray bytes = line.toUtf8();
    // Flushed per entry, so the file is complete after every entry even if the program then crashes.
    if (file->write(bytes) != bytes.size() || !file->flush()) {
        const QString error = file->errorString() + QLatin1Char(' ') + path;
        file.reset();
        return error;
    }
    return {};
}

void LogWork::flush() {
    while (!m_queue.isEmpty() && !m_writing) {
        const int before = int(m_queue.size());
        writeNext();
        if (int(m_queue.size()) >= before) break; // a failing write re-queues; do not spin
    }
}

QFuture<bool> LogWork::upLoadedLog() {
    return LogUploader::instance().upload();
}

QString LogWork::retainAlphanumericAndChinese(const QString &text) {
    QString kept;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool word =
            (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_';
        if (word || (u >= 0x4E00 && u <= 0x9FA5)) kept += c;
    }
    return kept;
}
