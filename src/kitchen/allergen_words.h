#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Where a word of the device's allergen list stands in a text.
struct AllergenHit {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const AllergenHit &) const = default;
};

// Finds the words a kitchen wants to stand out (allergies, "no ...", "不要...") in the options and remark of
// a dish. Case does not matter; a word that begins or ends with a Latin letter or digit must stand there as a
// whole word (no Latin letter or digit beside it), while Chinese words match anywhere in the text.
namespace AllergenWords {

QStringList defaults();
// The words of an edited text: separated by commas, "、", semicolons or new lines, trimmed, each once.
QStringList parse(const QString &text);
// The hits of `words` in `text`, by position, overlapping hits joined into one.
QList<AllergenHit> find(const QString &text, const QStringList &words);
// The items of the texts (see LineChangeRules::items) that hold a word, each once, in order.
QStringList flaggedItems(const QStringList &texts, const QStringList &words);
// The text as rich text with every hit in bold red, the rest escaped.
QString highlighted(const QString &text, const QStringList &words);

} // namespace AllergenWords
