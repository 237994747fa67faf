#pragma once

#include <QString>
#include <optional>

// Digests and the one-block RSA encryption of sign-in credentials. Nothing here logs its inputs or
// outputs: keys, numbers, digests and ciphertexts stay out of every log.
class CryptUtils {
public:
    // MD5 of the UTF-8 bytes, 32 lowercase hex digits.
    static QString generateMD5(const QString &text);

    // Base64 of RSA/PKCS#1 v1.5 over (SHA-256 of the password in upper-case hex) + randomNum, with the
    // Base64 DER public key; none when the key is unusable or the text does not fit one block.
    static std::optional<QString> getEncryptPsw2(const QString &publicKey, const QString &password,
                                                 const QString &randomNum);
    // Base64 of RSA/PKCS#1 v1.5 over code + randomNum.
    static std::optional<QString> getEncryptCode2(const QString &code, const QString &publicKey,
                                                  const QString &randomNum);

    static std::optional<QString> rsaEncryptBase64(const QString &publicKey, const QByteArray &plain);
};
