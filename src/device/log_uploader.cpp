/*
 * Collects facts about the device and shop, packs the log files into an archive, reads it into
 * memory and mails it from a worker thread while the event loop keeps its own time limit. The idle
 * flag held by LogWork admits one upload at a time; once upload() has taken it, every return path
 * hands it back. Outcomes of packing errors, sending and the time limit meet in settle(), which
 * informs the user, cleans up after a success and finishes the promise. Sources and the sender are
 * replaceable functions and have to be installed before upload() runs.
 */
#include "device/log_uploader.h"

#include "device/date_util.h"
#include "device/device_info_util.h"
#include "device/file_utils.h"
#include "device/local_repository.h"
#include "device/log_work.h"
#include "device/logger_utils.h"
#include "device/package_info_util.h"
#include "device/ui_seams.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPromise>
#include <QTimer>
#include <QtConcurrent>

LogUploader &LogUploader::instance() {
    static LogUploader *uploader = new LogUploader; // lives for the run
    return *uploader;
}

// No default exists for the shop source, so facts() tests it before calling. The mail source and
// the sender are called untested in upload(), so a replacement must not be an empty function,
// which would throw std::bad_function_call.
LogUploader::LogUploader()
    : m_deviceIdSource([] { return DeviceInfoUtil::instance().deviceId(); }),
      m_mailSource([] { return MailAddress::current(); }), m_sender(&LogMailSender::send) {}

LogUploadFacts LogUploader::facts() const {
    LogUploadFacts f;
    if (m_shopSource) {
        // Without a shop the name stays unset rather than empty, and upload() relies on that
        // difference to choose the archive name.
        if (const auto shop = m_shopSource()) {
            f.shopName = shop->first;
            f.shopId = shop->second;
        }
    }
    const PackageInfoUtil &package = PackageInfoUtil::instance();
    f.appName = package.appName();
    f.version = package.version();
    f.buildNo = package.buildNumber();
    f.brandSn = DeviceInfoUtil::instance().brandSn();
    f.deviceSn = m_deviceIdSource ? m_deviceIdSource() : QString();
    f.cashierId = LocalRepository::instance().getCashierId();
    f.platformInfo = DeviceInfoUtil::instance().deviceDetail();
    return f;
}

QString LogUploader::mailSubject(const QString &now, const QString &appName) {
    return now + QLatin1Char(' ') + appName + QStringLiteral(" errorLogUpload ");
}

QString LogUploader::mailBody(const LogUploadFacts &f) {
    const QString rule = QStringLiteral("---------------------------------");
    const QStringList lines{
        rule,
        QStringLiteral("追加信息名称    |    详情描述"),
        rule,
        QStringLiteral("netStatus     |    none"),
        rule,
        QStringLiteral("shopName      |    ") + f.shopName.value_or(QString()),
        rule,
        QStringLiteral("shopId        |    ") + f.shopId,
        rule,
        QStringLiteral("appName       |    ") + f.appName,
        rule,
        QStringLiteral("version       |    ") + f.version,
        rule,
        QStringLiteral("buildNo       |    ") + f.buildNo,
        rule,
        QStringLiteral("branSn        |    ") + f.brandSn,
        rule,
        QStringLiteral("deviceSn      |    ") + f.deviceSn,
        rule,
        QStringLiteral("cashierId    |    ") + f.cashierId,
        rule,
        rule,
        QStringLiteral("platformInfo  |    ") + f.platformInfo,
        rule,
        QStringLiteral("附件信息如下：\n"),
    };
    QString body;
    // The last entry already ends in a line feed, so the body closes with an empty line.
    for (const QString &line : lines)
        body += line + QLatin1Char('\n');
    return body;
}

