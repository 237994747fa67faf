#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

// The kitchen's shared vocabulary. Each enumeration lists its members in declaration order; that order is
// also the order of values<E>() (the screens build chips and tabs from it). Members carry a code text
// (value), a text key of the user interface (title) and a fixed Chinese description (desc) where the
// enumeration has them. The accessors are free functions overloaded per enumeration:
//   value(KdsWorkModeType::cooking) == "2", title(...), desc(...), values<KdsGoodsStatusType>().

// The enumerations live in one meta-object namespace so that QML sees them as typed enums; the names stay
// usable unqualified everywhere else.
namespace KitchenEnums {
Q_NAMESPACE

enum class KdsWorkModeType { sideIngredients, cooking, foodDelivery, done };
enum class KdsWorkModeSideIngredientsType { unFinish, finished };
enum class KdsWorkModeCookingType { unFinish, finished };
enum class KdsGoodsSourceType { all, dine, takeout, pack };
// Codes are not in member order: hurryDish is "4", add is "3".
enum class KdsGoodsStatusType { all, timeout, hurryDish, add, pendingCall };
// Carries hours (2..8), a title and a description; no code.
enum class KdsOrderDisplayRangeType { two, three, four, five, six, seven, eight };

// Enumerations with value and desc only.
enum class KdsCardDisplayTemplateType { middle, large };
enum class KdsBatchDishTransType { noUse, sometimeUse, alwaysUse };
enum class KdsCardTapAreaType { middle, bottom };
enum class KdsWorkModeFinishedType { sideIngredientsFinish, cookingFinish, doneFinish };
enum class KdsDishStatusTransType {
    sideIngredientsFinish,
    cookingFinish,
    deliveryFinish,
    recoverToSideIngredients,
    recoverToCooking,
    recoverToDelivery
};

Q_ENUM_NS(KdsWorkModeType)
Q_ENUM_NS(KdsWorkModeSideIngredientsType)
Q_ENUM_NS(KdsWorkModeCookingType)
Q_ENUM_NS(KdsGoodsSourceType)
Q_ENUM_NS(KdsGoodsStatusType)
Q_ENUM_NS(KdsOrderDisplayRangeType)
Q_ENUM_NS(KdsCardDisplayTemplateType)
Q_ENUM_NS(KdsBatchDishTransType)
Q_ENUM_NS(KdsCardTapAreaType)
Q_ENUM_NS(KdsWorkModeFinishedType)
Q_ENUM_NS(KdsDishStatusTransType)
} // namespace KitchenEnums

using KitchenEnums::KdsBatchDishTransType;
using KitchenEnums::KdsCardDisplayTemplateType;
using KitchenEnums::KdsCardTapAreaType;
using KitchenEnums::KdsDishStatusTransType;
using KitchenEnums::KdsGoodsSourceType;
using KitchenEnums::KdsGoodsStatusType;
using KitchenEnums::KdsOrderDisplayRangeType;
using KitchenEnums::KdsWorkModeCookingType;
using KitchenEnums::KdsWorkModeFinishedType;
using KitchenEnums::KdsWorkModeSideIngredientsType;
using KitchenEnums::KdsWorkModeType;

namespace KitchenEnums {
QString value(KdsWorkModeType e);
QString title(KdsWorkModeType e);
QString desc(KdsWorkModeType e);

QString value(KdsWorkModeSideIngredientsType e);
QString title(KdsWorkModeSideIngredientsType e);
QString desc(KdsWorkModeSideIngredientsType e);

QString value(KdsWorkModeCookingType e);
QString title(KdsWorkModeCookingType e);
QString desc(KdsWorkModeCookingType e);

QString value(KdsGoodsSourceType e);
QString title(KdsGoodsSourceType e);
QString desc(KdsGoodsSourceType e);

QString value(KdsGoodsStatusType e);
QString title(KdsGoodsStatusType e);
QString desc(KdsGoodsStatusType e);

int hours(KdsOrderDisplayRangeType e);
QString title(KdsOrderDisplayRangeType e);
QString desc(KdsOrderDisplayRangeType e);

QString value(KdsCardDisplayTemplateType e);
QString desc(KdsCardDisplayTemplateType e);
QString value(KdsBatchDishTransType e);
QString desc(KdsBatchDishTransType e);
QString value(KdsCardTapAreaType e);
QString desc(KdsCardTapAreaType e);
QString value(KdsWorkModeFinishedType e);
QString desc(KdsWorkModeFinishedType e);
QString value(KdsDishStatusTransType e);
QString desc(KdsDishStatusTransType e);
} // namespace KitchenEnums
using KitchenEnums::desc;
using KitchenEnums::hours;
using KitchenEnums::title;
using KitchenEnums::value;

// Every member in declaration order.
template <typename E> const QList<E> &values();
template <> const QList<KdsWorkModeType> &values<KdsWorkModeType>();
template <> const QList<KdsWorkModeSideIngredientsType> &values<KdsWorkModeSideIngredientsType>();
template <> const QList<KdsWorkModeCookingType> &values<KdsWorkModeCookingType>();
template <> const QList<KdsGoodsSourceType> &values<KdsGoodsSourceType>();
template <> const QList<KdsGoodsStatusType> &values<KdsGoodsStatusType>();
template <> const QList<KdsOrderDisplayRangeType> &values<KdsOrderDisplayRangeType>();
template <> const QList<KdsCardDisplayTemplateType> &values<KdsCardDisplayTemplateType>();
template <> const QList<KdsBatchDishTransType> &values<KdsBatchDishTransType>();
template <> const QList<KdsCardTapAreaType> &values<KdsCardTapAreaType>();
template <> const QList<KdsWorkModeFinishedType> &values<KdsWorkModeFinishedType>();
template <> const QList<KdsDishStatusTransType> &values<KdsDishStatusTransType>();

// The first member whose code equals `code`, or none (any enumeration that has a value()).
template <typename E> std::optional<E> enumFromValue(const QString &code) {
    for (E e : values<E>())
        if (value(e) == code) return e;
    return std::nullopt;
}

// A configuration code to a work mode; an unknown code gives sideIngredients.
KdsWorkModeType kdsWorkModeTypeFromValue(const QString &code);

// The display range with the given hours, or none outside 2..8.
std::optional<KdsOrderDisplayRangeType> kdsOrderDisplayRangeTypeFromHours(int hours);
