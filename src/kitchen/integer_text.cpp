/*
 * Compares integers of any length directly as text, so nothing can overflow: parse strips the sign
 * and leading zeros, and sign, length and digit order then decide.
 */
#include "kitchen/integer_text.h"

namespace {

struct Parsed {
    bool negative = false;
    QStringView digits; // without sign and leading zeros; empty for zero
};

std::optional<Parsed> parse(QStringView t) {
    Parsed p;
    if (!t.isEmpty() && (t.front() == u'-' || t.front() == u'+')) {
        p.negative = t.front() == u'-';
        t = t.mid(1);
    }
    if (t.isEmpty()) return std::nullopt;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return std::nullopt;
    qsizetype i = 0;
    while (i < t.size() && t[i] == u'0')
        ++i;
    p.digits = t.mid(i);
    if (p.digits.isEmpty()) p.negative = false; // -0 == 0
    return p;
}

// Needs digits without leading zeros: then the longer text is the larger number, so "10" beats "9"
// although '1' sorts before '9'.
int compareMagnitude(QStringView a, QStringView b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

} // namespace

std::optional<int> compareIntegerText(QStringView a, QStringView b) {
    const auto pa = parse(a);
    const auto pb = parse(b);
    if (!pa || !pb) return std::nullopt;
    if (pa->negative != pb->negative) return pa->negative ? -1 : 1;
    const int m = compareMagnitude(pa->digits, pb->digits);
    // Below zero the order flips: -12 against -5 gives magnitude 1, returned as -1.
    return pa->negative ? -m : m;
}

bool isIntegerText(QStringView text) {
    return parse(text).has_value();
}
