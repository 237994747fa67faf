#pragma once

#include "device/log_error_type.h"

#include <QString>

// One queued log entry: its text (already ending in a line feed) and its type, which names the file.
struct LogModel {
    QString log;
    LogErrorType logType = LogErrorType::normal;
};
