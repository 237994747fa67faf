#pragma once

#include "device/secret_protector.h"

#ifdef Q_OS_WIN
// Windows: the Data Protection API keeps the key for the current user (no key file of our own).
class DpapiProtector : public SecretProtector {
public:
    std::optional<QByteArray> protect(const QByteArray &plain) override;
    std::optional<QByteArray> unprotect(const QByteArray &sealed) override;
    QString error() const override { return m_error; }

private:
    QString m_error;
};
#endif
