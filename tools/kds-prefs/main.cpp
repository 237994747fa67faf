// Development helper: writes entries into the current user's KDS preferences before a run.
//   kds-prefs main-cashier 127.0.0.1
//     the main cashier's address, so that the KDS links to it at start instead of scanning the network;
//   kds-prefs cloud-base-url https://127.0.0.1:8443/
//     the remembered cloud base URL, marked as written by this build so the next start keeps it;
//   kds-prefs board-check-seconds 20
//     how often the KDS checks its board against the main cashier (default 300 s; tests shorten it).
#include "device/local_repository.h"
#include "device/package_info_util.h"
#include "device/sp_keys.h"
#include "device/sp_util.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QUrl>
#include <cstdio>

namespace {
int usage() {
    std::fprintf(stderr, "usage: kds-prefs main-cashier <IPv4 address>\n"
                         "       kds-prefs cloud-base-url <https URL>\n"
                         "       kds-prefs board-check-seconds <1..86400>\n");
    return 2;
}

int saveMainCashier(const QString &text) {
    QHostAddress address;
    if (!address.setAddress(text) || address.protocol() != QAbstractSocket::IPv4Protocol) {
        std::fprintf(stderr, "not an IPv4 address: %s\n", qPrintable(text));
        return 2;
    }
    // The same record the KDS writes after a successful link.
    if (!LocalRepository::instance().saveIpAndPort(address.toString())) return 1;
    std::printf("main cashier %s saved in %s\n", qPrintable(address.toString()),
                qPrintable(SpUtil::instance().filePath()));
    return 0;
}

int saveBoardCheckSeconds(const QString &text) {
    bool ok = false;
    const int seconds = text.toInt(&ok);
    if (!ok || seconds < 1 || seconds > 24 * 3600) {
        std::fprintf(stderr, "not a number of seconds from 1 to 86400: %s\n", qPrintable(text));
        return 2;
    }
    SpUtil &sp = SpUtil::instance();
    if (!sp.putInt(SpKeys::boardCheckSeconds, seconds)) return 1;
    std::printf("board check every %d s saved in %s\n", seconds, qPrintable(sp.filePath()));
    return 0;
}

int saveCloudBaseUrl(const QString &text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        std::fprintf(stderr, "not an https URL: %s\n", qPrintable(text));
        return 2;
    }
    // A start by a newer build resets the remembered URL to the built-in one; this build's number
    // marks the entry as current.
    PackageInfoUtil::instance().init();
    qint64 build = PackageInfoUtil::instance().buildNumber().trimmed().toLongLong();
    SpUtil &sp = SpUtil::instance();
    if (!sp.putString(SpKeys::baseUrl, url.toString()) || !sp.putInt(SpKeys::lastBuild, build)) return 1;
    std::printf("cloud base URL %s saved in %s\n", qPrintable(url.toString()), qPrintable(sp.filePath()));
    return 0;
}
} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("KitchenDisplay"));
    QCoreApplication::setApplicationName(QStringLiteral("kds"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) return usage();
    SpUtil &sp = SpUtil::instance();
    if (!sp.init()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(sp.filePath()));
        return 1;
    }
    int status = 2;
    if (args.at(1) == QLatin1String("main-cashier"))
        status = saveMainCashier(args.at(2));
    else if (args.at(1) == QLatin1String("cloud-base-url"))
        status = saveCloudBaseUrl(args.at(2));
    else if (args.at(1) == QLatin1String("board-check-seconds"))
        status = saveBoardCheckSeconds(args.at(2));
    else
        return usage();
    if (status == 1) std::fprintf(stderr, "cannot write %s\n", qPrintable(sp.filePath()));
    return status;
}
