/*
 * Keeps up to six card lists current by feeding them only the lines that changed. syncLines brings
 * the kept lines up to the store and the clock, syncLists then hands the changed positions to each
 * list, and the data and count methods read the lists at the time of the last syncLines. The
 * unfinished lists exist only after the first syncLists, so that call has to come before any read
 * once there are lines.
 */
#include "kitchen/incremental_display_pipeline.h"

using namespace DisplayLineRules;

namespace {

std::unique_ptr<KeptCardList> finishList(KdsWorkModeFinishedType kind, const DisplayConfig &config) {
    const std::optional<ListRecipe> recipe = finishRecipe(kind, config);
    return recipe ? std::make_unique<KeptCardList>(*recipe, config) : nullptr;
}

} // namespace

void IncrementalDisplayPipeline::syncLines(const CardSourceState &state,
                                           const HomeCardSourceDataNotifier &store,
                                           const DisplayConfig &window, qint64 now) {
    m_lines.sync(state, store, window, now);
}

int IncrementalDisplayPipeline::unFinishIndex(KdsWorkModeType stage) {
    switch (stage) {
    case KdsWorkModeType::cooking:
        return 1;
    case KdsWorkModeType::foodDelivery:
        return 2;
    // Side ingredients shares index 0 with any stage not named above.
    default:
        return 0;
    }
}

void IncrementalDisplayPipeline::rebuildLists(const DisplayConfig &config) {
    m_listConfig = config;
    for (KdsWorkModeType stage :
         {KdsWorkModeType::sideIngredients, KdsWorkModeType::cooking, KdsWorkModeType::foodDelivery})
        m_unFinish[unFinishIndex(stage)] =
            std::make_unique<KeptCardList>(unFinishRecipe(stage, config), config);
    // A finished list whose recipe is absent becomes null, so syncLists and finishData test the
    // pointer before using it.
    m_finishSideIngredients = finishList(KdsWorkModeFinishedType::sideIngredientsFinish, config);
    m_finishCooking = finishList(KdsWorkModeFinishedType::cookingFinish, config);
    m_completed = finishList(KdsWorkModeFinishedType::doneFinish, config);
    // Replacing the lists destroys the old ones, so pointers got from list or follow are no longer
    // valid; a changed generation tells their holders to ask again.
    ++m_generation;
}

KeptCardList *IncrementalDisplayPipeline::list(int index) const {
    switch (index) {
    case 0:
    case 1:
    case 2:
        return m_unFinish[index].get();
    case 3:
        return m_finishSideIngredients.get();
    case 4:
        return m_finishCooking.get();
    default:
        return m_completed.get();
    }
}

KeptCardList *IncrementalDisplayPipeline::follow(int index) {
    for (int i = 0; i < 6; ++i)
        if (KeptCardList *l = list(i)) l->setRecording(i == index);
    return list(index);
}

void IncrementalDisplayPipeline::syncLists(const DisplayConfig &config) {
    DisplayWindowLines::Changes changes = m_lines.takeChanges();
    // m_listConfig is empty on the first call, so the lists are built then. New lists have been
    // given no lines yet, so the changed positions are replaced by every position: with 3 lines,
    // 0, 1 and 2.
    if (!m_listConfig || !(*m_listConfig == config) || changes.all) {
        rebuildLists(config);
        changes.positions.clear();
        for (qsizetype pos = 0; pos < m_lines.size(); ++pos)
            changes.positions.append(pos);
    }
    for (KeptCardList *list : {m_unFinish[0].get(), m_unFinish[1].get(), m_unFinish[2].get(),
                               m_finishSideIngredients.get(), m_finishCooking.get(), m_completed.get()}) {
        if (!list) continue;
        for (qsizetype pos : std::as_const(changes.positions))
            list->setLine(pos, m_lines.line(pos));
    }
}

std::optional<KdsCardList> IncrementalDisplayPipeline::unFinishData(KdsWorkModeType stage) const {
    if (!m_lines.hasLines()) return std::nullopt;
    return m_unFinish[unFinishIndex(stage)]->cards(m_lines.now());
}

std::optional<KdsCardList> IncrementalDisplayPipeline::finishData(KdsWorkModeFinishedType kind) const {
    // Any kind other than the first two reads the completed list.
    const KeptCardList *list = kind == KdsWorkModeFinishedType::sideIngredientsFinish
                                   ? m_finishSideIngredients.get()
                               : kind == KdsWorkModeFinishedType::cookingFinish ? m_finishCooking.get()
                                                                                : m_completed.get();
    if (!m_lines.hasLines() || !list) return std::nullopt;
    return list->cards(m_lines.now());
}

int IncrementalDisplayPipeline::unFinishEntryCount(KdsWorkModeType stage) const {
    return m_lines.hasLines() ? m_unFinish[unFinishIndex(stage)]->entryCount() : 0;
}

std::array<HomeCardDataProviderUtils::EntryCount, 5>
IncrementalDisplayPipeline::unFinishChipCounts(KdsWorkModeType stage, KdsGoodsSourceType source) const {
    // Gives five zero counts, as the members of EntryCount start at 0.
    if (!m_lines.hasLines()) return {};
    return m_unFinish[unFinishIndex(stage)]->chipCounts(m_lines.now(), source);
}
