/*
 * Looks the key up with qtTrId, then fills its numbered placeholders in argument order.
 */
#include "app_text.h"

#include <QtGlobal>

QString AppText::tr(const QString &key, const QStringList &args) {
    if (key.isEmpty()) return key;
    const QByteArray id = key.toUtf8();
    QString text = qtTrId(id.constData());
    for (const QString &arg : args)
        text = text.arg(arg);
    return text;
}
