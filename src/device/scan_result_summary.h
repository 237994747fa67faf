#pragma once

#include <QString>

// What the scan log may say about a result: enough to diagnose a scanner (how long the code was,
// how it starts and ends), never the text itself, because a stray burst of keys may be a password.
class ScanResultSummary {
public:
    // "length 13, 6…2"; a result of one or two characters shows its length only, since its first and
    // last characters would be all of it.
    static QString of(const QString &result);
};
