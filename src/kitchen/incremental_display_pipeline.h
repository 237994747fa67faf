#pragma once

#include "kitchen/display_window_lines.h"
#include "kitchen/kept_card_list.h"

#include <memory>

// The display pipeline's card lists kept between recomputations: a store change redoes only the lines it
// touched (and the lines the clock moved across the display range), a change of the configuration redoes
// everything. Its lists, counts and timeout question equal those of the plain DisplayPipeline functions
// over the same store, configuration and time.
class IncrementalDisplayPipeline {
public:
    // Brings the kept lines up to the store's state, the range and timeout settings and `now`.
    void syncLines(const CardSourceState &state, const HomeCardSourceDataNotifier &store,
                   const DisplayConfig &window, qint64 now);
    bool hasLines() const { return m_lines.hasLines(); }
    // The time of the last syncLines.
    qint64 now() const { return m_lines.now(); }
    // A line waiting at a configured stage passed the first timeout within the last minute (only asked
    // while the store holds lines).
    bool timeoutJustPassed() const { return m_lines.hasLines() && m_lines.timeoutJustPassed(); }

    // Brings the six lists up to the kept lines and the merge settings.
    void syncLists(const DisplayConfig &config);

    std::optional<KdsCardList> unFinishData(KdsWorkModeType stage) const;
    std::optional<KdsCardList> finishData(KdsWorkModeFinishedType kind) const;
    // Entries of an unfinished list (0 for none).
    int unFinishEntryCount(KdsWorkModeType stage) const;
    // The status chips' counts of an unfinished list after the source filter, by status.
    std::array<HomeCardDataProviderUtils::EntryCount, 5> unFinishChipCounts(KdsWorkModeType stage,
                                                                            KdsGoodsSourceType source) const;

    // The kept lists by index: the three unfinished lists (side ingredients, cooking, food delivery), then
    // the finished ones (side ingredients, cooking, done); null for a list the configuration has not.
    KeptCardList *list(int index) const;
    // Makes the list at `index` record what each sync changes (and no other list).
    KeptCardList *follow(int index);
    // Counts the times the lists were made anew (a list followed before is gone then).
    quint64 generation() const { return m_generation; }

private:
    void rebuildLists(const DisplayConfig &config);
    static int unFinishIndex(KdsWorkModeType stage);

    DisplayWindowLines m_lines;
    std::optional<DisplayConfig> m_listConfig;
    // Side ingredients, cooking, food delivery unfinished; then the finished lists (none: the done view of
    // a KDS with no stage configured).
    std::unique_ptr<KeptCardList> m_unFinish[3];
    std::unique_ptr<KeptCardList> m_finishSideIngredients;
    std::unique_ptr<KeptCardList> m_finishCooking;
    std::unique_ptr<KeptCardList> m_completed;
    quint64 m_generation = 0;
};
