#pragma once

#include <QString>
#include <optional>

// The kinds of transport failure the request layer tells apart.
enum class DioExceptionType {
    connectionTimeout,
    sendTimeout,
    receiveTimeout,
    badCertificate,
    badResponse,
    cancel,
    connectionError,
    responseTooLarge, // the answer exceeded the size any cloud answer may have
    unknown,
};

// A transport failure: no usable answer came back. statusCode is set only when a response arrived.
struct DioException {
    DioExceptionType type = DioExceptionType::unknown;
    std::optional<int> statusCode;
    QString statusMessage; // the response's reason phrase, when there was a response
    QString message;       // the client's own description (for logs)
};

// The kind's name for log lines.
inline QString dioExceptionName(DioExceptionType type) {
    switch (type) {
    case DioExceptionType::connectionTimeout:
        return QStringLiteral("connectionTimeout");
    case DioExceptionType::sendTimeout:
        return QStringLiteral("sendTimeout");
    case DioExceptionType::receiveTimeout:
        return QStringLiteral("receiveTimeout");
    case DioExceptionType::badCertificate:
        return QStringLiteral("badCertificate");
    case DioExceptionType::badResponse:
        return QStringLiteral("badResponse");
    case DioExceptionType::cancel:
        return QStringLiteral("cancel");
    case DioExceptionType::connectionError:
        return QStringLiteral("connectionError");
    case DioExceptionType::responseTooLarge:
        return QStringLiteral("responseTooLarge");
    case DioExceptionType::unknown:
        break;
    }
    return QStringLiteral("unknown");
}
