/*
 * Builds JSON error reports and posts them to a collector with libcurl. init() comes first,
 * because the address it stores is what switches sending on. The two report methods share the same
 * check, JSON and test hook. They part at the end: reportError() hands the post to a pool thread
 * and logs a failure there, while reportErrorNow() blocks its caller and returns the outcome.
 */
#include "device/aegis_manager.h"

#include "device/log_mail_sender.h"
#include "device/logger_utils.h"

#include <QDateTime>
#include <QUrl>
#include <QtConcurrent>
#include <boost/json.hpp>
#include <curl/curl.h>

namespace {
constexpr int kReportTimeoutMs = 10000;
constexpr int kLastWordsTimeoutMs = 3000;

// Without a write callback libcurl prints the answer's body to stdout. Returning the full size
// tells it the data was taken; a smaller number would abort the transfer.
size_t discard(char *, size_t size, size_t count, void *) {
    return size * count;
}
} // namespace

AegisManager &AegisManager::instance() {
    static AegisManager manager;
    return manager;
}

void AegisManager::init(const QString &appId, const QString &version, const QString &url,
                        const QString &caFile) {
    m_appId = appId;
    m_version = version;
    m_caFile = caFile;
    const QUrl parsed(url);
    m_url = parsed.isValid() && parsed.scheme() == QStringLiteral("https") ? url : QString();
    if (!url.isEmpty() && m_url.isEmpty())
        LoggerUtils::e(QStringLiteral("monitoring collector must be https: ") + url);
    LogMailSender::globalInit();
}

QByteArray AegisManager::reportJson(const QString &text) const {
    boost::json::object report;
    report["appId"] = m_appId.toStdString();
    report["version"] = m_version.toStdString();
    report["level"] = "error";
    report["msg"] = text.toStdString();
    report["time"] = QDateTime::currentMSecsSinceEpoch();
    return QByteArray::fromStdString(boost::json::serialize(report));
}

bool AegisManager::reportError(const QString &text) {
    if (!isConfigured()) {
        LoggerUtils::d(QStringLiteral("monitoring report (no collector): ") + text);
        return false;
    }
    const QByteArray json = reportJson(text);
    if (m_post) {
        m_post(m_url, json);
        return true;
    }
    // The task gets its own copies, so the pool thread does not read members that init() could be
    // changing.
    const QString url = m_url, caFile = m_caFile;
    (void)QtConcurrent::run([url, json, caFile] {
        const QString error = postJson(url, json, caFile, kReportTimeoutMs);
        if (!error.isEmpty()) LoggerUtils::e(QStringLiteral("monitoring report not sent: ") + error);
    });
    // True means that the post was started, not that it arrived.
    return true;
}

bool AegisManager::reportErrorNow(const QString &text) {
    if (!isConfigured()) {
        LoggerUtils::d(QStringLiteral("monitoring report (no collector): ") + text);
        return false;
    }
    const QByteArray json = reportJson(text);
    if (m_post) {
        m_post(m_url, json);
        return true;
    }
    return postJson(m_url, json, m_caFile, kLastWordsTimeoutMs).isEmpty();
}

QString AegisManager::postJson(const QString &url, const QByteArray &json, const QString &caFile,
                               int timeoutMs) {
    CURL *curl = curl_easy_init();
    if (!curl) return QStringLiteral("curl_easy_init failed");
    char errorText[CURL_ERROR_SIZE] = {0};
    const QByteArray target = url.toUtf8();
    const QByteArray ca = caFile.toLocal8Bit();
    curl_slist *headers = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(curl, CURLOPT_URL, target.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.isEmpty()) curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
    // Keeps libcurl from using signals for timeouts, which matters because this function also runs
    // on pool threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(timeoutMs));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // libcurl does not copy this buffer, so json has to stay alive until curl_easy_perform()
    // returns.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, json.constData());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(json.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &discard);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // The handle does not own the header list, so it is freed separately, and only once the
    // transfer is over.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK)
        return errorText[0] ? QString::fromUtf8(errorText) : QString::fromUtf8(curl_easy_strerror(code));
    // libcurl reports success for any completed exchange, so an answer such as 500 is caught here.
    // Redirects are not followed, so a 302 is a failure too.
    if (status < 200 || status >= 300) return QStringLiteral("collector answered %1").arg(status);
    return {};
}
