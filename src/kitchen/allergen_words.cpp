/*
 * Finds listed words in dish texts and marks them. Each entry of the word list is trimmed and
 * searched for, hits inside longer Latin words are dropped, and the rest are sorted and merged.
 * Both flaggedItems and highlighted build on find, the latter relying on its hits being in order
 * and apart.
 */
#include "kitchen/allergen_words.h"

#include "kitchen/line_change_rules.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Letters of a language written with spaces between words: a match must not run into one of them.
bool wordChar(QChar c) {
    // A Chinese character beside a Latin word does not count, so the word is still found there.
    return c.isDigit() || (c.isLetter() && c.script() == QChar::Script_Latin);
}

// Each end is checked only when the word itself has a Latin letter or digit there. "no" is refused
// in "noodles", where "o" follows, and accepted in "no ice". The word must not be empty, as its
// first and last characters are read.
bool wholeWordAt(const QString &text, qsizetype start, qsizetype length) {
    const QString word = text.mid(start, length);
    if (wordChar(word.front()) && start > 0 && wordChar(text.at(start - 1))) return false;
    const qsizetype end = start + length;
    if (wordChar(word.back()) && end < text.size() && wordChar(text.at(end))) return false;
    return true;
}

// Sorting by start, longer first, lets one pass merge everything. Hits that merely touch are
// merged too: start 0 length 2 and start 2 length 3 become start 0 length 5.
QList<AllergenHit> joined(QList<AllergenHit> hits) {
    std::sort(hits.begin(), hits.end(), [](const AllergenHit &a, const AllergenHit &b) {
        return a.start < b.start || (a.start == b.start && a.length > b.length);
    });
    QList<AllergenHit> out;
    for (const AllergenHit &h : hits) {
        if (!out.isEmpty() && h.start <= out.last().start + out.last().length) {
            AllergenHit &last = out.last();
            // The larger end wins, so a short hit inside a longer one does not shorten it.
            last.length = std::max(last.start + last.length, h.start + h.length) - last.start;
        } else {
            out.append(h);
        }
    }
    return out;
}

} // namespace

namespace AllergenWords {

QStringList defaults() {
    return {QStringLiteral("过敏"), QStringLiteral("忌口"),    QStringLiteral("不要"), QStringLiteral("不加"),
            QStringLiteral("免"),   QStringLiteral("allergy"), QStringLiteral("no ")};
}

// Repeats are found without regard to case and the first spelling stays: "Nut, nut；egg" gives
// "Nut" and "egg".
QStringList parse(const QString &text) {
    static const QRegularExpression separators(QStringLiteral("[,，、;；\\n]+"));
    QStringList out;
    for (const QString &part : text.split(separators, Qt::SkipEmptyParts)) {
        const QString word = part.trimmed();
        if (!word.isEmpty() && !out.contains(word, Qt::CaseInsensitive)) out << word;
    }
    return out;
}

QList<AllergenHit> find(const QString &text, const QStringList &words) {
    QList<AllergenHit> hits;
    for (const QString &raw : words) {
        // "no " in the list means the word "no": the space only kept it from matching inside words.
        const QString word = raw.trimmed();
        // An empty word would match at every position and has no first character to check.
        if (word.isEmpty()) continue;
        // The search moves on by one character, so overlapping places are found as well: "花花" in
        // "花花花" hits at 0 and 1, which merge into one hit of length 3.
        for (qsizetype at = text.indexOf(word, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(word, at + 1, Qt::CaseInsensitive))
            if (wholeWordAt(text, at, word.size())) hits.append({at, word.size()});
    }
    return joined(hits);
}

QStringList flaggedItems(const QStringList &texts, const QStringList &words) {
    QStringList out;
    for (const QString &text : texts)
        for (const QString &item : LineChangeRules::items(text))
            if (!out.contains(item) && !find(item, words).isEmpty()) out << item;
    return out;
}

// Each piece is escaped separately: escaping the text first would shift the hit positions, and
// escaping the result would destroy the tags.
QString highlighted(const QString &text, const QStringList &words) {
    QString out;
    qsizetype at = 0;
    for (const AllergenHit &h : find(text, words)) {
        out += text.mid(at, h.start - at).toHtmlEscaped();
        out += QStringLiteral("<b><font color=\"#E02020\">") + text.mid(h.start, h.length).toHtmlEscaped() +
               QStringLiteral("</font></b>");
        at = h.start + h.length;
    }
    out += text.mid(at).toHtmlEscaped();
    // Line breaks are replaced last, so that the inserted tag is not escaped itself.
    return out.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

} // namespace AllergenWords
