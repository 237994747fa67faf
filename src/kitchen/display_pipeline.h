#pragma once

#include "kitchen/display_config.h"
#include "kitchen/home_card_data_provider_utils.h"
#include "kitchen/kds_card_item_list.h"

#include <functional>

// The display pipeline as pure functions over explicit inputs: the store's state, configuration values,
// the screen's choices and "now" (ms). Nothing here changes the store; log lines are written as the
// screens' derived values write them.
namespace DisplayPipeline {

// Lines inside the display range, each annotated with timeDistance and timeoutLevel; none when the store
// is nothing or has no lines.
std::optional<KdsCardItemList> filterByTimeAndTimeout(const std::optional<KdsCardItemList> &store,
                                                      const DisplayConfig &config, qint64 now);

// Units waiting at the stage of an unfinished mode (sideIngredients, cooking, foodDelivery), as cards;
// none when no line waits there.
std::optional<KdsCardList> unFinishData(const std::optional<KdsCardItemList> &annotated,
                                        KdsWorkModeType stage, const DisplayConfig &config);

// Units that have passed a stage (sideIngredientsFinish, cookingFinish) or the done view (doneFinish).
std::optional<KdsCardList> finishData(const std::optional<KdsCardItemList> &annotated,
                                      KdsWorkModeFinishedType kind, const DisplayConfig &config);

// Unfinished cards after the source and status filters (empty when the input is none or empty).
KdsCardList unFinishShowData(const std::optional<KdsCardList> &cards, KdsWorkModeType stage,
                             KdsGoodsSourceType source, KdsGoodsStatusType status);
// Finished cards after the source filter (none when the input is none or empty).
std::optional<KdsCardList> finishShowData(const std::optional<KdsCardList> &cards, KdsGoodsSourceType source);

// Number of entries of all cards (0 for none).
int entryCount(const std::optional<KdsCardList> &cards);
// A status chip's count: entries left after the source filter and the chip's status (0 for none).
int statusChipCount(const std::optional<KdsCardList> &unfinished, KdsGoodsSourceType source,
                    KdsGoodsStatusType status);

// The six show values, by view.
struct ShowData {
    KdsCardList unFinishSideIngredients;
    KdsCardList unFinishCooking;
    KdsCardList unFinishDelivering;
    std::optional<KdsCardList> finishSideIngredients;
    std::optional<KdsCardList> finishCooking;
    std::optional<KdsCardList> completed;
};
// The current view's cards, without empty cards.
KdsCardList cardData(const HomeViewChoice &choice, const ShowData &show);

// Tab badges: the unfinished count while the mode's sub-view is unFinish, none otherwise.
std::optional<int> sideIngredientsRedDotCount(int unFinishCount, KdsWorkModeSideIngredientsType sub);
std::optional<int> cookingRedDotCount(int unFinishCount, KdsWorkModeCookingType sub);

} // namespace DisplayPipeline

// Announces lines that passed the first timeout within the last minute, at most once per 1.5 s. Lives for
// the whole run (the time of the last announcement is kept).
class TimeoutAnnouncer {
public:
    TimeoutAnnouncer();
    // Called with every new stage-1 value.
    void check(const std::optional<KdsCardItemList> &annotated, const DisplayConfig &config, qint64 now);
    // Announces when `due` (a line waiting at a configured stage passed the first timeout within the last
    // minute), timeout reminders are on and 1.5 s have passed since the last announcement.
    void announceIf(bool due, const DisplayConfig &config, qint64 now);
    void setPlayer(std::function<void()> play) { m_play = std::move(play); }

private:
    qint64 m_lastAnnouncement = 0;
    std::function<void()> m_play;
};
