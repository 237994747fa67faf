/*
 * Turns the command line into CashierServer options, starts the cashier and then the cloud side,
 * and runs both on one Qt event loop. The option values read here are checked before anything
 * listens, and a bad one ends the program with code 2; a cashier or cloud side that fails to start
 * ends it with code 1. CloudCli shares the parser: it adds its options before parsing and reads
 * them back once the cashier is up.
 */
#include "cashier_server.h"
#include "cloud/cloud_cli.h"
#include "push_on_signal.h"
#include "quit_on_signal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

// kds-sim: the development stand-in for the main cashier and the cloud service.
namespace {
// Splits at the last colon, so an IPv6 address works too: "::1:9999" gives ::1 and 9999. Apart
// from "localhost" the host must be a literal address, as no name lookup is done. The outputs are
// written only on success.
bool parseHostPort(const QString &text, QHostAddress *host, quint16 *port) {
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0) return false;
    bool ok = false;
    const uint value = text.mid(colon + 1).toUInt(&ok);
    // The range is checked before the cast to quint16, which would turn 70000 into 4464. Port 0 is
    // refused because to a listening socket it means any free port.
    if (!ok || value == 0 || value > 65535) return false;
    QHostAddress address;
    const QString name = text.left(colon);
    if (name == QLatin1String("localhost"))
        address = QHostAddress::LocalHost;
    else if (!address.setAddress(name))
        return false;
    *host = address;
    *port = quint16(value);
    return true;
}