QFuture<bool> LogUploader::upload() {
    LogWork &work = LogWork::instance();
    // The flag is a plain bool, tested here and set two steps later without a lock, so calls
    // belong on the event loop's thread.
    if (!work.uploadIdle()) return QtFuture::makeReadyFuture(false);
    RequestLoading::show();
    work.setUploadIdle(false);

    const LogUploadFacts f = facts();
    // A shop called "Cafe 12-B" gives "Cafe12B.zip": blanks and punctuation are dropped before the
    // name reaches the file system.
    const QString archiveName =
        f.shopName ? LogWork::retainAlphanumericAndChinese(*f.shopName) + QStringLiteral(".zip")
                   : QStringLiteral("logs.zip");
    QString zipError;
    const std::optional<QString> archive = FileUtils::instance().zipFiles(archiveName, &zipError);
    // QPromise can only be moved, yet the timer's handler and the worker's continuation both need
    // it, hence the shared pointer.
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    QFuture<bool> future = promise->future();

    // No archive and no error text means there was nothing to pack. This counts as success for the
    // caller but bypasses settle(), which would announce a sent mail and clean the logs.
    if (!archive && zipError.isEmpty()) {
        RequestLoading::dismiss();
        ToastUtils::showToastCenter(QStringLiteral("kds_log_upload_file_not_found"));
        work.setUploadIdle(true);
        promise->addResult(true);
        promise->finish();
        return future;
    }
    QFile file(archive.value_or(QString()));
    // The missing archive is tested first, so open() never runs on the empty name. The future was
    // taken earlier and still receives the result settled here.
    if (!archive || !file.open(QIODevice::ReadOnly)) {
        settle(promise, {false, archive ? file.errorString() : zipError});
        return future;
    }
    LogMail mail{mailSubject(DateUtil::getNowDateStr(), f.appName), mailBody(f),
                 QFileInfo(*archive).fileName(), file.readAll()};
    const MailAddress account = m_mailSource();
    LogMailSender::globalInit();

    // The mail goes out on a worker; the loop keeps its own clock so a hung server cannot hold the
    // upload past the limit. Whichever comes first settles it; the other is ignored.
    auto settled = std::make_shared<bool>(false);
    QPointer<QTimer> limit = new QTimer(this);
    limit->setSingleShot(true);
    // std::exchange returns the old value, so the first handler sees false and settles, and the
    // second sees true and leaves. Both run on this object's thread, which is why a plain bool is
    // enough.
    connect(limit, &QTimer::timeout, this, [this, promise, settled, limit] {
        limit->deleteLater();
        if (std::exchange(*settled, true)) return;
        settle(promise, {false, QStringLiteral("邮件发送超时")});
    });
    limit->start(m_timeoutMs);
    const Sender sender = m_sender;
    // With the default of 30000 ms the sender is given 31000 ms, so the loop's timer normally
    // decides a timeout. A result arriving after that is dropped even if the mail went out, and
    // the log files are kept.
    const int workerLimit = m_timeoutMs + 1000;
    // The worker gets copies only, so replacing the sender or the account meanwhile does not
    // affect it. Passing `this` to then() brings the result back to the uploader's thread, where
    // the toasts and the log files may be touched.
    QtConcurrent::run([sender, account, mail, workerLimit] {
        return sender(account, mail, workerLimit);
    }).then(this, [this, promise, settled, limit](const MailSendResult &result) {
        // The pointer is null when the timer fired first and has already been deleted.
        if (limit) limit->deleteLater();
        if (std::exchange(*settled, true)) return; // the time limit came first
        settle(promise, result);
    });
    return future;
}

// Runs once per upload that got past packing or failed in it. The flag is released before the
// promise finishes, so code waiting on the future can start another upload at once.
void LogUploader::settle(const std::shared_ptr<QPromise<bool>> &promise, const MailSendResult &result) {
    RequestLoading::dismiss();
    if (result.sent) {
        LoggerUtils::d(QStringLiteral("Message sent: ") + result.message);
        ToastUtils::showToastCenter(QStringLiteral("kds_log_upload_success"));
        LogWork::instance().closeFiles(); // an open file would survive its removal
        FileUtils::instance().cleanLog();
    } else {
        LoggerUtils::d(QStringLiteral("Message not sent. \n") + result.message);
        ToastUtils::showToastCenter(QStringLiteral("kds_log_upload_fail"));
    }
    LogWork::instance().setUploadIdle(true);
    promise->addResult(result.sent);
    promise->finish();
}
