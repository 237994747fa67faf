/*
 * Encrypts and decrypts byte arrays with Windows DPAPI. protect() and unprotect() both go through
 * run(), which picks the system call by its flag, and a failure leaves its reason in m_error,
 * where error() reads it.
 */
#include "device/dpapi_protector.h"

#ifdef Q_OS_WIN
#include <dpapi.h>
#include <windows.h>

namespace {

std::optional<QByteArray> run(bool seal, const QByteArray &in, QString &error) {
    // DATA_BLOB wants a non-const pointer, hence the const_cast; DPAPI only reads the input.
    DATA_BLOB input{DWORD(in.size()), reinterpret_cast<BYTE *>(const_cast<char *>(in.constData()))};
    DATA_BLOB output{0, nullptr};
    const BOOL ok =
        seal ? CryptProtectData(&input, L"kds", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output)
             : CryptUnprotectData(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN,
                                  &output);
    if (!ok) {
        error = QStringLiteral("DPAPI error ") + QString::number(GetLastError());
        return std::nullopt;
    }
    // QByteArray takes a deep copy, so DPAPI's own buffer can be wiped and then freed, in that
    // order.
    QByteArray result(reinterpret_cast<const char *>(output.pbData), qsizetype(output.cbData));
    SecureZeroMemory(output.pbData, output.cbData);
    LocalFree(output.pbData);
    return result;
}

} // namespace

std::optional<QByteArray> DpapiProtector::protect(const QByteArray &plain) {
    return run(true, plain, m_error);
}

std::optional<QByteArray> DpapiProtector::unprotect(const QByteArray &sealed) {
    return run(false, sealed, m_error);
}
#endif
