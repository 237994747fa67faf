#include "app/command_line.h"

#include <QCommandLineParser>

namespace {
const QString kProgram = QStringLiteral("kds");

void describe(QCommandLineParser &parser) {
    parser.setApplicationDescription(QStringLiteral(
        "Kitchen display: shows the dish lines of the open orders as cards and moves each dish\n"
        "through preparation to done. Runs full screen and ends through its own close button.\n"
        "Preferences: ~/.config/KitchenDisplay/kds; logs and the local database:\n"
        "~/.local/share/KitchenDisplay/kds. Qt's own options (-platform NAME, -display :N, ...)\n"
        "are passed on to Qt."));
    // Not addHelpOption(): its --help-all lists Qt's options, which need the application object.
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays this help.")});
    parser.addVersionOption();
    // "-platform" is one option to Qt, not the letters p, l, a, ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

QString versionText() {
    return kProgram + QLatin1Char(' ') + QStringLiteral(KDS_VERSION) + QStringLiteral(" (build ") +
           QStringLiteral(KDS_BUILD_NUMBER) + QStringLiteral(")\n");
}

QString helpText(const QCommandLineParser &parser) {
    // The parser names the program after the application object's first argument, which does not
    // exist yet: the usage line names the installed command instead.
    QString text = parser.helpText();
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    return QStringLiteral("Usage: ") + kProgram + QStringLiteral(" [options]") + text.mid(end);
}

KdsCommandLine::Outcome mistake(const QString &what) {
    KdsCommandLine::Outcome outcome;
    outcome.exit = true;
    outcome.code = 2;
    outcome.err = kProgram + QStringLiteral(": ") + what + QStringLiteral("\nTry '") + kProgram +
                  QStringLiteral(" --help' for more information.\n");
    return outcome;
}
} // namespace

namespace KdsCommandLine {

Outcome beforeStart(const QStringList &arguments) {
    QCommandLineParser parser;
    describe(parser);
    // Unknown options are Qt's business here; only help and version are looked at.
    parser.parse(arguments);
    Outcome outcome;
    if (parser.isSet(QStringLiteral("help"))) {
        outcome.exit = true;
        outcome.out = helpText(parser);
    } else if (parser.isSet(QStringLiteral("version"))) {
        outcome.exit = true;
        outcome.out = versionText();
    }
    return outcome;
}

Outcome afterStart(const QStringList &arguments) {
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(arguments)) return mistake(parser.errorText());
    const QStringList extra = parser.positionalArguments();
    if (!extra.isEmpty()) return mistake(QStringLiteral("unexpected argument '%1'").arg(extra.first()));
    return {};
}

} // namespace KdsCommandLine
