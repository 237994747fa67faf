/*
 * Builds a date text by replacing tokens in a copy of the pattern, field by field from year to
 * second. Each step scans the text the earlier ones left, which works because the inserted numbers
 * hold no token letters.
 */
#include "device/date_util.h"

namespace {

QString pad2(int value) {
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

// A doubled token wins over the single one: when the pattern holds "MM", only "MM" is replaced.
void replaceToken(QString &pattern, QChar letter, int value) {
    // The match is case-sensitive, which keeps month M apart from minute m. For March, MM gives 03
    // and M gives 3.
    const QString doubled = QString(2, letter);
    if (pattern.contains(doubled))
        pattern.replace(doubled, pad2(value));
    else
        pattern.replace(letter, QString::number(value));
}

} // namespace

QString DateUtil::formatDate(const QDateTime &time, const QString &format) {
    QString out = format;
    const QDate date = time.date();
    const QTime clock = time.time();
    // yyyy is tested first because it contains yy.
    if (out.contains(QStringLiteral("yyyy")))
        out.replace(QStringLiteral("yyyy"), QString::number(date.year()).rightJustified(4, QLatin1Char('0')));
    else
        out.replace(QStringLiteral("yy"), pad2(date.year() % 100));
    replaceToken(out, QLatin1Char('M'), date.month());
    replaceToken(out, QLatin1Char('d'), date.day());
    replaceToken(out, QLatin1Char('H'), clock.hour());
    replaceToken(out, QLatin1Char('m'), clock.minute());
    replaceToken(out, QLatin1Char('s'), clock.second());
    return out;
}

QString DateUtil::getNowDateStr() {
    return formatDate(QDateTime::currentDateTime());
}
