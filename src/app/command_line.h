#pragma once

#include <QString>
#include <QStringList>

// The program's command line. It has no options of its own besides --help and --version, which are
// answered before the application object exists, so that they work without a display.
namespace KdsCommandLine {

struct Outcome {
    bool exit = false; // true: the program ends now with `code`, after printing `out` and `err`
    int code = 0;
    QString out;
    QString err;
};

// Before the application object: answers --help and --version; everything else is left to Qt.
Outcome beforeStart(const QStringList &arguments);
// After the application object took its own options (-platform, -display, ...): anything left over
// is a mistake, reported with a hint and exit code 2.
Outcome afterStart(const QStringList &arguments);

} // namespace KdsCommandLine
