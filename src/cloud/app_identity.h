#pragma once

#include <QString>
#include <functional>

// The program's identity as the cloud headers carry it.
struct AppIdentity {
    QString version;
    QString buildNumber;
    QString packageName;
    QString osVersion; // the OS product name
    QString channel;
    QString appType;
};

class AppIdentitySource {
public:
    static AppIdentity current();
    // Tests pin the values; an empty function restores the program's own.
    static void setOverride(std::function<AppIdentity()> source);
};
