#pragma once

#include "device/secret_protector.h"

#include <functional>

// AES-256-GCM with a random 32-byte key kept in a file readable only by the user (0600, in a 0700
// folder). The key is made on the first protect(); unprotect() never makes one. A key file that other
// users can read is refused like a damaged one and replaced by the next protect(). Sealed form: 12-byte
// nonce, ciphertext, 16-byte tag.
class AesGcmProtector : public SecretProtector {
public:
    explicit AesGcmProtector(QString keyFile);

    std::optional<QByteArray> protect(const QByteArray &plain) override;
    std::optional<QByteArray> unprotect(const QByteArray &sealed) override;
    QString error() const override { return m_error; }

    QString keyFile() const { return m_keyFile; }
    // Tests look at a new key file right after it is created, before any key byte is written.
    void setCreatedObserver(std::function<void(const QString &path)> observer) {
        m_createdObserver = std::move(observer);
    }

private:
    enum class KeyState { ok, missing, unusable };
    KeyState loadKey();
    bool createKey();

    QString m_keyFile;
    QByteArray m_key;
    QString m_error;
    std::function<void(const QString &)> m_createdObserver;
};
