/*
 * Turns stored setting codes into summary texts: a code selects a message id, and the id is then
 * looked up in the installed translations.
 */
#include "config/setup_util.h"

#include <QCoreApplication>

namespace {
// qtTrId returns the id itself when no translation is found, so a missing entry shows as the raw
// key.
QString tr(const char *key) {
    return qtTrId(key);
}
} // namespace

QString SetupUtil::batchCheckOffString(const QString &code) {
    if (code == QLatin1String("1")) return tr("kds_set_no_dish_batch_title");
    if (code == QLatin1String("2")) return tr("kds_set_sometimes_dish_batch_title");
    if (code == QLatin1String("3")) return tr("kds_set_often_dish_batch_title");
    return {};
}

QString SetupUtil::getnonMergeSpuListStr(const std::optional<NonMergeSpuLists> &list) {
    if (!list || list->isEmpty()) return tr("kds_set_select_dish_title");
    QStringList pieces;
    for (const NonMergeSpuList &record : *list) {
        const QString source = record.source().value_or(QString());
        const char *key = source == QLatin1String("1")   ? "kds_set_instore_title"
                          : source == QLatin1String("2") ? "kds_set_eleme_title"
                          : source == QLatin1String("3") ? "kds_set_meituan_title"
                          : source == QLatin1String("4") ? "kds_set_jd_title"
                                                         : nullptr;
        // A record with an absent or unknown source still takes a place in the joined text: an
        // unknown one between two known ones gives two commas in a row.
        if (!key) {
            pieces << QString();
            continue;
        }
        // A record without an id list counts as 0 dishes.
        const qsizetype count = record.spuIdList() ? record.spuIdList()->size() : 0;
        pieces << tr(key) + u'(' + QString::number(count) + u')';
    }
    return pieces.join(u',');
}
