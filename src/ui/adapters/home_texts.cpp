/*
 * Pure string formatting without state: the result of each function depends on its arguments
 * alone.
 */
#include "ui/adapters/home_texts.h"

namespace HomeTexts {

QString badgeText(int count) {
    if (count < 1) return {};
    if (count >= 100) return QStringLiteral("99+");
    return QString::number(count);
}

QString maskPhone(const QString &phone) {
    if (phone.size() < 11) return phone;
    // The mask is four stars whatever the length, so 13 characters come out as 11.
    return phone.left(3) + QStringLiteral("****") + phone.right(4);
}

QString deviceNameText(const QString &name, const QString &id) {
    return id.isEmpty() ? name : name + QLatin1Char('(') + id + QLatin1Char(')');
}

} // namespace HomeTexts
