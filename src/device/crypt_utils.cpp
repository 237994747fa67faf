#include "device/crypt_utils.h"

#include <QCryptographicHash>

QString CryptUtils::generateMD5(const QString &text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}
