/*
 * Carries a cloud call from a JSON object to one raw outcome. requestObject builds the options
 * that stay the same over all attempts, and sendAttempt posts them through an HttpCall, then
 * either schedules another attempt or hands over the outcome. The requestNet template in the
 * header turns that into a typed result and asks checkRetCode about the server's own code last.
 * Calls share one network access manager, one TLS configuration and one cancel token. A cancelled
 * token stays cancelled until a key or login request, or a rejected login token, brings a new one.
 */
#include "cloud/dio_manager.h"

#include "cloud/cancel_token.h"
#include "device/json_fields.h"
#include "device/log_work.h"

#include <QDateTime>
#include <QFile>
#include <QSslCertificate>
#include <QTimer>

namespace {

const QString kKeyPath = QStringLiteral("shop/userLogin/v1/genKeyAndRandom");
const QString kLoginPath = QStringLiteral("shop/userLogin/v1/login");

// "//shop/x" and "shop/x" come out the same, so paths can be compared with the constants above and
// joined to a base URL.
QString withoutLeadingSlashes(QString path) {
    while (path.startsWith(u'/'))
        path.remove(0, 1);
    return path;
}

// An unreadable extra file is logged and adds nothing; calls then go on with the platform's CAs
// alone.
QSslConfiguration makeTls(const QString &extraCaFile) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Read once per run. Each rebuild starts from this untouched list, so an extra CA set earlier
    // does not linger after setExtraCaFile names another.
    static const QList<QSslCertificate> platformCas = QSslConfiguration::systemCaCertificates();
    QList<QSslCertificate> cas = platformCas;
    if (!extraCaFile.isEmpty()) {
        const QList<QSslCertificate> extra = QSslCertificate::fromPath(extraCaFile, QSsl::Pem);
        if (extra.isEmpty())
            LogWork::instance().writeLog(QStringLiteral("extra CA certificate unreadable: ") + extraCaFile,
                                         LogErrorType::err);
        cas += extra;
    }
    tls.setCaCertificates(cas);
    return tls;
}

} // namespace

DioManager &DioManager::instance() {
    static DioManager *manager = new DioManager; // lives to the end of the run
    return *manager;
}

DioManager::DioManager()
    : m_baseUrl(QStringLiteral(KDS_CLOUD_BASE_URL)), m_cancelToken(new CancelToken),
      m_clockMs([] { return QDateTime::currentMSecsSinceEpoch(); }) {
    // The member is a QPointer and owns nothing, so the manager becomes the token's parent.
    m_cancelToken->setParent(this);
    m_tls = makeTls(QStringLiteral(KDS_CLOUD_CA_FILE));
    // A redirect is an answer like any other non-2xx status: following it would carry the access
    // token to another address (and turn the POST into a GET).
    m_nam.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // The order counts: sendAttempt runs the interceptors in this sequence for requests, answers
    // and failures alike.
    m_interceptors.push_back(std::make_unique<LoadingInterceptor>());
    m_interceptors.push_back(std::make_unique<HeaderInterceptor>());
    m_interceptors.push_back(std::make_unique<ErrorInterceptor>());
    // The lambda reads m_clockMs at each call, so a clock given later to setClock takes effect
    // here too.
    m_interceptors.push_back(std::make_unique<TimeInterceptor>([this] { return m_clockMs(); }));
}

void DioManager::setExtraCaFile(const QString &path) {
    m_tls = makeTls(path.isEmpty() ? QStringLiteral(KDS_CLOUD_CA_FILE) : path);
    // Connections made under the old trust must not be reused.
    m_nam.clearConnectionCache();
}

void DioManager::setClock(std::function<qint64()> clockMs) {
    m_clockMs = std::move(clockMs);
}

// A base path of "/api" or "/api/" with the path "/shop/x" gives "/api/shop/x" either way.
QUrl DioManager::requestUrl(const QString &baseUrl, const QString &path) {
    QString base = baseUrl;
    if (!base.endsWith(u'/')) base += u'/';
    return QUrl(base + withoutLeadingSlashes(path));
}

// The token stays cancelled afterwards, so later calls also end as cancelled until
// _resetCancelToken runs.
void DioManager::cancelRequests() {
    if (m_cancelToken) m_cancelToken->cancel();
}

void DioManager::_resetCancelToken() {
    auto *fresh = new CancelToken;
    fresh->setParent(this);
    // Deferred deletion keeps the old token alive while code further up the stack may still be
    // running on its signal.
    if (m_cancelToken) m_cancelToken->deleteLater();
    m_cancelToken = fresh;
}