// Clears *ok on a bad value but never sets it, so one flag can collect the outcome of many calls.
// A bad value is still returned ("-3" gives -3, "2.5" gives 0), so the caller must look at the
// flag before using the results.
int nonNegative(const QCommandLineParser &parser, const QString &name, int fallback, bool *ok) {
    if (!parser.isSet(name)) return fallback;
    bool parsed = false;
    const int value = parser.value(name).toInt(&parsed);
    if (!parsed || value < 0) *ok = false;
    return value;
}
} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kds-sim"));
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated main cashier for the kitchen display."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("ws"), QStringLiteral("Cashier WebSocket address (default 127.0.0.1:9999)."),
         QStringLiteral("HOST:PORT"), QStringLiteral("127.0.0.1:9999")},
        {QStringLiteral("accept-cashier"), QStringLiteral("Accept only this cashierId (repeatable)."),
         QStringLiteral("ID")},
        {QStringLiteral("orders-per-minute"), QStringLiteral("New orders pushed per minute (default 2)."),
         QStringLiteral("N")},
        {QStringLiteral("refunds-per-minute"),
         QStringLiteral("Returned dishes pushed per minute (default 0)."), QStringLiteral("N")},
        {QStringLiteral("lines"), QStringLiteral("Open dish lines at start (default 40)."),
         QStringLiteral("N")},
        {QStringLiteral("orders-age"),
         QStringLiteral("Every open order at start was placed this many minutes ago (default: spread "
                        "over the last three hours)."),
         QStringLiteral("MINUTES")},
        {QStringLiteral("plain-order"),
         QStringLiteral("One more open dine-in order of one plain unit of this dish (repeatable)."),
         QStringLiteral("DISH")},
        {QStringLiteral("silent"), QStringLiteral("Answer nothing, not even pongs.")},
        {QStringLiteral("drop-after"), QStringLiteral("Cut every link this long after it opened."),
         QStringLiteral("SECONDS")},
        {QStringLiteral("delay-answers"), QStringLiteral("Delay every answer to a request."),
         QStringLiteral("SECONDS")},
        {QStringLiteral("malformed-every"), QStringLiteral("Send a broken frame to every link this often."),
         QStringLiteral("SECONDS")},
        {QStringLiteral("push-first"), QStringLiteral("Push an operation's result before answering it.")},
        {QStringLiteral("drop-push-every"), QStringLiteral("Never send every N-th push."),
         QStringLiteral("N")},
        {QStringLiteral("restart-after"),
         QStringLiteral("Go away (close the server and every link) this long after coming up; repeats."),
         QStringLiteral("SECONDS")},
        {QStringLiteral("down-for"), QStringLiteral("With --restart-after: stay away this long (default 4)."),
         QStringLiteral("SECONDS")},
        {QStringLiteral("finishes-per-minute"),
         QStringLiteral("Other stations finish a waiting unit this often per minute (default 0)."),
         QStringLiteral("N")},
        {QStringLiteral("edit-every"),
         QStringLiteral(
             "Edit an open line this often: in turn a remark, an add-on, a dish added to its order, "
             "one unit returned (default 0: never)."),
         QStringLiteral("SECONDS")},
    });
    // Must precede process(), which ends the program itself on an option it doesn't know.
    CloudCli::addOptions(parser);
    parser.process(app);

    CashierServer::Options options;
    // Without --ws, value() returns the default declared above, so that text goes through the same
    // parsing.
    if (!parseHostPort(parser.value(QStringLiteral("ws")), &options.host, &options.port)) {
        err << "kds-sim: --ws wants HOST:PORT, got " << parser.value(QStringLiteral("ws")) << Qt::endl;
        return 2;
    }
    bool ok = true;
    options.acceptedCashiers = parser.values(QStringLiteral("accept-cashier"));
    // The struct's own initial value is the fallback here, so without the option the default set
    // in CashierServer::Options stands.
    options.ordersPerMinute =
        nonNegative(parser, QStringLiteral("orders-per-minute"), options.ordersPerMinute, &ok);
    options.refundsPerMinute =
        nonNegative(parser, QStringLiteral("refunds-per-minute"), options.refundsPerMinute, &ok);
    options.initialLines = nonNegative(parser, QStringLiteral("lines"), options.initialLines, &ok);
    // -1 marks the option as not given. It can't be confused with user input, since negative
    // numbers are rejected, and 0 stays available for orders placed just now.
    options.ordersAgeMinutes = nonNegative(parser, QStringLiteral("orders-age"), -1, &ok);
    options.plainOrders = parser.values(QStringLiteral("plain-order"));
    // A misspelt dish stops the start with a message that names it, before the server is created.
    for (const QString &dish : std::as_const(options.plainOrders)) {
        if (!OrderGenerator::knowsDish(dish)) {
            err << "kds-sim: --plain-order: no dish " << dish << " on the menu" << Qt::endl;
            return 2;
        }
    }
    options.silent = parser.isSet(QStringLiteral("silent"));
    options.pushFirst = parser.isSet(QStringLiteral("push-first"));
    options.dropAfterSeconds = nonNegative(parser, QStringLiteral("drop-after"), 0, &ok);
    options.delayAnswersSeconds = nonNegative(parser, QStringLiteral("delay-answers"), 0, &ok);
    options.malformedEverySeconds = nonNegative(parser, QStringLiteral("malformed-every"), 0, &ok);
    options.dropPushEvery = nonNegative(parser, QStringLiteral("drop-push-every"), 0, &ok);
    options.restartAfterSeconds = nonNegative(parser, QStringLiteral("restart-after"), 0, &ok);
    options.downForSeconds = nonNegative(parser, QStringLiteral("down-for"), 4, &ok);
    options.finishesPerMinute = nonNegative(parser, QStringLiteral("finishes-per-minute"), 0, &ok);
    options.editEverySeconds = nonNegative(parser, QStringLiteral("edit-every"), 0, &ok);
    // One check covers all the numeric options above, so the message doesn't say which was wrong.
    // It has to stay ahead of the CashierServer, as options may hold a rejected number by now.
    if (!ok) {
        err << "kds-sim: numeric options take whole numbers >= 0" << Qt::endl;
        return 2;
    }

    quitOnTerminationSignals();
    CashierServer cashier(options);
    QString error;
    if (!cashier.start(&error)) {
        err << "kds-sim: cannot listen on " << parser.value(QStringLiteral("ws")) << ": " << error
            << Qt::endl;
        return 1;
    }
    // The cashier lives on main's stack and outlasts app.exec(), so the pointer stays valid while
    // the event loop runs.
    pushOnUserSignals(&cashier);
    // Printed once start() has succeeded, and flushed by Qt::endl, so a script can wait for this
    // line before it connects.
    QTextStream(stdout) << "listening " << cashier.url() << Qt::endl;
    // The cashier is already listening here; if the cloud side fails, returning from main destroys
    // it along with the other locals.
    if (!CloudCli::start(parser, &app)) return 1;
    return app.exec();
}
