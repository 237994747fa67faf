/*
 * Sends one mail with a zip attachment over SMTP inside TLS, using libcurl. send() fills a curl
 * handle step by step with connection, envelope, headers and MIME parts, then runs the transfer,
 * blocking until it ends or times out. CurlCleanup owns the curl objects and releases them on each
 * return path. globalInit() is not called by send(), so the program has to run it beforehand.
 */
#include "device/log_mail_sender.h"

#include <curl/curl.h>
#include <mutex>

namespace {

struct CurlCleanup {
    CURL *curl = nullptr;
    curl_mime *mime = nullptr;
    curl_slist *recipients = nullptr;
    curl_slist *headers = nullptr;
    // The free functions accept null, so a send() that stops early is cleaned up as well. The
    // handle refers to the lists and MIME data during the transfer, so they may be freed only
    // after it.
    ~CurlCleanup() {
        curl_slist_free_all(recipients);
        curl_slist_free_all(headers);
        curl_mime_free(mime);
        if (curl) curl_easy_cleanup(curl);
    }
};

QByteArray angle(const QString &address) {
    return "<" + address.toUtf8() + ">";
}

} // namespace

void LogMailSender::globalInit() {
    static std::once_flag once;
    // curl's global setup must not run concurrently; call_once makes other threads wait until the
    // first has finished.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

QByteArray LogMailSender::encodeHeader(const QString &text) {
    bool ascii = true;
    for (const QChar c : text) {
        // Control characters count as non-ASCII here, so a line break in a subject is encoded and
        // cannot start a new header line.
        if (c.unicode() > 0x7e || c.unicode() < 0x20) ascii = false;
    }
    if (ascii) return text.toLatin1();
    // An encoded word as in RFC 2047: "é" is the bytes C3 A9, in base64 "w6k=", giving
    // "=?UTF-8?B?w6k=?=".
    return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
}

MailSendResult LogMailSender::send(const MailAddress &account, const LogMail &mail, int timeoutMs) {
    if (!account.isComplete()) return {false, QStringLiteral("mail account not configured")};
    CurlCleanup c;
    c.curl = curl_easy_init();
    if (!c.curl) return {false, QStringLiteral("curl_easy_init failed")};
    CURL *curl = c.curl;
    char errorText[CURL_ERROR_SIZE] = {0};

    const QByteArray url = "smtps://" + account.host.toUtf8() + ":" + QByteArray::number(account.port);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtps");
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 makes curl match the certificate against the host name, in addition to the chain check
    // above.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray caFile = account.caFile.toLocal8Bit();
    if (!caFile.isEmpty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    const QByteArray user = account.userName.toUtf8();
    const QByteArray password = account.password.toUtf8();
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    // Keeps curl from using signals for timeouts, which would be a problem in a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Limits the whole transfer, upload included, so a large attachment needs a matching
    // timeoutMs.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(timeoutMs));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(timeoutMs));
    // The buffer must outlive the transfer. It starts zeroed, so a first byte of 0 later means
    // that curl left no detail.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    const QByteArray from = angle(account.from);
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    QList<QByteArray> keep; // the lists below point into these
    // These are the envelope recipients, which decide delivery; the To and Cc headers below are
    // only what the reader sees.
    for (const QString &rcpt : QStringList{account.to} + account.cc) {
        keep << angle(rcpt);
        c.recipients = curl_slist_append(c.recipients, keep.last().constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, c.recipients);

    keep << "From: " + from << "To: " + angle(account.to) << "Subject: " + encodeHeader(mail.subject);
    QByteArrayList ccList;
    for (const QString &cc : account.cc)
        ccList << angle(cc);
    if (!ccList.isEmpty()) keep << "Cc: " + ccList.join(", ");
    // Skips the recipients at the front of keep. With two cc addresses, entries 0 to 2 are
    // recipients and the headers start at 3, so anything else added to keep in between would be
    // sent as a header.
    for (qsizetype i = account.cc.size() + 1; i < keep.size(); ++i)
        c.headers = curl_slist_append(c.headers, keep.at(i).constData());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, c.headers);

    c.mime = curl_mime_init(curl);
    const QByteArray body = mail.body.toUtf8();
    curl_mimepart *text = curl_mime_addpart(c.mime);
    curl_mime_data(text, body.constData(), size_t(body.size()));
    curl_mime_type(text, "text/plain; charset=UTF-8");
    curl_mime_encoder(text, "base64");
    curl_mimepart *file = curl_mime_addpart(c.mime);
    // The size is passed explicitly because zip data contains zero bytes that would end a C
    // string.
    curl_mime_data(file, mail.attachment.constData(), size_t(mail.attachment.size()));
    const QByteArray fileName = encodeHeader(mail.attachmentName);
    curl_mime_filename(file, fileName.constData());
    curl_mime_type(file, "application/zip");
    curl_mime_encoder(file, "base64");
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, c.mime);

    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        // Prefers the detailed text and falls back to curl's general one for the code.
        const QString detail =
            errorText[0] ? QString::fromUtf8(errorText) : QString::fromUtf8(curl_easy_strerror(code));
        return {false, detail};
    }
    long response = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response);
    return {true, QStringLiteral("250 accepted (last reply %1)").arg(response)};
}
