/*
 * Runs one POST, reports one result through the done callback and then deletes itself, so it must
 * live on the heap and be started once. The call moves from connecting to sending to receiving,
 * each phase with its own time limit, under a deadline for the whole. Timeouts, cancellation and
 * oversized answers all go through abortWith, which records the reason and aborts the reply. Every
 * call that was posted ends in onFinished, which hands over either a 2xx response or the failure
 * that classify makes of it.
 */
#include "cloud/http_call.h"

#include "cloud/cancel_token.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

HttpCall::HttpCall(QNetworkAccessManager &nam, const QSslConfiguration &tls, const HttpTimeouts &timeouts,
                   CancelToken *token, QObject *parent)
    : QObject(parent), m_nam(nam), m_tls(tls), m_timeouts(timeouts), m_token(token) {
    m_timer.setSingleShot(true);
    // No reason is given here, so the failure keeps the reply's own error text.
    connect(&m_timer, &QTimer::timeout, this, [this] { abortForPhase({}); });
    // The phase timer restarts with every byte; a peer that drips its answer meets this one.
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        abortForPhase(QStringLiteral("no complete answer within %1 s").arg(m_timeouts.totalMs / 1000));
    });
}

// Both timers end here, and the phase reached names the failure. A deadline that passes during the
// download is a receiveTimeout too, told apart only by its message.
void HttpCall::abortForPhase(const QString &why) {
    switch (m_phase) {
    case Phase::connecting:
        abortWith(DioExceptionType::connectionTimeout, why);
        break;
    case Phase::sending:
        abortWith(DioExceptionType::sendTimeout, why);
        break;
    case Phase::receiving:
        abortWith(DioExceptionType::receiveTimeout, why);
        break;
    }
}

// An answer of exactly the limit still passes. The check runs on the declared length and again on
// the bytes received, as an answer may declare no length.
void HttpCall::checkAnswerSize(qint64 bytes) {
    if (bytes > maxCloudAnswerBytes)
        abortWith(DioExceptionType::responseTooLarge,
                  QStringLiteral("answer of %1 bytes, more than %2").arg(bytes).arg(maxCloudAnswerBytes));
}

void HttpCall::start(const RequestOptions &options, Done done) {
    m_done = std::move(done);
    if (m_token && m_token->isCancelled()) {
        // A call made with a cancelled token never reaches the wire.
        QMetaObject::invokeMethod(
            this,
            [this] {
                DioException e{DioExceptionType::cancel, std::nullopt, {}, QStringLiteral("cancelled")};
                // Taken out of the object first, so the callback no longer depends on a member of
                // a call about to be deleted.
                auto doneCopy = std::move(m_done);
                deleteLater();
                doneCopy(std::nullopt, e);
            },
            Qt::QueuedConnection);
        // The queued delivery means done does not run inside start; the caller gets a cancellation
        // through the event loop.
        return;
    }

    QNetworkRequest request(options.url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    for (const auto &[name, value] : options.headers)
        request.setRawHeader(name, value);
    request.setSslConfiguration(m_tls);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(0); // the phase timer below decides
    m_reply = m_nam.post(request, options.body);
    // The reply would otherwise belong to the network manager; as a child it is deleted together
    // with this call.
    m_reply->setParent(this);
    // The connect limit covers everything up to the end of the TLS handshake, or up to the first
    // body bytes sent.
    m_timer.start(m_timeouts.connectMs);
    m_deadline.start(m_timeouts.totalMs);

    // Plain HTTP has no handshake and never emits this, so the upload progress below can end the
    // connecting phase too.
    connect(m_reply, &QNetworkReply::encrypted, this, [this] {
        if (m_phase == Phase::connecting) enterSending();
    });
    // The request is on its way once the whole body has been handed to the socket paced by the peer;
    // "requestSent" comes after the headers already, so the upload progress decides.
    connect(m_reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        if (m_phase == Phase::connecting && sent > 0) enterSending();
        if (m_phase != Phase::sending) return;
        // For a body of 1000 bytes, progress at 400 restarts the send timer and progress at 1000
        // starts the wait for the answer.
        if (total > 0 && sent >= total)
            enterReceiving();
        else
            m_timer.start(m_timeouts.sendMs);
    });
    // An empty body has no upload progress to go by, so here the sent headers complete the
    // request.
    connect(m_reply, &QNetworkReply::requestSent, this, [this, empty = options.body.isEmpty()] {
        if (empty && m_phase != Phase::receiving) enterReceiving();
    });
    // Anything coming back means the request arrived.
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        enterReceiving();
        // A declared length over the limit ends the call before the body is downloaded.
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid()) checkAnswerSize(length.toLongLong());
    });
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
        enterReceiving();
        checkAnswerSize(received);
    });
    // The errors are noted but not ignored, so the handshake still fails. The flag lets classify
    // name the certificate even when the reply ends with a general network error.
    connect(m_reply, &QNetworkReply::sslErrors, this, [this] { m_sslErrors = true; });
    connect(m_reply, &QNetworkReply::finished, this, &HttpCall::onFinished);
    if (m_token)
        connect(m_token, &CancelToken::cancelled, this, [this] { abortWith(DioExceptionType::cancel); });
}

