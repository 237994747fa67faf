#pragma once

#include <QString>

// Pinyin initials for the dish search: the first letter of each Chinese character's pinyin, other
// characters kept, upper case, only ASCII letters and digits left ("宫保鸡丁" -> "GBJD").
class PinyinUtil {
public:
    static QString initials(const QString &text);
};
