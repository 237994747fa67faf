#pragma once

#include <QByteArray>
#include <QString>

// The simulator's test certificate authority and its server certificate for 127.0.0.1 and localhost,
// all made with OpenSSL at start. A second, unrelated authority signs a "rogue" server certificate that
// no KDS trusts, for certificate-failure runs.
struct SimTlsMaterial {
    QByteArray caPem;
    QByteArray serverCertPem;
    QByteArray serverKeyPem;
    QByteArray rogueCertPem;
    QByteArray rogueKeyPem;
};

class SimTls {
public:
    // Generates fresh material; an empty caPem on failure (with the reason in *error).
    static SimTlsMaterial generate(QString *error = nullptr);
    // Writes ca.pem, server.pem and server.key into dir (created when missing).
    static bool writeTo(const SimTlsMaterial &material, const QString &dir, QString *error = nullptr);
};
