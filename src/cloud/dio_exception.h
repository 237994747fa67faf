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
    unknown,
};

// A transport failure: no usable answer came back. statusCode is set only when a response arrived.
struct DioException {
    DioExceptionType type = DioExceptionType::unknown;
    std::optional<int> statusCode;
    QString statusMessage; // the response's reason phrase, when there was a response
    QString message;       // the client's own description (for logs)
};
