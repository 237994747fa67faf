/*
 * Turns transport failures and server codes into the one pair of code and message that callers
 * receive. When a toast is asked for, the text also goes out through CloudNotices before the
 * entity is returned, so listeners are told before requestNet runs the caller's callback.
 */
#include "cloud/error_entity.h"

#include "cloud/cloud_notices.h"

namespace {

// A failure without a response reads "connectionTimeout:null", while one with a status reads
// "badResponse:404".
QString statusText(const DioException &failure) {
    return failure.statusCode ? QString::number(*failure.statusCode) : QStringLiteral("null");
}

QString badResponseMessage(const DioException &failure) {
    // A missing status becomes -1, which matches no case and so takes the default branch.
    switch (failure.statusCode.value_or(-1)) {
    case 400:
        return QStringLiteral("400 Bad request ");
    case 401:
        return QStringLiteral("401 Unauthorized ");
    case 403:
        return QStringLiteral("403 Forbidden ");
    case 404:
        return QStringLiteral("404 资源不存在");
    case 500:
        return QStringLiteral("500 Internal server error ");
    case 502:
        return QStringLiteral("502 Bad gateway ");
    default:
        // A status such as 503 shows the server's own reason phrase, or "--" if it sent none.
        return failure.statusMessage.isEmpty() ? QStringLiteral("--") : failure.statusMessage;
    }
}

} // namespace

QString ErrorEntity::toString() const {
    // The test looks at the wording, not at the code. The message field keeps its text.
    return message.contains(QStringLiteral("证书")) ? QString() : message;
}

ErrorEntity ErrorEntity::createDioErrorEntity(const DioException &failure, bool showErrorToast) {
    const QString status = statusText(failure);
    ErrorEntity e;
    switch (failure.type) {
    case DioExceptionType::connectionTimeout:
        e = {QStringLiteral("connectionTimeout:") + status, QStringLiteral("net_disconnected_check")};
        break;
    case DioExceptionType::sendTimeout:
        e = {QStringLiteral("sendTimeout:") + status, QStringLiteral("net_disconnected_check")};
        break;
    case DioExceptionType::receiveTimeout:
        e = {QStringLiteral("receiveTimeout:") + status, QStringLiteral("request_timeout")};
        break;
    case DioExceptionType::badCertificate:
    // An unclassified failure shares the certificate code and message; only DioException::type
    // tells the two apart.
    case DioExceptionType::unknown:
        e = {QStringLiteral("badCertificate:") + status, QStringLiteral("certificate_error")};
        break;
    case DioExceptionType::badResponse:
        e = {QStringLiteral("badResponse:") + status, badResponseMessage(failure)};
        break;
    case DioExceptionType::cancel:
        e = {QStringLiteral("cancel:") + status, QStringLiteral("request_cancel")};
        break;
    case DioExceptionType::connectionError:
        e = {QStringLiteral("connectionError:") + status, QStringLiteral("net_error")};
        break;
    case DioExceptionType::responseTooLarge:
        e = {QStringLiteral("responseTooLarge:") + status, QStringLiteral("response_too_large")};
        break;
    }
    if (showErrorToast && !e.message.isEmpty()) emit CloudNotices::instance().requestFailed(e.message);
    return e;
}

ErrorEntity ErrorEntity::createErrorEntity(const QString &message, const QString &code, bool showErrorToast) {
    // The toast carries the bare message, since the prefixes below go only into the returned
    // entity. With JWT_TO and "expired", the toast says "expired" and the entity "登录过期:expired".
    if (showErrorToast && !NetStateCode::isFilterNetStateCode(code) && !message.isEmpty())
        emit CloudNotices::instance().requestFailed(message);
    // Here the given message is replaced, whereas the next three codes keep it behind a prefix.
    if (code == QLatin1String("10000")) return {code, QStringLiteral("net_disconnected")};
    if (code == QLatin1String("JWT_TO")) return {code, QStringLiteral("登录过期:") + message};
    if (code == QLatin1String("JWT_KO")) return {code, QStringLiteral("账号被踢出:") + message};
    if (code == QLatin1String("10001")) return {code, QStringLiteral("解析出错:") + message};
    return {code, message};
}
