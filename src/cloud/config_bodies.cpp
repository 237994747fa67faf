/*
 * Builds the JSON bodies that save the base configuration and the settings of one work mode. Small
 * helpers fix how each kind of value is written: flags as the texts "1" and "0", numbers as
 * integers, and absent values as null or a stated fallback. Both builders take a model and a
 * device id and change neither.
 */
#include "cloud/config_bodies.h"

#include "config/non_merge_spu_list.h"
#include "config/order_source_config.h"
#include "device/json_fields.h"

namespace bj = boost::json;

namespace config_bodies {

namespace {

bj::string text(const QString &v) {
    return bj::string(v.toStdString());
}
// An absent flag is sent as "0", so the receiver cannot tell it from one that is switched off.
bj::value flag(const std::optional<bool> &v) {
    return bj::string(v.value_or(false) ? "1" : "0");
}
// Absent becomes null, not 0, which would read as a real setting.
bj::value number(const std::optional<int> &v) {
    return v ? bj::value(std::int64_t(*v)) : bj::value(nullptr);
}
// A present value wins even when it is empty; the fallback applies only to an absent one, and
// without a fallback that becomes null.
bj::value code(const std::optional<QString> &v, const char *fallback = nullptr) {
    if (v) return text(*v);
    return fallback ? bj::value(bj::string(fallback)) : bj::value(nullptr);
}

// An absent list is sent as null, an empty one as an empty array.
bj::value spuLists(const std::optional<NonMergeSpuLists> &lists) {
    if (!lists) return nullptr;
    bj::array out;
    for (const NonMergeSpuList &l : *lists)
        out.push_back(l.toJson());
    return out;
}

} // namespace

bj::object baseConfig(const BaseSetUpModel &m, const QString &deviceId) {
    bj::array stalls;
    for (const StallInfo &s : m.selectStallInfoList.value_or(StallInfoList()))
        stalls.push_back(json_fields::toValue(s.stallId));
    QStringList sources;
    for (const SourceItem &item : m.selectSourceItemList.value_or(SourceItemList()))
        sources << item.value;
    // The all-sources entry covers the single ones, so a selection of it plus two others is sent
    // as an array of one.
    if (sources.contains(OrderSourceConfig::allValue)) sources = QStringList{OrderSourceConfig::allValue};
    bj::array sourceArray;
    for (const QString &s : sources)
        sourceArray.push_back(text(s));
    bj::array modes;
    for (KdsWorkModeType mode : m.workStyleList.value_or(QList<KdsWorkModeType>()))
        modes.push_back(text(value(mode)));

    bj::object body;
    body["deviceId"] = text(deviceId);
    // Only the part before the first bracket is sent: "Kitchen(2)" becomes "Kitchen", and a name
    // without a bracket goes out whole.
    body["kdsName"] = m.kdsName ? bj::value(text(m.kdsName->section(u'(', 0, 0))) : bj::value(nullptr);
    body["firstLevelTimeout"] = number(m.firstLevelTimeout);
    body["secondLevelTimeout"] = number(m.secondLevelTimeout);
    body["dishReturnNotify"] = flag(m.dishReturnNotify);
    body["winReminders"] = flag(m.winReminders);
    body["timeoutReminders"] = flag(m.timeoutReminders);
    body["newOrderReminders"] = flag(m.newOrderReminders);
    body["voiceReminders"] = flag(m.voiceReminders);
    body["stallIdList"] = stalls;
    body["orderSourceList"] = sourceArray;
    body["workModeList"] = modes;
    // Unlike the timeouts, an absent range is sent as 2, not null.
    body["orderDisplayRange"] = std::int64_t(m.orderDisplayRange.value_or(2));
    return body;
}

template <KdsWorkModeType M>
bj::object specialConfig(const SpecialSetUpModel<M> &m, const QString &deviceId) {
    using Model = SpecialSetUpModel<M>;
    bj::object body;
    body["workMode"] = text(Model::workModeCode());
    // The side-ingredients body sends an unset template as null, the others as "1".
    body["dishDisplayTemplate"] =
        code(m.dishDisplayTemplate, M == KdsWorkModeType::sideIngredients ? nullptr : "1");
    // The compile-time test drops this line for models without the field, which therefore need no
    // such member.
    if constexpr (Model::hasPrintOrderSlip) body["printOrderSlip"] = code(m.printOrderSlip, "0");
    if constexpr (Model::hasPickupFields) {
        body["notifyPickupReady"] = code(m.notifyPickupReady, "0");
        body["autoConfirmDelivery"] = code(m.autoConfirmDelivery, "0");
    }
    // No fallback from here on: unset values go out as null.
    body["batchCheckOff"] = code(m.batchCheckOff);
    body["nonMergeSpuList"] = spuLists(m.nonMergeSpuList);
    body["mergeComboItems"] = code(m.mergeComboItems);
    body["mergeSameInOrder"] = code(m.mergeSameInOrder);
    body["mergeSameAcrossOrders"] = code(m.mergeSameAcrossOrders);
    body["deviceId"] = text(deviceId);
    return body;
}

// The template body is visible only in this source file, so other files can link just the
// instances listed here; a further model needs its own line.
template bj::object specialConfig(const SideGoogsModel &, const QString &);
template bj::object specialConfig(const MakeSetUpModel &, const QString &);
template bj::object specialConfig(const PassGoodsSetUpModel &, const QString &);

} // namespace config_bodies
