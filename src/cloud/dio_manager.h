#pragma once

#include "cloud/base_result.h"
#include "cloud/call_result.h"
#include "cloud/http_call.h"
#include "cloud/interceptors.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <boost/json.hpp>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

class CancelToken;

// Every cloud call goes through requestNet: a POST of a JSON body to the base URL + path, through the
// interceptors (loading, header, error, time, retry), with the answer read into the call's record.
class DioManager : public QObject {
    Q_OBJECT
public:
    static DioManager &instance();

    template <class T> using Done = std::function<void(CallResult<T>)>;

    // Never throws; done runs once, on the event loop.
    template <class T>
    void requestNet(const QString &path, const boost::json::object &params, bool showErrorToast, Done<T> done,
                    bool showLoading = true);

    void cancelRequests();

    QString baseUrl() const { return m_baseUrl; }
    // The base URL is fixed when the client is made (start-up decides it); tests point it elsewhere.
    void setBaseUrl(const QString &url) { m_baseUrl = url; }
    // Trust an extra CA (PEM file) besides the platform store; empty: the build setting's file, if any.
    void setExtraCaFile(const QString &path);
    void setTimeouts(const HttpTimeouts &timeouts) { m_timeouts = timeouts; }
    void setRetryDelaysMs(QList<int> delays) { m_retryDelaysMs = std::move(delays); }
    void setClock(std::function<qint64()> clockMs);
    // Calls sent on the wire so far (retries included).
    int sentCount() const { return m_sentCount; }

    static QUrl requestUrl(const QString &baseUrl, const QString &path);

private:
    struct RawOutcome {
        std::optional<boost::json::object> body;
        std::optional<DioException> failure;
        QString parseError;
    };
    using RawDone = std::function<void(RawOutcome)>;

    DioManager();
    void requestObject(const QString &path, const boost::json::object &params, bool showLoading,
                       RawDone done);
    void sendAttempt(std::shared_ptr<RequestOptions> options, int attempt, RawDone done);
    void _resetCancelToken();
    std::optional<ErrorEntity> checkRetCode(const std::optional<QString> &retCode,
                                            const std::optional<QString> &retMsg, bool showErrorToast);

    QNetworkAccessManager m_nam;
    QSslConfiguration m_tls;
    HttpTimeouts m_timeouts;
    QString m_baseUrl;
    QPointer<CancelToken> m_cancelToken;
    std::vector<std::unique_ptr<Interceptor>> m_interceptors;
    std::function<qint64()> m_clockMs;
    QList<int> m_retryDelaysMs{1000, 3000, 5000};
    int m_sentCount = 0;
};

template <class T>
void DioManager::requestNet(const QString &path, const boost::json::object &params, bool showErrorToast,
                            Done<T> done, bool showLoading) {
    requestObject(path, params, showLoading,
                  [this, showErrorToast, done = std::move(done)](RawOutcome outcome) {
                      if (outcome.failure) {
                          done(CallResult<T>::failure(
                              ErrorEntity::createDioErrorEntity(*outcome.failure, showErrorToast)));
                          return;
                      }
                      if (!outcome.body) {
                          done(CallResult<T>::failure(ErrorEntity::createErrorEntity(
                              outcome.parseError, QStringLiteral("10001"), showErrorToast)));
                          return;
                      }
                      BaseResult<T> result;
                      try {
                          result = BaseResult<T>::retFromJson(*outcome.body);
                      } catch (const std::exception &e) {
                          done(CallResult<T>::failure(ErrorEntity::createErrorEntity(
                              QString::fromUtf8(e.what()), QStringLiteral("10001"), showErrorToast)));
                          return;
                      }
                      if (auto error = checkRetCode(result.retCode, result.retMsg, showErrorToast)) {
                          done(CallResult<T>::failure(*error));
                          return;
                      }
                      done(CallResult<T>::success(std::move(result.data)));
                  });
}
