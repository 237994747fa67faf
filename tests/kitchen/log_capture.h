#pragma once

#include "device/file_utils.h"
#include "device/log_work.h"

#include <QSignalSpy>
#include <QTemporaryDir>

// Collects the log entries written while it lives (files go to a temporary support directory).
class LogCapture {
public:
    LogCapture() : m_spy(&LogWork::instance(), &LogWork::entryWritten) {
        FileUtils::instance().setSupportDirOverride(m_dir.path());
        // Entries queued by earlier cases belong to them, not to this capture.
        LogWork::instance().flush();
        m_spy.clear();
    }
    // Writes what is queued and returns the texts of the entries whose file name contains `type`.
    QStringList take(const QString &type = QStringLiteral("kdsData")) {
        LogWork::instance().flush();
        QStringList out;
        for (const QList<QVariant> &args : std::as_const(m_spy))
            if (args.at(0).toString().contains(type)) out << args.at(1).toString();
        m_spy.clear();
        return out;
    }

private:
    QTemporaryDir m_dir;
    QSignalSpy m_spy;
};
