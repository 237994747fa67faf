#pragma once

#include <QString>

// Digests and credential encryption. The credential encryptions of the sign-in join this class.
class CryptUtils {
public:
    // MD5 of the text's UTF-8 bytes as 32 lowercase hex digits.
    static QString generateMD5(const QString &text);
};
