#pragma once

#include <QString>
#include <QStringList>

// Translation of a text key in the current language, with positional arguments (%1, %2, …).
// A text that is not a key (a server's message) comes back unchanged.
class AppText {
public:
    static QString tr(const QString &key, const QStringList &args = {});
};
