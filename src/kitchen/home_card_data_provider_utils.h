#pragma once

#include "kitchen/kds_card.h"
#include "kitchen/kds_enums.h"

#include <QSet>
#include <array>
#include <optional>

// Named settings of mergeSameGoods beyond the three switches.
struct MergeSameGoodsOptions {
    bool isFinishStatus = false;
    std::optional<KdsWorkModeFinishedType> workModeFinishedType{};
    // spuIds of every "never merged" record, flattened (the record's source plays no part).
    QSet<QString> nonMergeSpuList{};
    bool showFoodDelivery = false;
    bool showCooking = false;
    bool showSideIngredients = false;
};

// Building cards from entries, the home screen's filters, and the card totals.
class HomeCardDataProviderUtils {
public:
    // Groups the entries into cards and puts them in display order.
    static KdsCardList mergeSameGoods(bool differentOrderSwitch, bool mergeComboItemsSwitch,
                                      bool sameOrderSwitch, const QList<ItemList> &entries,
                                      const MergeSameGoodsOptions &options = {});

    // Source filter, then (for unfinished lists) the status filter; writes the kdsData log line of the
    // last filter applied.
    static KdsCardList
    itemListShowDataFilter(KdsGoodsSourceType source, const KdsCardList &cards,
                           std::optional<KdsGoodsStatusType> kdsGoodsStatusType = std::nullopt);

    // The number of entries itemListShowDataFilter keeps, without building the lists; writes its log line.
    static int itemListShowDataEntryCount(KdsGoodsSourceType source, const KdsCardList &cards,
                                          KdsGoodsStatusType kdsGoodsStatusType);
    // What itemListShowDataEntryCount finds for one status: the entries and the cards it keeps.
    struct EntryCount {
        int entries = 0;
        int cards = 0;
    };
    // itemListShowDataEntryCount for every status at once (indexed by the status), in one pass over the
    // cards; writes no log line (logEntryCount writes the one of a status).
    static std::array<EntryCount, 5> itemListShowDataEntryCounts(KdsGoodsSourceType source,
                                                                 const KdsCardList &cards);
    static void logEntryCount(const EntryCount &count);
    // The two filters' tests of one entry.
    static bool keptBySource(const ItemList &entry, KdsGoodsSourceType source);
    static bool keptByStatus(const ItemList &entry, KdsGoodsStatusType status);

    // The merge detail dialog's key (no pending-call part).
    static QString getMergeKey(const ItemList &entry, bool differentOrderSwitch, bool mergeComboItemsSwitch);

    // Sum of the whole goodsNum of the card's distinct lines (a line without goodsNum counts 1).
    static int getTotalGoodsNum(const KdsCard &card);
    // Sum of the whole stage count of the card's distinct lines at the mode's stage (absent counts 1;
    // 0 for done).
    static int getStageTotalGoodsNum(const KdsCard &card, KdsWorkModeType mode);
};

// Orders item ids as arbitrary-length integers; ids that are not integers go last, by text.
bool itemIdLess(const std::optional<QString> &a, const std::optional<QString> &b);

// The parts of mergeSameGoods that lists kept between recomputations use to build the same cards.
namespace MergeRules {
// Whether the entry is a card of its own when merging within one order.
bool alone(const ItemList &entry, const QSet<QString> &nonMergeSpuList);
// The key of the card the entry joins when merging within one order.
QString cardKey(const ItemList &entry, bool differentOrderSwitch, bool mergeComboItemsSwitch, bool finished);
// The time a finished card is ordered by (latest first), or none when the list keeps its order.
std::optional<qint64> stageTime(const ItemList &entry, const MergeSameGoodsOptions &options);
} // namespace MergeRules
