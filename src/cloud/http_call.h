#pragma once

#include "cloud/dio_exception.h"
#include "cloud/request_options.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QSslConfiguration;
class CancelToken;

struct HttpTimeouts {
    int connectMs = 15000;
    int sendMs = 10000;
    int receiveMs = 10000; // the longest silence while the answer is awaited or arrives
    int totalMs = 60000;   // the longest a whole call may take, however the peer paces its bytes
};

// The largest answer any cloud call may have; a larger one is cut off before it fills memory.
inline constexpr qint64 maxCloudAnswerBytes = 8 * 1024 * 1024;

// One POST on the wire with the connect/send/receive limits and the cancel token. Certificates are
// verified by the TLS configuration it is given; verification errors are never ignored.
class HttpCall : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(std::optional<HttpResponse>, std::optional<DioException>)>;

    HttpCall(QNetworkAccessManager &nam, const QSslConfiguration &tls, const HttpTimeouts &timeouts,
             CancelToken *token, QObject *parent = nullptr);
    void start(const RequestOptions &options, Done done);

private:
    enum class Phase { connecting, sending, receiving };
    void enterSending();
    void enterReceiving();
    void abortWith(DioExceptionType type, const QString &why = {});
    void abortForPhase(const QString &why);
    void checkAnswerSize(qint64 bytes);
    void onFinished();
    DioException classify() const;

    QNetworkAccessManager &m_nam;
    const QSslConfiguration &m_tls;
    HttpTimeouts m_timeouts;
    QPointer<CancelToken> m_token;
    QNetworkReply *m_reply = nullptr;
    Done m_done;
    Phase m_phase = Phase::connecting;
    QTimer m_timer;
    QTimer m_deadline;
    QString m_abortDetail;
    std::optional<DioExceptionType> m_abortReason;
    bool m_sslErrors = false;
};