void DioManager::requestObject(const QString &path, const boost::json::object &params, bool showLoading,
                               RawDone done) {
    const QString trimmed = withoutLeadingSlashes(path);
    const QString lastSegment = path.section(u'/', -1);
    // Fetching the key or logging in begins a new session, so these two paths lift an earlier
    // cancellation. Other paths keep the cancelled token and are never sent.
    if (m_cancelToken && m_cancelToken->isCancelled() && (trimmed == kKeyPath || trimmed == kLoginPath))
        _resetCancelToken();

    // Shared, because the options must outlive this function and the waits between attempts.
    auto options = std::make_shared<RequestOptions>();
    options->path = path;
    options->url = requestUrl(m_baseUrl, path);
    options->extra.insert(QStringLiteral("showLoading"), showLoading);
    options->extra.insert(QStringLiteral("barrierDismissible"), true);
    options->extra.insert(QStringLiteral("requestTime"),
                          QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
    // Only calls whose last path segment contains one of these names are repeated. The test is for
    // a substring, so "orderViewList" would qualify as well.
    options->retryEnabled = lastSegment.contains(QLatin1String("goodsCalculate")) ||
                            lastSegment.contains(QLatin1String("orderView")) ||
                            lastSegment.contains(QLatin1String("listPrintDevice"));
    options->body = QByteArray::fromStdString(boost::json::serialize(params));
    sendAttempt(options, 0, std::move(done));
}

// Attempts count from 0. With the delays 1000, 3000 and 5000, attempts 0, 1 and 2 may each be
// followed by another, which makes four sends at the most.
void DioManager::sendAttempt(std::shared_ptr<RequestOptions> options, int attempt, RawDone done) {
    RequestOptions sent = *options; // interceptors add to a fresh copy on every attempt
    for (auto &interceptor : m_interceptors)
        interceptor->onRequest(sent);
    ++m_sentCount;
    auto *call = new HttpCall(m_nam, m_tls, m_timeouts, m_cancelToken, this);
    // The callback keeps the copy that was sent, so onError and onResponse see the same options,
    // additions included, that onRequest left behind.
    call->start(sent, [this, options, sent, attempt, done = std::move(done)](
                          std::optional<HttpResponse> response, std::optional<DioException> failure) {
        if (failure) {
            for (auto &interceptor : m_interceptors)
                interceptor->onError(sent, *failure);
            const QString trimmed = withoutLeadingSlashes(options->path);
            if (options->retryEnabled && attempt < m_retryDelaysMs.size() &&
                CustomRetryEvaluator::evaluate(*failure, trimmed, attempt + 1)) {
                // The manager is the timer's context, so a pending retry is dropped if the manager
                // goes away. The caller hears nothing until the last attempt has ended.
                QTimer::singleShot(m_retryDelaysMs.at(attempt), this, [this, options, attempt, done] {
                    sendAttempt(options, attempt + 1, done);
                });
                return;
            }
            done(RawOutcome{std::nullopt, failure, {}});
            return;
        }
        for (auto &interceptor : m_interceptors)
            interceptor->onResponse(sent, *response);
        QString error;
        std::optional<boost::json::object> body;
        // An empty body and an unparsable one both leave body unset; requestNet then reports the
        // error text under code 10001.
        if (response->body.isEmpty())
            error = QStringLiteral("empty response body");
        else
            body = json_fields::parseObject(
                std::string_view(response->body.constData(), response->body.size()), &error);
        done(RawOutcome{std::move(body), std::nullopt, error});
    });
}

// No value means success, which only "00" gives.
std::optional<ErrorEntity> DioManager::checkRetCode(const std::optional<QString> &retCode,
                                                    const std::optional<QString> &retMsg,
                                                    bool showErrorToast) {
    const QString code = retCode.value_or(QString());
    if (code == QLatin1String("00")) return std::nullopt;
    const QString message = retMsg.value_or(QString());
    if (code == QLatin1String("JWT_KO") || code == QLatin1String("JWT_TO")) {
        // The token was rejected: end everything in flight; the user stays where they are.
        cancelRequests();
        // Without a new token every later call would end as cancelled, not just those in flight.
        _resetCancelToken();
        return ErrorEntity::createErrorEntity(message, code, showErrorToast);
    }
    // An answer without a code is reported as "--", so the error's code is not blank.
    return ErrorEntity::createErrorEntity(message, code.isEmpty() ? QStringLiteral("--") : code,
                                          showErrorToast);
}
