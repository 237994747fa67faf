/*
 * Turns command-line options into a running HTTPS cloud service with its certificates and planned
 * faults. addOptions has to run before the parser reads the arguments and start after it, since
 * start only looks up parsed values. start checks the address, writes the TLS files, hands the
 * faults to a CloudService and puts a CloudServer in front of it, whose handler passes requests on
 * to that service. Listening comes last, so that faults and connection mode are set before the
 * first client connects.
 */
#include "cloud_cli.h"

#include "cloud_server.h"
#include "cloud_service.h"

#include <QCommandLineParser>
#include <QDir>
#include <QHostAddress>
#include <QStandardPaths>
#include <QTextStream>

namespace {

// Splits at the last '=', so the fault text itself cannot contain one: "/shop/x=status:503" gives
// path "shop/x" and status 503. *path is already written when an unknown fault returns false, so
// the caller must not use it then.
bool parseFault(const QString &spec, QString *path, CloudService::Fault *fault) {
    const qsizetype eq = spec.lastIndexOf(u'=');
    if (eq <= 0) return false;
    *path = spec.left(eq);
    // CloudService looks faults up by a path without leading slashes; a key that kept them would
    // not match.
    while (path->startsWith(u'/'))
        path->remove(0, 1);
    const QString kind = spec.mid(eq + 1);
    if (kind.startsWith(QLatin1String("status:")))
        fault->status = kind.mid(7).toInt();
    else if (kind == QLatin1String("jwt_to"))
        fault->body = R"({"retCode":"JWT_TO","retMsg":"登录已过期"})";
    else if (kind == QLatin1String("jwt_ko"))
        fault->body = R"({"retCode":"JWT_KO","retMsg":"账号已在其他设备登录"})";
    else if (kind == QLatin1String("wrong-kind"))
        fault->wrongKind = true;
    else if (kind == QLatin1String("silent"))
        fault->silent = true;
    else if (kind == QLatin1String("huge"))
        fault->endless = true;
    else if (kind.startsWith(QLatin1String("drip:")) && kind.mid(5).toInt() > 0)
        fault->dripMs = kind.mid(5).toInt();
    else if (kind.startsWith(QLatin1String("redirect:")) && kind.size() > 9)
        fault->redirectTo = kind.mid(9).toUtf8();
    else
        return false;
    return fault->status >= 0;
}

} // namespace

void CloudCli::addOptions(QCommandLineParser &parser) {
    // The https option has a value even when it was not typed. Only isSet tells a typed address
    // from the default, and start relies on that when the port is taken.
    parser.addOptions({
        {QStringLiteral("https"), QStringLiteral("Cloud service HTTPS address (default 127.0.0.1:8443)."),
         QStringLiteral("HOST:PORT"), QStringLiteral("127.0.0.1:8443")},
        {QStringLiteral("tls-dir"), QStringLiteral("Where to write ca.pem and the server certificate."),
         QStringLiteral("DIR")},
        {QStringLiteral("cloud-fail"),
         QStringLiteral(
             "Fault for a cloud path or *: status:NNN, jwt_to, jwt_ko, wrong-kind, silent, redirect:URL, "
             "huge (a 2 GiB answer), drip:MS (one byte every MS) (repeatable)."),
         QStringLiteral("PATH=FAULT")},
        {QStringLiteral("cloud-rogue-cert"),
         QStringLiteral("Present a certificate of an untrusted authority.")},
        {QStringLiteral("cloud-no-handshake"),
         QStringLiteral("Accept cloud connections but never start TLS.")},
        {QStringLiteral("configured"),
         QStringLiteral("Answer every device's configuration query with a ready configuration.")},
        {QStringLiteral("merge-across-orders"),
         QStringLiteral("With --configured: cooking merges the same dishes across orders.")},
    });
}

bool CloudCli::start(const QCommandLineParser &parser, QObject *parent) {
    QTextStream err(stderr);
    const QString listen = parser.value(QStringLiteral("https"));
    // The last colon separates the port, so an IPv6 host keeps its own: "::1:8443" gives host
    // "::1" and port 8443.
    const qsizetype colon = listen.lastIndexOf(u':');
    const QHostAddress host(listen.left(colon));
    bool portOk = false;
    const int port = listen.mid(colon + 1).toInt(&portOk);
    // QHostAddress parses numeric addresses only, so a name such as localhost is null and refused.
    // Port 0 passes and lets the system choose a free port.
    if (colon <= 0 || host.isNull() || !host.isLoopback() || !portOk || port < 0 || port > 65535) {
        err << "kds-sim: --https needs a loopback HOST:PORT, got " << listen << Qt::endl;
        return false;
    }

    QString error;
    const SimTlsMaterial tls = SimTls::generate(&error);
    const QString tlsDir = parser.isSet(QStringLiteral("tls-dir"))
                               ? parser.value(QStringLiteral("tls-dir"))
                               : QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                                     .filePath(QStringLiteral("kds-sim-tls"));
    if (tls.caPem.isEmpty() || !SimTls::writeTo(tls, tlsDir, &error)) {
        err << "kds-sim: TLS set-up failed: " << error << Qt::endl;
        return false;
    }

    // parent owns both the service and the server. The handler below holds a bare pointer to the
    // service, which must therefore exist as long as the server takes requests.
    auto *service = new CloudService(parent);
    service->setConfigured(parser.isSet(QStringLiteral("configured")));
    service->setConfiguredMergeAcrossOrders(parser.isSet(QStringLiteral("merge-across-orders")));
    for (const QString &spec : parser.values(QStringLiteral("cloud-fail"))) {
        QString path;
        CloudService::Fault fault;
        if (!parseFault(spec, &path, &fault)) {
            err << "kds-sim: unknown --cloud-fail " << spec << Qt::endl;
            return false;
        }
        service->setFault(path, fault);
    }
    auto *server = new CloudServer(
        tls, [service](const SimRequest &r) { return service->handle(r); }, parent);
    if (parser.isSet(QStringLiteral("cloud-rogue-cert")))
        server->setConnectionMode(CloudServer::ConnectionMode::rogueCertificate);
    // Checked second, so this mode wins when both options are given.
    if (parser.isSet(QStringLiteral("cloud-no-handshake")))
        server->setConnectionMode(CloudServer::ConnectionMode::noHandshake);
    if (!server->listen(host, quint16(port))) {
        err << "kds-sim: cannot listen on " << listen << ": " << server->errorString() << Qt::endl;
        // Without an explicit --https the cashier goes on alone (the default port may be taken).
        if (!parser.isSet(QStringLiteral("https"))) {
            err << "kds-sim: cloud service not started" << Qt::endl;
            return true;
        }
        return false;
    }
    // serverPort is the port really bound, which differs from the requested one when that was 0.
    QTextStream(stdout) << "cloud CA: " << QDir(tlsDir).filePath(QStringLiteral("ca.pem")) << Qt::endl
                        << "listening https://" << host.toString() << ':' << server->serverPort() << Qt::endl;
    return true;
}
