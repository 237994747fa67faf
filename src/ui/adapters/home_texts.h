#pragma once

#include <QString>

// Small text rules of the home screen that are not about dishes.
namespace HomeTexts {

// A red or grey count badge: "" (no badge) for counts under 1, the count up to 99, "99+" from 100 on.
QString badgeText(int count);

// A phone number of 11 characters or more keeps its first three and last four characters, with "****"
// in between; shorter numbers are shown as they are.
QString maskPhone(const QString &phone);

// The device row of the drawer: the name followed by the id in brackets; a device that has no id yet
// shows its name alone, never an empty "()".
QString deviceNameText(const QString &name, const QString &id);

} // namespace HomeTexts
