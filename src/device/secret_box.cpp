/*
 * Turns text into a storable string and back. encrypt has the platform's protector seal the UTF-8
 * bytes and writes them as Base64 behind a prefix; decrypt undoes these steps in reverse and stops
 * at the first that fails. A failure gives no value and leaves its reason in lastError, which a
 * later success does not clear.
 */
#include "device/secret_box.h"

#include "device/aes_gcm_protector.h"
#include "device/dpapi_protector.h"

#include <QStandardPaths>

namespace {
// Changing this prefix would make decrypt refuse the values already stored.
const QString kPrefix = QStringLiteral("enc1:");
}

SecretBox &SecretBox::instance() {
    static SecretBox box;
    return box;
}

SecretBox::SecretBox() {
#ifdef Q_OS_WIN
    m_protector = std::make_unique<DpapiProtector>();
#else
    m_protector = std::make_unique<AesGcmProtector>(defaultKeyFile());
#endif
}

QString SecretBox::defaultKeyFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/secret.key");
}

std::optional<QString> SecretBox::encrypt(const QString &plain) {
    const auto sealed = m_protector->protect(plain.toUtf8());
    if (!sealed) {
        m_error = m_protector->error();
        return std::nullopt;
    }
    return kPrefix + QString::fromLatin1(sealed->toBase64());
}

std::optional<QString> SecretBox::decrypt(const QString &stored) {
    if (!stored.startsWith(kPrefix)) {
        m_error = QStringLiteral("not an encrypted value");
        return std::nullopt;
    }
    // Without the abort option Qt skips invalid characters, and a damaged value would reach
    // unprotect as different bytes.
    const auto decoded = QByteArray::fromBase64Encoding(stored.mid(kPrefix.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        m_error = QStringLiteral("damaged encrypted value");
        return std::nullopt;
    }
    const auto plain = m_protector->unprotect(*decoded);
    if (!plain) {
        m_error = m_protector->error();
        return std::nullopt;
    }
    return QString::fromUtf8(*plain);
}

QString SecretBox::lastError() const {
    return m_error;
}
