#pragma once

#include "device/secret_protector.h"

// AES-256-GCM with a random 32-byte key kept in a file readable only by the user (0600). The key is
// made on the first protect(); unprotect() never makes one. Sealed form: 12-byte nonce, ciphertext,
// 16-byte tag.
class AesGcmProtector : public SecretProtector {
public:
    explicit AesGcmProtector(QString keyFile);

    std::optional<QByteArray> protect(const QByteArray &plain) override;
    std::optional<QByteArray> unprotect(const QByteArray &sealed) override;
    QString error() const override { return m_error; }

    QString keyFile() const { return m_keyFile; }

private:
    enum class KeyState { ok, missing, unusable };
    KeyState loadKey();
    bool createKey();

    QString m_keyFile;
    QByteArray m_key;
    QString m_error;
};
