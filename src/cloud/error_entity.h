#pragma once

#include "cloud/dio_exception.h"

#include <QString>

// The error every failed cloud call gives instead of throwing.
struct ErrorEntity {
    QString code;
    QString message;

    // Certificate problems are not shown as text: the toast already said enough.
    QString toString() const;

    static ErrorEntity createDioErrorEntity(const DioException &failure, bool showErrorToast);
    static ErrorEntity createErrorEntity(const QString &message, const QString &code, bool showErrorToast);

    template <class Result> static ErrorEntity result2Error(const Result &result) { return result.error(); }
};

class NetStateCode {
public:
    // Codes whose message the server shows by other means: no error toast.
    static bool isFilterNetStateCode(const QString &code) { return code == QLatin1String("EBO004"); }
};
