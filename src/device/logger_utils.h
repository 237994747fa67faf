#pragma once

#include <QDebug>
#include <QString>

// Developer traces on the debug console. They exist only in debug builds (KDS_DEBUG_TRACES) and never
// reach the log files; product builds print nothing through here.
class LoggerUtils {
public:
    static void d(const QString &text) {
#ifdef KDS_DEBUG_TRACES
        qDebug().noquote() << text;
#else
        Q_UNUSED(text);
#endif
    }
    static void e(const QString &text) {
#ifdef KDS_DEBUG_TRACES
        qWarning().noquote() << text;
#else
        Q_UNUSED(text);
#endif
    }
    static constexpr bool enabled() {
#ifdef KDS_DEBUG_TRACES
        return true;
#else
        return false;
#endif
    }
};
