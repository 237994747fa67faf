/*
 * Stages hooked into every cloud call: before it goes out they raise the spinner, append the
 * identity headers and stamp the start time; afterwards they drop the spinner and log the failure
 * or the time taken. What one call needs later travels in its RequestOptions::extra, so onResponse
 * must get the options that onRequest changed. The retry rule at the end is separate from the
 * stages and holds no state.
 */
#include "cloud/interceptors.h"

#include "cloud/app_identity.h"
#include "cloud/token_manager.h"
#include "device/log_work.h"
#include "device/ui_seams.h"

namespace {
const QString kShowLoading = QStringLiteral("showLoading");
// Written by TimeInterceptor::onRequest and read back by its onResponse, so both must use this one
// key.
const QString kStamp = QStringLiteral("_pdl_timeStamp_interceptor");

// A missing key counts as yes; only a stored value that toBool() turns into false keeps the
// spinner away.
bool wantsLoading(const RequestOptions &options) {
    return !options.extra.contains(kShowLoading) || options.extra.value(kShowLoading).toBool();
}
} // namespace

void LoadingInterceptor::onRequest(RequestOptions &options) {
    // The spinner seam always lets a tap dismiss it; "barrierDismissible" is carried for the shell.
    if (wantsLoading(options)) RequestLoading::show();
}
void LoadingInterceptor::onResponse(const RequestOptions &, const HttpResponse &) {
    RequestLoading::dismiss();
}
void LoadingInterceptor::onError(const RequestOptions &, const DioException &) {
    RequestLoading::dismiss();
}

void HeaderInterceptor::onRequest(RequestOptions &options) {
    const QString token = TokenManager::instance().accessToken();
    // With an empty token neither header of this pair is added, while the identity headers below
    // go out either way.
    if (!token.isEmpty()) {
        options.headers.append({QByteArrayLiteral("accessToken"), token.toUtf8()});
        options.headers.append({QByteArrayLiteral("Accept-Timezone"), QByteArray("")});
    }
    const AppIdentity id = AppIdentitySource::current();
    // Version 1.4 with build number 27 goes out as 1.4.27.
    options.headers.append({QByteArrayLiteral("appVersion"), (id.version + u'.' + id.buildNumber).toUtf8()});
    options.headers.append({QByteArrayLiteral("appOs"), QByteArrayLiteral("windows")});
    options.headers.append({QByteArrayLiteral("appOsVersion"), ("windows_" + id.osVersion).toUtf8()});
    options.headers.append({QByteArrayLiteral("platform"), QByteArrayLiteral("KDS")});
    options.headers.append({QByteArrayLiteral("packageName"), id.packageName.toUtf8()});
    options.headers.append({QByteArrayLiteral("channel"), id.channel.toUtf8()});
    options.headers.append({QByteArrayLiteral("appType"), id.appType.toUtf8()});
}

// The four-argument arg() fills all places in one pass, so a %1 inside the failure message stays
// plain text; chained calls would replace it. The message is cut to 300 characters.
void ErrorInterceptor::onError(const RequestOptions &options, const DioException &failure) {
    if (failure.type == DioExceptionType::badCertificate)
        LogWork::instance().writeLog(QStringLiteral("badCertificate 证书异常"), LogErrorType::err);
    // The path, status and reason only: headers and bodies carry tokens and passwords.
    LogWork::instance().writeLog(
        QStringLiteral("cloud request failed: path %1, status %2, %3: %4")
            .arg(options.path,
                 failure.statusCode ? QString::number(*failure.statusCode) : QStringLiteral("none"),
                 dioExceptionName(failure.type), failure.message.left(300)),
        LogErrorType::err);
}

const QStringList &TimeInterceptor::timedPaths() {
    static const QStringList paths{QStringLiteral("shop/userLogin/v1/login")};
    return paths;
}

void TimeInterceptor::onRequest(RequestOptions &options) {
    options.extra.insert(kStamp, m_clockMs());
}

void TimeInterceptor::onResponse(const RequestOptions &options, const HttpResponse &) {
    const QVariant stamp = options.extra.value(kStamp);
    if (!stamp.isValid() || !stamp.canConvert<qint64>()) return;
    const qint64 elapsed = m_clockMs() - stamp.toLongLong();
    if (elapsed == 0 || options.method.compare(QLatin1String("POST"), Qt::CaseInsensitive) != 0) return;
    QString path = options.path;
    // The entries of timedPaths() have no leading slash, so /shop/userLogin/v1/login must lose its
    // own to match.
    while (path.startsWith(u'/'))
        path.remove(0, 1);
    if (!timedPaths().contains(path)) return;
    LogWork::instance().writeLog(
        QStringLiteral("接口请求耗时：%1 ms, path: %2").arg(elapsed).arg(options.path),
        LogErrorType::netTime);
}

bool CustomRetryEvaluator::isRetryable(int statusCode) {
    static const QList<int> codes{408, 429, 440, 460, 499, 500, 502, 503, 504,
                                  520, 521, 522, 523, 524, 525, 527, 598, 599};
    return codes.contains(statusCode);
}

const QStringList &CustomRetryEvaluator::retryPaths() {
    static const QStringList paths;
    return paths;
}

// The path list is checked first and is empty, so the result is false whatever the failure. Were
// the path listed, badResponse with 503 would give true and with 404 false.
bool CustomRetryEvaluator::evaluate(const DioException &failure, const QString &path, int attempt) {
    Q_UNUSED(attempt)
    if (!retryPaths().contains(path)) return false;
    switch (failure.type) {
    case DioExceptionType::cancel:
    case DioExceptionType::badCertificate:
        return false;
    case DioExceptionType::badResponse:
    case DioExceptionType::connectionTimeout:
    case DioExceptionType::sendTimeout:
    case DioExceptionType::receiveTimeout:
        // A timeout that carries no status code gives false too.
        return failure.statusCode && isRetryable(*failure.statusCode);
    default:
        return false;
    }
}
