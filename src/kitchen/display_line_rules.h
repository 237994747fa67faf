#pragma once

#include "kitchen/display_config.h"
#include "kitchen/home_card_data_provider_utils.h"
#include "kitchen/item_list.h"

#include <QList>

// What one dish line gives the display pipeline's lists, shared by the plain recomputation and the lists
// kept between recomputations, so both follow one set of rules.
namespace DisplayLineRules {

// The stage counts a finished list takes entries from, in order.
enum class Count { cooking, delivering, completed, refund };
enum class StageTime { prepared, cooked, delivered };

// How one card list is made from the annotated lines.
struct ListRecipe {
    bool finished = false;
    KdsWorkModeType stage = KdsWorkModeType::sideIngredients; // unfinished lists
    QList<Count> counts{};                                    // finished lists, refund last
    StageTime time = StageTime::prepared;
    ModeMergeSettings merge{};
    MergeSameGoodsOptions options{};
    bool operator==(const ListRecipe &) const = default;
};

ListRecipe unFinishRecipe(KdsWorkModeType stage, const DisplayConfig &config);
// None for the done view of a KDS with no stage configured but done.
std::optional<ListRecipe> finishRecipe(KdsWorkModeFinishedType kind, const DisplayConfig &config);

// The timeout annotation for a waiting time (ms).
ItemList::Changes annotate(qint64 distance, const DisplayConfig &config);
// Where the waiting time starts: the call time of a called line, else its creation time.
qint64 waitStart(const ItemList &line);
// Whether the line is inside the display range at `now`.
bool inWindow(const ItemList &line, const DisplayConfig &config, qint64 now);
// The line annotated with its waiting time at `now`.
ItemList annotated(const ItemList &line, const DisplayConfig &config, qint64 now);
// The same with the line's waitStart already known, so the line's fields are not read again.
ItemList annotatedFrom(const ItemList &line, qint64 start, const DisplayConfig &config, qint64 now);
// Whether a line waiting since `start` carries a timeout level at `now`.
bool timedOut(qint64 start, const DisplayConfig &config, qint64 now);
// Whether the line waits at a configured stage (the timeout announcement looks at these).
bool waitsAtConfiguredStage(const ItemList &line, const DisplayConfig &config);

// A run of equal entries: `units` copies of `entry`, made by the `pass`-th count of the recipe.
struct EntryRun {
    int pass = 0;
    ItemList entry;
    int units = 0;
};
// What a line gives a list: whether it qualifies (a non-zero count of the list; a list with no
// qualifying line is none) and its entry runs in pass order. Unfinished entries are the line itself,
// annotated with the waiting time only when read.
struct LineRuns {
    bool qualifies = false;
    QList<EntryRun> runs;
};
LineRuns runsOf(const ItemList &line, const ListRecipe &recipe, const DisplayConfig &config);

} // namespace DisplayLineRules
