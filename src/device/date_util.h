#pragma once

#include <QDateTime>
#include <QString>

// Formats local date-times with the small pattern language of the log files
// (yyyy/yy, MM/M, dd/d, HH/H, mm/m, ss/s).
class DateUtil {
public:
    static QString formatDate(const QDateTime &time,
                              const QString &format = QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    static QString getNowDateStr();
};