void HttpCall::enterSending() {
    m_phase = Phase::sending;
    m_timer.start(m_timeouts.sendMs);
}

// Called again for each piece of the answer, which restarts the timer: the receive limit bounds
// the silence between pieces, not the whole download.
void HttpCall::enterReceiving() {
    m_phase = Phase::receiving;
    m_timer.start(m_timeouts.receiveMs);
}

void HttpCall::abortWith(DioExceptionType type, const QString &why) {
    // The first reason wins; a timeout after a cancellation, or after the reply has finished,
    // changes nothing.
    if (!m_reply || m_reply->isFinished() || m_abortReason) return;
    // Must be set before abort, which makes the reply emit finished and so can run onFinished, and
    // with it classify, before it returns.
    m_abortReason = type;
    m_abortDetail = why;
    m_reply->abort();
}

void HttpCall::onFinished() {
    m_timer.stop();
    m_deadline.stop();
    std::optional<HttpResponse> response;
    std::optional<DioException> failure;
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A recorded abort outweighs a 2xx status that had already arrived. Redirects are not
    // followed, so a 302 fails this test and becomes a badResponse.
    if (!m_abortReason && m_reply->error() == QNetworkReply::NoError && status.isValid() &&
        status.toInt() >= 200 && status.toInt() < 300) {
        response = HttpResponse{status.toInt(), m_reply->readAll()};
    } else {
        failure = classify();
    }
    auto done = std::move(m_done);
    // Deferred, because onFinished may be running inside abortWith, further up the stack on this
    // same object.
    deleteLater();
    if (done) done(std::move(response), std::move(failure));
}

// Looks at the abort reason first, then the status, then the network error. A timeout in the
// middle of a 200 answer is therefore a receiveTimeout with statusCode 200.
DioException HttpCall::classify() const {
    DioException e;
    e.message = m_reply->errorString();
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
        e.statusCode = status.toInt();
        e.statusMessage = m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    }
    if (m_abortReason) {
        e.type = *m_abortReason;
        if (!m_abortDetail.isEmpty()) e.message = m_abortDetail;
        return e;
    }
    // Tested before the reply's error, because Qt reports a 404 as an error of its own, which the
    // switch below would turn into unknown.
    if (status.isValid() && (status.toInt() < 200 || status.toInt() >= 300)) {
        e.type = DioExceptionType::badResponse;
        return e;
    }
    switch (m_reply->error()) {
    case QNetworkReply::SslHandshakeFailedError:
        e.type = DioExceptionType::badCertificate;
        break;
    // A cancellation that did not come through abortWith, as no reason was recorded.
    case QNetworkReply::OperationCanceledError:
        e.type = DioExceptionType::cancel;
        break;
    case QNetworkReply::TimeoutError:
        e.type = DioExceptionType::receiveTimeout;
        break;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::UnknownNetworkError:
        // A certificate error seen earlier explains the lost connection better than the network
        // error does.
        e.type = m_sslErrors ? DioExceptionType::badCertificate : DioExceptionType::connectionError;
        break;
    default:
        e.type = m_sslErrors ? DioExceptionType::badCertificate : DioExceptionType::unknown;
        break;
    }
    return e;
}
