/*
 * Turns a work mode or a choice code into fixed texts, picture file names and route names. The
 * functions keep no state and can be called in any order; each answers from its arguments alone.
 * Where a switch has a default case, modes without a case of their own get the food delivery
 * answer, and an unknown code gets a fixed fallback, so a caller needs no check before asking.
 */
#include "ui/adapters/work_mode_texts.h"

namespace WorkModeTexts {

namespace {
// Compares with the exact text, so an empty code or "01" counts as the large card in both
// functions that ask.
bool middle(const QString &code) {
    return code == QLatin1String("1");
}
} // namespace

// False for done, although tab() fills the slip texts for that mode too: whether the slip applies
// is answered here, not by the row being empty.
bool hasPrintSlip(KdsWorkModeType mode) {
    return mode == KdsWorkModeType::cooking || mode == KdsWorkModeType::foodDelivery;
}

TabTexts tab(KdsWorkModeType mode) {
    TabTexts t;
    t.mergeSameDishes = {QStringLiteral("kds_set_merge_same_dish"),
                         QStringLiteral("kds_set_merge_same_dish_desc")};
    t.dishesNeverMerged = QStringLiteral("kds_set_merge_same_dish_no");
    t.interfaceSection = QStringLiteral("kds_set_interface_show_title");
    t.displayTemplate = {QStringLiteral("kds_set_goods_show_template_title"),
                         QStringLiteral("kds_set_goods_show_template_content_title")};
    t.save = QStringLiteral("kds_set_save_title");
    const QString batchDescription = QStringLiteral("kds_set_split_make_title_desc");
    // There is no default case: a mode added to the enum would keep its tab title, batch row and
    // slip texts empty until it gets a case here.
    switch (mode) {
    case KdsWorkModeType::sideIngredients:
        t.tabTitle = QStringLiteral("kds_set_goods_title");
        t.batchCheckOff = {QStringLiteral("kds_batch_sideIngredients_title"), batchDescription};
        break;
    case KdsWorkModeType::cooking:
        t.tabTitle = QStringLiteral("kds_set_make_setting_title");
        t.batchCheckOff = {QStringLiteral("kds_set_split_make_title"), batchDescription};
        t.printSlip = {QStringLiteral("kds_set_print_menu_title"),
                       QStringLiteral("kds_set_print_goods_concent_title")};
        t.printSlipLink = QStringLiteral("kds_set_print_menu_desc_title");
        break;
    case KdsWorkModeType::foodDelivery:
    case KdsWorkModeType::done:
        t.tabTitle = QStringLiteral("kds_set_delivery_title");
        t.batchCheckOff = {QStringLiteral("kds_batch_dish_title"), batchDescription};
        t.printSlip = {
            QStringLiteral("kds_set_print_menu_title"),
            QStringLiteral("KDS关联后厨档口的菜品，在传菜屏划菜之后，可打印传菜单帮助传菜员送餐到桌")};
        t.printSlipLink = QStringLiteral("kds_set_passing_tips_title");
        break;
    }
    return t;
}

QString batchCheckOffTitle(KdsWorkModeType mode) {
    switch (mode) {
    case KdsWorkModeType::sideIngredients:
        return QStringLiteral("分批配菜设置");
    case KdsWorkModeType::cooking:
        return QStringLiteral("分批制作设置");
    default:
        return QStringLiteral("分批传菜设置");
    }
}

QString batchCheckOffPicture(KdsWorkModeType mode, const QString &code) {
    // Narrows the code before it enters a file name, so that only nine names can result. For
    // cooking, "3" gives batchCheckOff_make03_icon.png, while "7" or an empty code gives
    // batchCheckOff_make01_icon.png.
    const QString n = code == QLatin1String("2") || code == QLatin1String("3") ? code : QStringLiteral("1");
    switch (mode) {
    case KdsWorkModeType::sideIngredients:
        return QStringLiteral("batchCheckOff0%1_icon.png").arg(n);
    case KdsWorkModeType::cooking:
        return QStringLiteral("batchCheckOff_make0%1_icon.png").arg(n);
    default:
        return QStringLiteral("batchCheckOff_pass0%1_icon.png").arg(n);
    }
}

QString showTemplateType(KdsWorkModeType mode) {
    switch (mode) {
    case KdsWorkModeType::sideIngredients:
        return QStringLiteral("sideGoods");
    case KdsWorkModeType::cooking:
        return QStringLiteral("make");
    default:
        return QStringLiteral("passGoods");
    }
}

// Undoes showTemplateType for its three names, but not for each mode: done goes out as "passGoods"
// and comes back as foodDelivery.
KdsWorkModeType modeOfShowTemplateType(const QString &type) {
    if (type == QLatin1String("sideGoods")) return KdsWorkModeType::sideIngredients;
    if (type == QLatin1String("make")) return KdsWorkModeType::cooking;
    return KdsWorkModeType::foodDelivery;
}

QString templateValue(const QString &code) {
    return middle(code) ? QStringLiteral("kds_set_goods_show_template_middle_title")
                        : QStringLiteral("kds_set_goods_show_template_big_title");
}

QVariantMap templatePage(const QString &code) {
    // Decided once, so the picture, name, description and size on the page describe the same card;
    // templateValue uses the same test, so the row and its page agree.
    const bool m = middle(code);
    return {
        {QStringLiteral("previewPicture"), m ? QStringLiteral("setup_goods_show_middle_icon.png")
                                             : QStringLiteral("setup_goods_show_big_icon.png")},
        {QStringLiteral("previewName"),
         m ? QStringLiteral("kds_set_middle_card") : QStringLiteral("kds_set_big_card")},
        {QStringLiteral("previewDescription"),
         m ? QStringLiteral("kds_set_middle_desc_title") : QStringLiteral("kds_set_big_card_desc_title")},
        {QStringLiteral("cardSize"),
         m ? QStringLiteral("kds_set_middle_card_title") : QStringLiteral("kds_set_big_card_title")},
    };
}

} // namespace WorkModeTexts
