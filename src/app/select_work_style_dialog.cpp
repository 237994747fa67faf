/*
 * Runs a multiple choice over three work modes and gives the result to one callback. open() stores
 * the callback and presets the flags, toggle() flips them, and confirm() or dismiss() ends through
 * close(). tiles(), titles() and the flags share one index order and must change together.
 */
#include "app/select_work_style_dialog.h"

#include "device/ui_seams.h"

#include <algorithm>

QList<KdsWorkModeType> SelectWorkStyleDialog::tiles() {
    return {KdsWorkModeType::sideIngredients, KdsWorkModeType::cooking, KdsWorkModeType::foodDelivery};
}

QStringList SelectWorkStyleDialog::titles() {
    return {QStringLiteral("kds_side_ingredients_title"), QStringLiteral("kds_cooking_title"),
            QStringLiteral("kds_food_delivery_title")};
}

void SelectWorkStyleDialog::open(Chosen chosen, const std::optional<QList<KdsWorkModeType>> &current) {
    // Reopening ends the earlier round first, so its callback still gets an answer, an empty one.
    if (m_shown) close(std::nullopt);
    m_chosen = std::move(chosen);
    const QList<KdsWorkModeType> all = tiles();
    for (int i = 0; i < all.size(); ++i)
        m_selected[i] = current && current->contains(all.at(i));
    m_cancelShown = current.has_value();
    m_shown = true;
    emit changed();
}

void SelectWorkStyleDialog::toggle(int index) {
    if (!m_shown || index < 0 || index >= m_selected.size()) return;
    m_selected[index] = !m_selected.at(index);
    emit changed();
}

void SelectWorkStyleDialog::confirm() {
    if (!m_shown) return;
    QList<KdsWorkModeType> modes;
    const QList<KdsWorkModeType> all = tiles();
    for (int i = 0; i < all.size(); ++i)
        if (m_selected.at(i)) modes << all.at(i);
    if (modes.isEmpty()) {
        ToastUtils::toast(QStringLiteral("kds_set_select_work_mode_tip_title"));
        return;
    }
    std::sort(modes.begin(), modes.end(),
              [](KdsWorkModeType a, KdsWorkModeType b) { return value(a).toInt() < value(b).toInt(); });
    close(modes);
}

void SelectWorkStyleDialog::dismiss() {
    if (m_shown) close(std::nullopt);
}

void SelectWorkStyleDialog::close(std::optional<QList<KdsWorkModeType>> result) {
    m_shown = false;
    emit changed();
    // The callback is moved out before it runs, so it may call open() again without its new
    // callback being lost.
    if (auto chosen = std::exchange(m_chosen, {})) chosen(result);
}
