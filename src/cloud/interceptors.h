#pragma once

#include "cloud/dio_exception.h"
#include "cloud/request_options.h"

#include <QStringList>
#include <functional>

// A stage every request, answer and failure passes through, in the order they were added.
class Interceptor {
public:
    virtual ~Interceptor() = default;
    virtual void onRequest(RequestOptions &) {}
    virtual void onResponse(const RequestOptions &, const HttpResponse &) {}
    virtual void onError(const RequestOptions &, const DioException &) {}
};

// The global spinner while a call runs, unless the caller asked for none.
class LoadingInterceptor : public Interceptor {
public:
    void onRequest(RequestOptions &options) override;
    void onResponse(const RequestOptions &, const HttpResponse &) override;
    void onError(const RequestOptions &, const DioException &) override;
};

// The identity headers, and the access token once someone has signed in.
class HeaderInterceptor : public Interceptor {
public:
    void onRequest(RequestOptions &options) override;
};

// Every failed call is logged (path, status, reason); nothing is ever resent without the check.
class ErrorInterceptor : public Interceptor {
public:
    void onError(const RequestOptions &, const DioException &failure) override;
};

// Logs how long the sign-in call took.
class TimeInterceptor : public Interceptor {
public:
    explicit TimeInterceptor(std::function<qint64()> clockMs) : m_clockMs(std::move(clockMs)) {}
    void onRequest(RequestOptions &options) override;
    void onResponse(const RequestOptions &options, const HttpResponse &) override;
    static const QStringList &timedPaths();

private:
    std::function<qint64()> m_clockMs;
};

// Decides whether a failed call of a retry-enabled path is sent again.
class CustomRetryEvaluator {
public:
    static bool isRetryable(int statusCode);
    // attempt counts from 1.
    static bool evaluate(const DioException &failure, const QString &path, int attempt);
    // No path of the catalogue is retried.
    static const QStringList &retryPaths();
};
