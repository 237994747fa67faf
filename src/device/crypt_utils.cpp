/*
 * Turns sign-in text into one Base64 RSA block; the MD5 helper stands apart from that path. The
 * password and code functions differ in how they build the plain bytes, and both hand them to
 * rsaEncryptBase64. Each OpenSSL object sits in a unique_ptr with its own free function, so the
 * early returns release it.
 */
#include "device/crypt_utils.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

QString CryptUtils::generateMD5(const QString &text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

std::optional<QString> CryptUtils::getEncryptPsw2(const QString &publicKey, const QString &password,
                                                  const QString &randomNum) {
    // The hex text is encrypted, not the 32 raw bytes, so the digest puts 64 characters before
    // randomNum and their upper case matters.
    const QByteArray digest =
        QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256).toHex().toUpper();
    return rsaEncryptBase64(publicKey, digest + randomNum.toUtf8());
}

std::optional<QString> CryptUtils::getEncryptCode2(const QString &code, const QString &publicKey,
                                                   const QString &randomNum) {
    return rsaEncryptBase64(publicKey, (code + randomNum).toUtf8());
}

std::optional<QString> CryptUtils::rsaEncryptBase64(const QString &publicKey, const QByteArray &plain) {
    // The key is a DER SubjectPublicKeyInfo: the BIT STRING holds the RSA modulus and exponent.
    const auto decoded = QByteArray::fromBase64Encoding(publicKey.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) return std::nullopt;
    // d2i_PUBKEY moves the pointer it is given, so it gets this local one.
    const auto *der = reinterpret_cast<const unsigned char *>(decoded.decoded.constData());
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        d2i_PUBKEY(nullptr, &der, long(decoded.decoded.size())), &EVP_PKEY_free);
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA) return std::nullopt;
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new(key.get(), nullptr),
                                                                    &EVP_PKEY_CTX_free);
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) <= 0)
        return std::nullopt;
    const auto *in = reinterpret_cast<const unsigned char *>(plain.constData());
    size_t outLen = 0;
    // With a null output this call only reports the size to allocate. PKCS#1 v1.5 padding takes at
    // least 11 bytes: a 2048-bit key gives 256 bytes of output for at most 245 of input.
    if (EVP_PKEY_encrypt(ctx.get(), nullptr, &outLen, in, size_t(plain.size())) <= 0) return std::nullopt;
    QByteArray out(qsizetype(outLen), Qt::Uninitialized);
    if (EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &outLen, in,
                         size_t(plain.size())) <= 0)
        return std::nullopt;
    // outLen now holds the bytes really written, which may be fewer than were allocated.
    out.resize(qsizetype(outLen));
    return QString::fromLatin1(out.toBase64());
}
