// Development helper: stores the main cashier's address in the current user's KDS preferences, so that
// the KDS links to it at start instead of scanning the network.
//   kds-prefs main-cashier 127.0.0.1
#include "device/local_repository.h"
#include "device/sp_util.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <cstdio>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("KitchenDisplay"));
    QCoreApplication::setApplicationName(QStringLiteral("kds"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3 || args.at(1) != QLatin1String("main-cashier")) {
        std::fprintf(stderr, "usage: kds-prefs main-cashier <IPv4 address>\n");
        return 2;
    }
    QHostAddress address;
    if (!address.setAddress(args.at(2)) || address.protocol() != QAbstractSocket::IPv4Protocol) {
        std::fprintf(stderr, "not an IPv4 address: %s\n", qPrintable(args.at(2)));
        return 2;
    }
    // The same record the KDS writes after a successful link.
    SpUtil &sp = SpUtil::instance();
    if (!sp.init() || !LocalRepository::instance().saveIpAndPort(address.toString())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(sp.filePath()));
        return 1;
    }
    std::printf("main cashier %s saved in %s\n", qPrintable(address.toString()), qPrintable(sp.filePath()));
    return 0;
}
