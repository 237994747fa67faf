/*
 * Maps the kitchen enumerations to their code, title key and description texts. Most have a
 * constant table with one row per member, and the macros generate the accessors and the member
 * list from it. The display range has no table: its texts and hours are computed from the member's
 * position. Lookups by code go the other way, scanning the member list and comparing each member's
 * code.
 */
#include "kitchen/kds_enums.h"

#include <array>

namespace {

// One table row, in UTF-8. A null title marks an enumeration without a title accessor.
struct Labels {
    const char *value;
    const char *title;
    const char *desc;
};

// The enumerator's number is the row index, with no range check. Rows must therefore follow the
// declaration order and cover every member, and the enumerators must keep their default numbering
// from 0.
template <typename E, std::size_t N> const Labels &labelsOf(const std::array<Labels, N> &table, E e) {
    return table[std::size_t(e)];
}

QString str(const char *utf8) {
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

const std::array<Labels, 4> kWorkMode{{
    {"1", "kds_side_ingredients_title", "配菜"},
    {"2", "kds_cooking_title", "制作"},
    {"3", "kds_food_delivery_title", "传菜"},
    {"4", "kds_food_done_title", "已完成"},
}};
// Codes restart at "1" in each table, so a code means something only together with its
// enumeration: "1" is sideIngredients among the work modes but unFinish here.
const std::array<Labels, 2> kSideSub{{
    {"1", "kds_side_ingredients_wait_title", "待配菜"},
    {"2", "kds_side_ingredients_done_title", "已配菜"},
}};
const std::array<Labels, 2> kCookingSub{{
    {"1", "kds_cooking_wait_title", "待制作"},
    {"2", "kds_cooking_done_title", "已制作"},
}};
const std::array<Labels, 4> kSource{{
    {"1", "kds_all", "全部"},
    {"2", "kds_dine_in", "堂食"},
    {"3", "kds_takeout", "外卖"},
    {"4", "kds_package", "打包"},
}};
// The codes run 1, 2, 4, 3, 5 because the rows follow the enum, not the codes. Sorting the rows by
// code would swap the texts of hurryDish and add.
const std::array<Labels, 5> kStatus{{
    {"1", "kds_all", "全部"},
    {"2", "kds_timeout_title", "超时"},
    {"4", "kds_hurry_dish_title", "催菜"},
    {"3", "kds_set_add_title", "加菜"},
    {"5", "kds_pending_call_title", "等叫"},
}};
const std::array<Labels, 2> kTemplate{{{"1", nullptr, "中卡片"}, {"2", nullptr, "大卡片"}}};
const std::array<Labels, 3> kBatch{{
    {"1", nullptr, "不使用分批划菜"},
    {"2", nullptr, "偶尔使用分批划菜"},
    {"3", nullptr, "频繁使用分批划菜"},
}};
const std::array<Labels, 2> kTapArea{{{"1", nullptr, "卡片中间部分"}, {"2", nullptr, "卡片底部"}}};
const std::array<Labels, 3> kFinished{{
    {"1", nullptr, "配菜完成"},
    {"2", nullptr, "制作完成"},
    {"3", nullptr, "已完成"},
}};
const std::array<Labels, 6> kTrans{{
    {"1", nullptr, "配菜完成"},
    {"2", nullptr, "制作完成"},
    {"3", nullptr, "传菜完成"},
    {"4", nullptr, "恢复到待配菜"},
    {"5", nullptr, "恢复到待制作"},
    {"6", nullptr, "恢复到待传菜"},
}};

// Casts 0 to count - 1 to the enumeration, so it is correct only for enumerators numbered from 0
// without gaps.
template <typename E> QList<E> allMembers(int count) {
    QList<E> list;
    for (int i = 0; i < count; ++i)
        list.append(E(i));
    return list;
}

} // namespace

// Generates value, desc and the values specialization from one table. The member list takes its
// length from the table, so a member without a row would be missing from values and from lookups
// by code. The list is built on first call and then returned by reference.
#define KDS_ENUM_LABELS(E, TABLE)                                                                            \
    QString KitchenEnums::value(E e) {                                                                       \
        return str(labelsOf(TABLE, e).value);                                                                \
    }                                                                                                        \
    QString KitchenEnums::desc(E e) {                                                                        \
        return str(labelsOf(TABLE, e).desc);                                                                 \
    }                                                                                                        \
    template <> const QList<E> &values<E>() {                                                                \
        static const QList<E> all = allMembers<E>(int(TABLE.size()));                                        \
        return all;                                                                                          \
    }
// Kept apart so that only enumerations whose tables hold title keys get a title accessor.
#define KDS_ENUM_TITLE(E, TABLE)                                                                             \
    QString KitchenEnums::title(E e) {                                                                       \
        return str(labelsOf(TABLE, e).title);                                                                \
    }

KDS_ENUM_LABELS(KdsWorkModeType, kWorkMode)
KDS_ENUM_TITLE(KdsWorkModeType, kWorkMode)
KDS_ENUM_LABELS(KdsWorkModeSideIngredientsType, kSideSub)
KDS_ENUM_TITLE(KdsWorkModeSideIngredientsType, kSideSub)
KDS_ENUM_LABELS(KdsWorkModeCookingType, kCookingSub)
KDS_ENUM_TITLE(KdsWorkModeCookingType, kCookingSub)
KDS_ENUM_LABELS(KdsGoodsSourceType, kSource)
KDS_ENUM_TITLE(KdsGoodsSourceType, kSource)
KDS_ENUM_LABELS(KdsGoodsStatusType, kStatus)
KDS_ENUM_TITLE(KdsGoodsStatusType, kStatus)
KDS_ENUM_LABELS(KdsCardDisplayTemplateType, kTemplate)
KDS_ENUM_LABELS(KdsBatchDishTransType, kBatch)
KDS_ENUM_LABELS(KdsCardTapAreaType, kTapArea)
KDS_ENUM_LABELS(KdsWorkModeFinishedType, kFinished)
KDS_ENUM_LABELS(KdsDishStatusTransType, kTrans)

int KitchenEnums::hours(KdsOrderDisplayRangeType e) {
    // The first member, two, has number 0, hence the offset: five is number 3 and gives 5.
    return int(e) + 2;
}
// The same key for every range; the hours appear only in desc.
QString KitchenEnums::title(KdsOrderDisplayRangeType) {
    return QStringLiteral("kds_order_display_range_title");
}
QString KitchenEnums::desc(KdsOrderDisplayRangeType e) {
    return QString::number(hours(e)) + QStringLiteral("小时");
}
template <> const QList<KdsOrderDisplayRangeType> &values<KdsOrderDisplayRangeType>() {
    // With no table to measure, the member count is written out and must change together with the
    // enum.
    static const QList<KdsOrderDisplayRangeType> all = allMembers<KdsOrderDisplayRangeType>(7);
    return all;
}

// The fallback also covers an empty code, since no row has one.
KdsWorkModeType kdsWorkModeTypeFromValue(const QString &code) {
    return enumFromValue<KdsWorkModeType>(code).value_or(KdsWorkModeType::sideIngredients);
}

std::optional<KdsOrderDisplayRangeType> kdsOrderDisplayRangeTypeFromHours(int h) {
    // Must run before the cast, which would accept any number and yield a value that is no member.
    if (h < 2 || h > 8) return std::nullopt;
    // Inverse of hours(): 8 becomes number 6, the member eight.
    return KdsOrderDisplayRangeType(h - 2);
}
