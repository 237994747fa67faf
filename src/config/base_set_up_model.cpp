/*
 * Implements the edited configuration as a value with optional fields: merging of partial changes,
 * a text form and two kinds of equality. A change travels as a mostly empty model into copyWith,
 * which returns a new model and leaves both inputs alone. The two comparisons differ only in how
 * they treat the four lists. The fields are spelled out by hand in copyWith, toString and both
 * comparisons, so a new field has to be added to each of them.
 */
#include "config/base_set_up_model.h"

namespace {

// Absent means "no change", so a present false, 0 or empty list does replace the old value.
template <typename T> void take(std::optional<T> &field, const std::optional<T> &change) {
    if (change) field = change;
}

QString flag(const std::optional<bool> &b) {
    return b ? (*b ? QStringLiteral("true") : QStringLiteral("false")) : QStringLiteral("null");
}
QString number(const std::optional<int> &i) {
    return i ? QString::number(*i) : QStringLiteral("null");
}

} // namespace

// Applied to the start model (15, 30) with only firstLevelTimeout = 20 in c, the result is (20,
// 30). Lists that c leaves out stay shared with this model, so operator== still sees them as the
// same.
BaseSetUpModel BaseSetUpModel::copyWith(const BaseSetUpModel &c) const {
    BaseSetUpModel m = *this;
    take(m.kdsName, c.kdsName);
    take(m.voiceReminders, c.voiceReminders);
    take(m.dishReturnNotify, c.dishReturnNotify);
    take(m.firstLevelTimeout, c.firstLevelTimeout);
    take(m.secondLevelTimeout, c.secondLevelTimeout);
    take(m.selectStallInfoList, c.selectStallInfoList);
    take(m.workStyleList, c.workStyleList);
    take(m.selectSourceItemList, c.selectSourceItemList);
    take(m.winReminders, c.winReminders);
    take(m.newOrderReminders, c.newOrderReminders);
    take(m.timeoutReminders, c.timeoutReminders);
    take(m.orderDisplayRange, c.orderDisplayRange);
    take(m.kdsId, c.kdsId);
    take(m.stallIdList, c.stallIdList);
    return m;
}

QString BaseSetUpModel::toString() const {
    QStringList modes, stalls, sources;
    if (workStyleList)
        for (KdsWorkModeType t : *workStyleList)
            modes << value(t);
    // An absent list and an empty one both print as [] here, and a stall without an id leaves an
    // empty piece; stallIdList below does print null when absent.
    if (selectStallInfoList)
        for (const StallInfo &s : *selectStallInfoList)
            stalls << s.stallId.value_or(QString());
    if (selectSourceItemList)
        for (const SourceItem &s : *selectSourceItemList)
            sources << s.value;
    // The first arg call fills %1 to %9 and the second %10 to %14, so the values must stay in the
    // order of the numbers.
    return QStringLiteral(
               "BaseSetUpModel{kdsName: %1, kdsId: %2, voiceReminders: %3, newOrderReminders: %4, "
               "timeoutReminders: %5, dishReturnNotify: %6, winReminders: %7, firstLevelTimeout: %8, "
               "secondLevelTimeout: %9, orderDisplayRange: %10, workStyleList: [%11], "
               "selectStallInfoList: [%12], selectSourceItemList: [%13], stallIdList: %14}")
        .arg(kdsName.value_or(QStringLiteral("null")), kdsId.value_or(QStringLiteral("null")),
             flag(voiceReminders), flag(newOrderReminders), flag(timeoutReminders), flag(dishReturnNotify),
             flag(winReminders), number(firstLevelTimeout), number(secondLevelTimeout))
        .arg(number(orderDisplayRange), modes.join(QLatin1Char(',')), stalls.join(QLatin1Char(',')),
             sources.join(QLatin1Char(',')), config_json::describe(stallIdList));
}

// QList's own == compares elements here, so separately built lists with equal content match; an
// absent list still differs from an empty one.
bool BaseSetUpModel::contentEquals(const BaseSetUpModel &o) const {
    return kdsName == o.kdsName && voiceReminders == o.voiceReminders &&
           dishReturnNotify == o.dishReturnNotify && firstLevelTimeout == o.firstLevelTimeout &&
           secondLevelTimeout == o.secondLevelTimeout && selectStallInfoList == o.selectStallInfoList &&
           workStyleList == o.workStyleList && selectSourceItemList == o.selectSourceItemList &&
           winReminders == o.winReminders && newOrderReminders == o.newOrderReminders &&
           timeoutReminders == o.timeoutReminders && orderDisplayRange == o.orderDisplayRange &&
           kdsId == o.kdsId && stallIdList == o.stallIdList;
}

namespace {
template <typename L> bool sameList(const std::optional<L> &a, const std::optional<L> &b) {
    // The first test makes both present or both absent, so *b is only reached when b holds a list.
    return a.has_value() == b.has_value() && (!a || a->isSharedWith(*b));
}
} // namespace

// Must stay consistent with contentEquals on the plain fields. The property cells of this type
// also use it to decide whether a set value is a change worth signalling.
bool BaseSetUpModel::operator==(const BaseSetUpModel &o) const {
    return kdsName == o.kdsName && voiceReminders == o.voiceReminders &&
           dishReturnNotify == o.dishReturnNotify && firstLevelTimeout == o.firstLevelTimeout &&
           secondLevelTimeout == o.secondLevelTimeout &&
           sameList(selectStallInfoList, o.selectStallInfoList) && sameList(workStyleList, o.workStyleList) &&
           sameList(selectSourceItemList, o.selectSourceItemList) && winReminders == o.winReminders &&
           newOrderReminders == o.newOrderReminders && timeoutReminders == o.timeoutReminders &&
           orderDisplayRange == o.orderDisplayRange && kdsId == o.kdsId &&
           sameList(stallIdList, o.stallIdList);
}
