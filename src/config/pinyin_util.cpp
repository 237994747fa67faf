/*
 * Builds search initials one code point at a time. Han characters pass through an ICU
 * transliterator and add their first Latin letter; other characters are upper-cased and filtered.
 */
#include "config/pinyin_util.h"

#include <QList>
#include <memory>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

namespace {

icu::Transliterator *hanToAscii() {
    // Built once; "Latin-ASCII" drops the tone marks so "ā" counts as "a".
    static std::unique_ptr<icu::Transliterator> translit = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> t(icu::Transliterator::createInstance(
            icu::UnicodeString::fromUTF8("Han-Latin; Latin-ASCII"), UTRANS_FORWARD, status));
        // On failure the null is kept for the rest of the run; Han characters then reach the ASCII
        // filter below and add nothing.
        return U_SUCCESS(status) ? std::move(t) : nullptr;
    }();
    return translit.get();
}

bool isHan(UChar32 c) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(c, &status) == USCRIPT_HAN && U_SUCCESS(status);
}

} // namespace

QString PinyinUtil::initials(const QString &text) {
    QString out;
    icu::Transliterator *translit = hanToAscii();
    // UCS-4 keeps characters stored as surrogate pairs whole, so rare Han characters are still
    // recognised.
    for (const uint c : text.toUcs4()) {
        if (translit && isHan(UChar32(c))) {
            icu::UnicodeString one{UChar32(c)};
            translit->transliterate(one);
            // Stops at the first letter: "gong" gives "G". A result without Latin letters adds
            // nothing.
            for (int32_t i = 0; i < one.length(); ++i) {
                const UChar ch = one.charAt(i);
                if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z')) {
                    out += QChar(ch).toUpper();
                    break;
                }
            }
            continue;
        }
        // Upper-casing can lengthen the text ("ß" becomes "SS"), hence the loop over the piece.
        const QString piece = QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1).toUpper();
        for (const QChar ch : piece)
            if ((ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9')) out += ch;
    }
    return out;
}
