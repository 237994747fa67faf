#pragma once

#include <QString>

// The current and previous route names of the navigator, written by the shell's route observer and
// read by the error reports. Null while unknown.
class RouteNames {
public:
    static void update(const QString &current, const QString &previous);
    static QString current();
    static QString previous();
};
