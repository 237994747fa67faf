#pragma once

#include "device/mail_address.h"

#include <QByteArray>
#include <QString>

// One support mail: a plain-text body and one attachment.
struct LogMail {
    QString subject;
    QString body;
    QString attachmentName;
    QByteArray attachment;
};

struct MailSendResult {
    bool sent = false;
    QString message; // the server's report when sent, the error otherwise
};

// Sends a mail over SMTP with TLS from the first byte (smtps://), the server's certificate and host
// name verified, and no other protocol allowed. Blocking: run it off the event loop.
class LogMailSender {
public:
    static MailSendResult send(const MailAddress &account, const LogMail &mail, int timeoutMs);
    // A header value as RFC 2047 encoded-words when it is not plain ASCII.
    static QByteArray encodeHeader(const QString &text);
    // Initialises libcurl once; call on the main thread before the first send.
    static void globalInit();
};
