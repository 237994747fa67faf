#pragma once

#include "device/log_mail_sender.h"
#include "device/mail_address.h"

#include <QFuture>
#include <QObject>
#include <functional>
#include <optional>

// What the support mail says about this KDS.
struct LogUploadFacts {
    std::optional<QString> shopName; // the signed-in user's store; none without a signed-in user
    QString shopId;
    QString appName;
    QString version;
    QString buildNo;
    QString brandSn;
    QString deviceSn;
    QString cashierId;
    QString platformInfo;
};

// Zips the recent log files and mails them to support (one upload at a time). The signed-in user
// and the device id live in layers above; they install their sources here at start-up.
class LogUploader : public QObject {
    Q_OBJECT
public:
    using Sender = std::function<MailSendResult(const MailAddress &, const LogMail &, int timeoutMs)>;

    static LogUploader &instance();

    // True when sent or nothing to send; false when sending failed or another upload runs.
    QFuture<bool> upload();

    static QString mailBody(const LogUploadFacts &facts);
    static QString mailSubject(const QString &now, const QString &appName);
    LogUploadFacts facts() const;

    // The signed-in user's store name and id (none when nobody is signed in).
    void setSignedInShopSource(std::function<std::optional<std::pair<QString, QString>>()> source) {
        m_shopSource = std::move(source);
    }
    // The device id, made when it does not exist yet.
    void setDeviceIdSource(std::function<QString()> source) { m_deviceIdSource = std::move(source); }
    void setMailAddressSource(std::function<MailAddress()> source) { m_mailSource = std::move(source); }
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    void setSender(Sender sender) { m_sender = std::move(sender); }

private:
    LogUploader();
    void settle(const std::shared_ptr<QPromise<bool>> &promise, const MailSendResult &result);

    std::function<std::optional<std::pair<QString, QString>>()> m_shopSource;
    std::function<QString()> m_deviceIdSource;
    std::function<MailAddress()> m_mailSource;
    Sender m_sender;
    int m_timeoutMs = 30000;
};
