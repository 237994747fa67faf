/*
 * Holds the source table and filters it by code; the row order below is the order in which callers
 * get items back.
 */
#include "config/order_source_config.h"

const SourceItemList &OrderSourceConfig::sourceList() {
    static const SourceItemList list{
        {QStringLiteral("全部"), QStringLiteral("0")},
        {QStringLiteral("收银机点餐"), QStringLiteral("1")},
        {QStringLiteral("携客通点餐"), QStringLiteral("2")},
        {QStringLiteral("堂食扫码点餐"), QStringLiteral("3")},
        {QStringLiteral("自营外卖"), QStringLiteral("4")},
        {QStringLiteral("到店自取"), QStringLiteral("5")},
        {QStringLiteral("美团外卖"), QStringLiteral("6")},
        {QStringLiteral("饿了么外卖"), QStringLiteral("7")},
        {QStringLiteral("抖音外卖"), QStringLiteral("8")},
        {QStringLiteral("京东外卖"), QStringLiteral("9")},
        {QStringLiteral("云店自助点单"), QStringLiteral("a")},
    };
    return list;
}

SourceItemList OrderSourceConfig::getSourceItemListByValues(const QStringList &values) {
    SourceItemList out;
    // Walking the table instead of `values` fixes the order and drops duplicates and unknown
    // codes: {"a", "1", "1", "x"} gives the items "1" and "a".
    for (const SourceItem &item : sourceList())
        if (values.contains(item.value)) out << item;
    return out;
}
