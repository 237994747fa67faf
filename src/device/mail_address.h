#pragma once

#include <QString>
#include <QStringList>

// The support mail account: a deployment setting, never part of the program. It is read at start
// from the deployment file (INI, section [mail]; see the README). A password found there in the
// clear is replaced in the file by its protected form, which only this operating-system user can
// open; the program keeps the plain password in memory only. A read-only file keeps its clear
// password, and a warning (without the password) is logged at every start.
struct MailAddress {
    QString host;
    int port = 465;
    QString userName;
    QString from;
    QString password;
    QString to;
    QStringList cc;
    QString caFile; // a CA certificate (PEM) for the mail server; empty: the system's trust store

    bool isComplete() const {
        return !host.isEmpty() && !from.isEmpty() && !to.isEmpty() && !userName.isEmpty();
    }

    // The deployment file in use: the preference "kdsDeploymentFile" when set, else the build's
    // KDS_DEPLOYMENT_FILE; "" when neither names one.
    static QString deploymentFile();
    // Reads the [mail] section; `error` tells why the account is unusable (missing file, unreadable
    // protected password, a line break inside an address). Protects a clear password in place.
    static MailAddress load(const QString &file, QString *error = nullptr);

    // The process-wide account, loaded from deploymentFile() on first use; tests replace it.
    static const MailAddress &current();
    // Start-up reads the account at once, so a clear password is sealed now and not at the first upload.
    static void loadAtStart();
    static void setCurrent(const MailAddress &address);
};
