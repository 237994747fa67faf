/*
 * Seals and opens byte strings with AES-256-GCM through OpenSSL. Both directions start with
 * loadKey(), which keeps the key in memory once it has been read. Its result decides what follows:
 * protect() makes a new key when the state is missing but gives up when it is unusable, and
 * unprotect() goes on only with ok. A failure returns nullopt with a text in m_error; success does
 * not clear that text, so it has a meaning only after a failure.
 */
#include "device/aes_gcm_protector.h"

#include "device/log_work.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <filesystem>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

// These sizes fix the layout of a sealed value. Changing one makes values that are already stored
// unreadable.
constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
constexpr QFileDevice::Permissions kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// A folder needs the execute bit to be entered, hence 0700 beside the file's 0600.
constexpr QFileDevice::Permissions kOwnerOnlyFolder = kOwnerOnlyFile | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions kOthers =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;

// Windows keeps secrets with DPAPI; its permission bits here are emulated and say nothing.
bool othersMayRead(const QFile &file) {
#ifdef Q_OS_WIN
    Q_UNUSED(file);
    return false;
#else
    return (file.permissions() & kOthers) != 0;
#endif
}

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The deleter frees the context on every return path. Allocation can fail, so callers test the
// pointer before use.
CipherCtx newCtx() {
    return CipherCtx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
}

// data() detaches a shared array first, so writing through this pointer does not change other
// copies.
auto *u8(QByteArray &b) {
    return reinterpret_cast<unsigned char *>(b.data());
}
auto *cu8(const QByteArray &b) {
    return reinterpret_cast<const unsigned char *>(b.constData());
}

} // namespace

AesGcmProtector::AesGcmProtector(QString keyFile) : m_keyFile(std::move(keyFile)) {}

AesGcmProtector::KeyState AesGcmProtector::loadKey() {
    // Once cached, the key is not read again: a key file changed while the program runs goes
    // unnoticed.
    if (m_key.size() == kKeySize) return KeyState::ok;
    QFile file(m_keyFile);
    if (!file.exists()) return KeyState::missing;
    if (othersMayRead(file)) {
        // Another user may have copied it: it protects nothing any more, so a new key replaces it.
        m_error = QStringLiteral("key file can be read by other users");
        LogWork::instance().writeLog(
            QStringLiteral("secret key file can be read by other users, not used; a new key "
                           "replaces it and secrets sealed with it read as empty: ") +
            m_keyFile);
        return KeyState::missing;
    }
    // The file may still hold a good key, so the state is unusable and not missing; otherwise
    // protect() would overwrite a key that existing secrets need.
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot read key file: ") + file.errorString();
        return KeyState::unusable;
    }
    // One extra byte is requested so that an overlong file shows: a 40-byte file gives 33 bytes
    // and is refused, where reading 32 would accept it.
    const QByteArray key = file.read(kKeySize + 1);
    if (key.size() != kKeySize) {
        m_error = QStringLiteral("key file has the wrong size");
        return KeyState::missing; // a damaged key protects nothing: a new one may replace it
    }
    m_key = key;
    return KeyState::ok;
}

bool AesGcmProtector::createKey() {
    QByteArray key(kKeySize, '\0');
    if (RAND_bytes(u8(key), kKeySize) != 1) {
        m_error = QStringLiteral("no random bytes for the key");
        return false;
    }
    const QString folder = QFileInfo(m_keyFile).absolutePath();
    // mkpath() also succeeds for an existing folder, whose permissions are then narrowed too. The
    // key file therefore needs a folder that no other user has to reach.
    if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, kOwnerOnlyFolder)) {
        m_error = QStringLiteral("cannot create the key folder");
        return false;
    }
    // Created owner-only by the open itself (never a moment readable by others), under a fresh name,
    // then moved over the old key in one step.
    const QString fresh =
        m_keyFile + QStringLiteral(".new-") + QString::number(QRandomGenerator::global()->generate(), 16);
    QFile file(fresh);
    // NewOnly fails when the name is taken, so a file that already exists with wider permissions
    // is not reused.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnlyFile)) {
        m_error = QStringLiteral("cannot create key file: ") + file.errorString();
        return false;
    }
    if (m_createdObserver) m_createdObserver(fresh);
    const bool written = file.write(key) == kKeySize && file.flush();
    file.close();
    std::error_code moved;
    // This rename replaces an existing target, which QFile::rename() refuses to do. Until it
    // succeeds the old key file stays as it was.
    if (written) std::filesystem::rename(fresh.toStdString(), m_keyFile.toStdString(), moved);
    // moved holds the error code of the rename, so it is true when the move failed.
    if (!written || moved) {
        m_error = QStringLiteral("cannot write key file: ") +
                  (moved ? QString::fromStdString(moved.message()) : file.errorString());
        QFile::remove(fresh);
        return false;
    }
    // Cached only once the file is in place. A value sealed with an unsaved key could not be
    // opened after a restart.
    m_key = key;
    return true;
}

std::optional<QByteArray> AesGcmProtector::protect(const QByteArray &plain) {
    const KeyState state = loadKey();
    if (state == KeyState::unusable || (state == KeyState::missing && !createKey())) return std::nullopt;

    // For 5 plain bytes this is 12 + 5 + 16 = 33: the nonce in bytes 0 to 11, the ciphertext in 12
    // to 16, the tag in 17 to 32.
    QByteArray out(kNonceSize + plain.size() + kTagSize, '\0');
    // Each value gets a fresh nonce, since using one twice with the same key breaks GCM's
    // protection.
    if (RAND_bytes(u8(out), kNonceSize) != 1) {
        m_error = QStringLiteral("no random bytes for the nonce");
        return std::nullopt;
    }
    CipherCtx ctx = newCtx();
    int len = 0;
    unsigned char *cipher = u8(out) + kNonceSize;
    // The order matters: the cipher is chosen first, then the nonce length, and only then are key
    // and nonce passed in. GCM's ciphertext is as long as its input, so the final call adds no
    // bytes, but the tag can be read only after it.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, cu8(m_key), u8(out)) != 1 ||
        EVP_EncryptUpdate(ctx.get(), cipher, &len, cu8(plain), int(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), cipher + len, &len) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, cipher + plain.size()) != 1) {
        m_error = QStringLiteral("encryption failed");
        return std::nullopt;
    }
    return out;
}

std::optional<QByteArray> AesGcmProtector::unprotect(const QByteArray &sealed) {
    if (loadKey() != KeyState::ok) {
        if (m_error.isEmpty()) m_error = QStringLiteral("no key file");
        return std::nullopt;
    }
    // 28 bytes is a sealed empty value, the shortest possible. The check also keeps cipherSize
    // from going negative.
    if (sealed.size() < kNonceSize + kTagSize) {
        m_error = QStringLiteral("sealed value too short");
        return std::nullopt;
    }
    const int cipherSize = int(sealed.size()) - kNonceSize - kTagSize;
    QByteArray plain(cipherSize, '\0');
    QByteArray tag = sealed.right(kTagSize);
    CipherCtx ctx = newCtx();
    int len = 0;
    // The final call is the one that compares the tag. Until it succeeds the bytes in plain are
    // unverified, so they are returned only after the whole chain has passed.
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, cu8(m_key), cu8(sealed)) != 1 ||
        EVP_DecryptUpdate(ctx.get(), u8(plain), &len, cu8(sealed) + kNonceSize, cipherSize) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, u8(tag)) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), u8(plain) + len, &len) != 1) {
        m_error = QStringLiteral("value does not decrypt with this user's key");
        return std::nullopt;
    }
    return plain;
}
