#pragma once

#include <QGuiApplication>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>

// The application object the readers' Qt types expect, offscreen, with the files of the standard
// locations under the test area of the home folder rather than the program's own.
namespace FuzzApp {

inline void start(int *argc, char ***argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    // What the readers log about bad input would drown the fuzzer's own output.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtFatalMsg) return;
        std::fprintf(stderr, "%s\n", qPrintable(text));
        std::abort();
    });
    static QGuiApplication app(*argc, *argv);
}

} // namespace FuzzApp
