#include "device/log_work.h"

#include "device/date_util.h"
#include "device/file_utils.h"
#include "device/log_uploader.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <exception>
#include <map>

LogWork &LogWork::instance() {
    static LogWork *work = new LogWork; // lives for the process; never destroyed under the event loop
    return *work;
}

namespace {
// What a written entry adds to its text: "HH:mm:ss：" and two line feeds, with room to spare.
constexpr qsizetype entryFrameBytes = 16;

qsizetype utf8Bytes(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) return 1;
    if (u < 0x800 || c.isSurrogate()) return 2; // a surrogate pair is four bytes, two per half
    return 3;
}
} // namespace

QString LogWork::cutToBytes(const QString &text, qsizetype maxBytes) {
    // Cheap test first: no character is longer than three bytes per UTF-16 unit.
    if (text.size() * 3 <= maxBytes) return text;
    qsizetype total = 0;
    for (const QChar c : text)
        total += utf8Bytes(c);
    if (total <= maxBytes) return text;
    const QString marker = QStringLiteral(" …[cut, %1 bytes in all]").arg(total);
    const qsizetype budget = maxBytes - marker.toUtf8().size();
    qsizetype used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size();
        const qsizetype bytes = pair ? 4 : utf8Bytes(text.at(end));
        if (used + bytes > budget) break;
        used += bytes;
        end += pair ? 2 : 1;
    }
    return text.left(end) + marker;
}

void LogWork::writeLog(const QString &log, LogErrorType logType) {
    if (log.isEmpty()) return;
    enqueue(log, logType);
    if (m_writing) return;
    scheduleDrain();
}

void LogWork::enqueue(const QString &log, LogErrorType logType) {
    m_queue.enqueue({cutToBytes(log, maxLineBytes - entryFrameBytes) + QLatin1Char('\n'), logType});
}

void LogWork::scheduleDrain() {
    if (m_drainScheduled) return;
    m_drainScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_drainScheduled = false;
        writeNext();
    });
}

// Writes the waiting entries (up to a batch) in one turn: one clock read, and one write and flush per
// day's file. A push queues several entries, and each used to cost a turn of the loop, two clock reads,
// a file check and a flush of its own.
void LogWork::writeNext() {
    if (m_writing || m_queue.isEmpty()) return;
    m_writing = true;
    QString day;
    QString stamp;
    try {
        const QDateTime now = m_clock();
        day = DateUtil::formatDate(now, QStringLiteral("yyyy-MM-dd"));
        stamp = DateUtil::formatDate(now, QStringLiteral("HH:mm:ss")) + QChar(0xFF1A);
    } catch (const std::exception &e) {
        m_writing = false;
        const LogModel entry = m_queue.dequeue();
        enqueue(QString::fromUtf8(e.what()) + QLatin1Char(' ') + entry.log.chopped(1), LogErrorType::err);
        return;
    }
    QList<LogModel> batch;
    while (!m_queue.isEmpty() && batch.size() < maxBatchEntries)
        batch.append(m_queue.dequeue());
    struct FileBatch {
        QByteArray bytes;
        QString error;
    };
    std::map<int, FileBatch> files;
    for (const LogModel &entry : std::as_const(batch))
        files[int(entry.logType)].bytes += (stamp + entry.log + QLatin1Char('\n')).toUtf8();
    for (auto &[type, file] : files)
        file.error = append(LogErrorType(type),
                            day + logErrorTypeName(LogErrorType(type)) + QStringLiteral(".log"), file.bytes);
    m_writing = false;
    bool failed = false;
    for (const LogModel &entry : std::as_const(batch)) {
        const QString &error = files[int(entry.logType)].error;
        if (error.isEmpty()) {
            emit entryWritten(day + logErrorTypeName(entry.logType) + QStringLiteral(".log"),
                              stamp + entry.log + QLatin1Char('\n'));
            continue;
        }
        // Draining stops here; the next writeLog call serves the queue again.
        enqueue(error + QLatin1Char(' ') + entry.log.chopped(1), LogErrorType::err);
        failed = true;
    }
    if (!failed && !m_queue.isEmpty()) scheduleDrain();
}

QString LogWork::append(LogErrorType type, const QString &fileName, const QByteArray &bytes) {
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
    // Flushed per turn, so the file holds every entry written so far even if the program then crashes.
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
