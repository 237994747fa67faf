#pragma once

#include <QString>

class UUIDUtils {
public:
    // A random (version 4) UUID as 8-4-4-4-12 lowercase hex digits.
    static QString v4();
};
