#pragma once

#include "device/secret_protector.h"

#include <QString>
#include <memory>
#include <optional>

// Encrypts secrets for storage (the remembered password, the stored access token) with a key the
// platform keeps for the current operating-system user. The stored text is "enc1:" + Base64 of the
// sealed bytes, so it fits an INI value or a TEXT column. Secrets and sealed values are never logged.
class SecretBox {
public:
    static SecretBox &instance();

    std::optional<QString> encrypt(const QString &plain);
    // nullopt for a value that is not ours, damaged, or sealed with another user's key.
    std::optional<QString> decrypt(const QString &stored);
    QString lastError() const;

    // The per-user key file of the non-Windows protector: the user's config directory.
    static QString defaultKeyFile();
    // Tests and other platforms' set-up; replaces the protector in use.
    void setProtector(std::unique_ptr<SecretProtector> protector) { m_protector = std::move(protector); }

private:
    SecretBox();
    std::unique_ptr<SecretProtector> m_protector;
    QString m_error;
};
