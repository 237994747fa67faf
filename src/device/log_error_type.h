/*
 * Defines the log families and turns each into the text used in file names, so changing a returned
 * string makes that family continue under a different file name.
 */
#pragma once

#include <QString>

// The trace family of a log entry; its name is also the middle of the day's file name.
enum class LogErrorType {
    normal,
    netTime,
    err,
    socketConnect,
    kdsData,
    exceptionError,
    voicePlay,
    qrScan,
    sqlite,
    sn
};

inline QString logErrorTypeName(LogErrorType type) {
    // There is no default branch, so compilers can warn when a new enumerator has no name here.
    switch (type) {
    case LogErrorType::normal:
        return QStringLiteral("normal");
    case LogErrorType::netTime:
        return QStringLiteral("netTime");
    case LogErrorType::err:
        return QStringLiteral("err");
    case LogErrorType::socketConnect:
        return QStringLiteral("socketConnect");
    case LogErrorType::kdsData:
        return QStringLiteral("kdsData");
    case LogErrorType::exceptionError:
        return QStringLiteral("exceptionError");
    case LogErrorType::voicePlay:
        return QStringLiteral("voicePlay");
    case LogErrorType::qrScan:
        return QStringLiteral("qrScan");
    case LogErrorType::sqlite:
        return QStringLiteral("sqlite");
    case LogErrorType::sn:
        return QStringLiteral("sn");
    }
    // Reached only by a value outside the enumerators, such as a cast integer; it is filed under
    // normal.
    return QStringLiteral("normal");
}
