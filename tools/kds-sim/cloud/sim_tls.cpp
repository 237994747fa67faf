/*
 * Builds two unrelated certificate authorities in memory, each with one server certificate, and
 * hands them out as PEM text. SimTls::generate runs authorityWithServer once per authority; that
 * makes the keys, lets makeCert sign the authority with its own key and then the server
 * certificate with the authority's key. The private keys of the authorities are dropped once the
 * signing is done, so nothing more can be issued under them and new material means a new
 * authority. SimTls::writeTo puts the first authority's certificate and its server pair on disk,
 * while the rogue pair stays in the returned struct.
 */
#include "sim_tls.h"

#include <QDir>
#include <QFile>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <optional>

namespace {

using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using CertPtr = std::unique_ptr<X509, decltype(&X509_free)>;

// Holds null when key generation fails; authorityWithServer checks for that before using it.
KeyPtr newKey() {
    return KeyPtr(EVP_EC_gen("P-256"), &EVP_PKEY_free);
}

// The context names issuer and subject because some values are computed from them: "hash" is taken
// from the subject's public key, so that key must be set before this call. X509_add_ext stores a
// copy, which is why the extension is freed here whether or not adding it worked.
bool addExtension(X509 *cert, X509 *issuer, int nid, const char *value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) return false;
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

// A null issuer makes the certificate self-signed: its own subject becomes the issuer name and its
// own key signs. The result is null when an extension or the signature fails.
CertPtr makeCert(EVP_PKEY *key, const char *commonName, X509 *issuer, EVP_PKEY *issuerKey, long serial,
                 bool ca) {
    CertPtr cert(X509_new(), &X509_free);
    // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Validity starts an hour in the past, so a peer whose clock runs slightly behind still
    // accepts the certificate, and ends 365 days from now.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 60L * 60 * 24 * 365);
    X509_set_pubkey(cert.get(), key);
    X509_NAME *name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("kds-sim"),
                               -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>(commonName),
                               -1, -1, 0);
    X509 *signer = issuer ? issuer : cert.get();
    // Has to follow the subject entries above: for a self-signed certificate this copies the name
    // they have just built.
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    bool ok = true;
    if (ca) {
        ok = ok && addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        ok = ok && addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        ok = ok && addExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    } else {
        ok = ok && addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        ok = ok &&
             addExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        ok = ok && addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        // TLS clients match the host they dialled against these entries, and an address needs an
        // IP entry; the common name alone wouldn't do for 127.0.0.1.
        ok = ok && addExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    }
    // Signing comes last because the signature covers every field and extension set above.
    if (!ok || X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256()) == 0)
        return CertPtr(nullptr, &X509_free);
    return cert;
}

// BIO_get_mem_data points into the buffer owned by the BIO, so the bytes are copied into the
// QByteArray before BIO_free releases them.
QByteArray certPem(X509 *cert) {
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    char *data = nullptr;
    const long len = BIO_get_mem_data(bio, &data);
    QByteArray out(data, int(len));
    BIO_free(bio);
    return out;
}

QByteArray keyPem(EVP_PKEY *key) {
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char *data = nullptr;
    const long len = BIO_get_mem_data(bio, &data);
    QByteArray out(data, int(len));
    BIO_free(bio);
    return out;
}

struct Pair {
    QByteArray caPem, certPem, keyPem;
};

// The authority takes serialBase and its server certificate the next number: 1000 and 1001 for the
// good pair, 2000 and 2001 for the rogue one.
std::optional<Pair> authorityWithServer(const char *caName, long serialBase) {
    KeyPtr caKey = newKey();
    KeyPtr serverKey = newKey();
    if (!caKey || !serverKey) return std::nullopt;
    CertPtr ca = makeCert(caKey.get(), caName, nullptr, nullptr, serialBase, true);
    if (!ca) return std::nullopt;
    CertPtr server = makeCert(serverKey.get(), "127.0.0.1", ca.get(), caKey.get(), serialBase + 1, false);
    if (!server) return std::nullopt;
    return Pair{certPem(ca.get()), certPem(server.get()), keyPem(serverKey.get())};
}

} // namespace

SimTlsMaterial SimTls::generate(QString *error) {
    SimTlsMaterial m;
    auto good = authorityWithServer("kds-sim test CA", 1000);
    auto rogue = authorityWithServer("kds-sim rogue CA", 2000);
    // All or nothing: if either authority fails, the struct goes back empty, so the caller never
    // gets a good pair without its rogue counterpart.
    if (!good || !rogue) {
        if (error) *error = QStringLiteral("certificate generation failed");
        return m;
    }
    m.caPem = good->caPem;
    m.serverCertPem = good->certPem;
    m.serverKeyPem = good->keyPem;
    m.rogueCertPem = rogue->certPem;
    m.rogueKeyPem = rogue->keyPem;
    return m;
}

// Existing files are overwritten. The first failure ends the loop, and files written before it
// stay in the directory.
bool SimTls::writeTo(const SimTlsMaterial &material, const QString &dir, QString *error) {
    if (!QDir().mkpath(dir)) {
        if (error) *error = QStringLiteral("cannot create ") + dir;
        return false;
    }
    const QList<QPair<QString, QByteArray>> files{{QStringLiteral("ca.pem"), material.caPem},
                                                  {QStringLiteral("server.pem"), material.serverCertPem},
                                                  {QStringLiteral("server.key"), material.serverKeyPem}};
    for (const auto &[name, data] : files) {
        QFile f(QDir(dir).filePath(name));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size()) {
            if (error) *error = QStringLiteral("cannot write ") + f.fileName();
            return false;
        }
        if (name.endsWith(QLatin1String(".key"))) f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    return true;
}
