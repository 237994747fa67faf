/*
 * Keeps the lines of an open merge dialog in step with the grid. The constructor groups a first
 * copy of the lines; each follow() then either replaces lines and groups together and emits
 * changed(), or emits gone() once and ignores later calls. The total and title key are worked out
 * on every read from the current work mode.
 */
#include "app/card_merge_detail.h"

#include "kitchen/dish_status_trans_controller.h"
#include "kitchen/home_card_data_provider_utils.h"

CardMergeDetail::CardMergeDetail(Inputs inputs, KdsCardDisplayTemplateType cardTemplate, const KdsCard &lines,
                                 QObject *parent)
    : QObject(parent), m_inputs(std::move(inputs)), m_template(cardTemplate), m_lines(lines),
      m_groups(groupByLine(lines)) {}

int CardMergeDetail::total() const {
    return HomeCardDataProviderUtils::getStageTotalGoodsNum(m_lines, m_inputs.currentWorkMode());
}

QString CardMergeDetail::finishTitleKey() const {
    return DishStatusTransController::mergeFinishAllTitleKey(m_inputs.currentWorkMode());
}

void CardMergeDetail::follow(qsizetype count, const std::function<KdsCard(qsizetype)> &cardAt) {
    if (m_gone || m_groups.isEmpty() || m_groups.first().isEmpty()) return;
    const bool differentOrder = m_inputs.differentOrderSwitch();
    const bool combo = m_inputs.mergeComboItemsSwitch();
    // Both keys are built with the switches as they stand now, so a switch flipped since the
    // dialog opened affects both sides alike.
    const QString key =
        HomeCardDataProviderUtils::getMergeKey(m_groups.first().first(), differentOrder, combo);
    for (qsizetype i = 0; i < count; ++i) {
        const KdsCard card = cardAt(i);
        // The empty check must come first, because first() needs a non-empty card.
        if (card.isEmpty() ||
            HomeCardDataProviderUtils::getMergeKey(card.first(), differentOrder, combo) != key)
            continue;
        m_lines = card;
        m_groups = groupByLine(card);
        emit changed();
        return;
    }
    m_gone = true;
    emit gone();
}

KdsCardList CardMergeDetail::groupByLine(const KdsCard &lines) {
    KdsCardList groups;
    QHash<QString, qsizetype> at;
    for (const ItemList &line : lines) {
        // Lines without an itemId share the empty id and so form one group.
        const QString id = line.itemId().value_or(QString());
        const auto it = at.constFind(id);
        if (it == at.constEnd()) {
            // The size before the append is the new group's index: ids A, B, A give A→0, B→1 and
            // the groups [A, A], [B].
            at.insert(id, groups.size());
            groups.append(KdsCard{line});
        } else {
            groups[*it].append(line);
        }
    }
    return groups;
}
