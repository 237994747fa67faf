#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The platform facility that protects secrets for the current operating-system user: DPAPI on Windows,
// AES-256-GCM with a per-user key file elsewhere. Failures give nullopt and leave a reason in error().
class SecretProtector {
public:
    virtual ~SecretProtector() = default;
    virtual std::optional<QByteArray> protect(const QByteArray &plain) = 0;
    virtual std::optional<QByteArray> unprotect(const QByteArray &sealed) = 0;
    // Why the last call failed; never contains secret material.
    virtual QString error() const = 0;
};
