#pragma once

#include <QString>
#include <exception>
#include <functional>

// Classifies every uncaught error of the program: expected network, file and platform failures are
// only traced; everything else goes to the monitoring service with the current and previous route.
class MobileMonitor {
public:
    // Creates the monitoring client with the build's application id and collector and the program's
    // version as known now.
    static void initialize();
    // Runs the program body under the guard: an exception escaping it, and std::terminate, are
    // handed to handleError. Gives the body's result, or 1 when it ended by an error.
    static int runMonitorZone(const std::function<int()> &body);

    static void handleError(const QString &error, const QString &stackTrace);
    // False for errors that are expected in the field and never reported.
    static bool reportException(const QString &text);

    // The text of an exception: its type name and its message.
    static QString describe(std::exception_ptr error);
    static QString currentStackTrace();
};
