/*
 * Turns the card store's lines into one row of making-time figures per stage for QML. Rows are
 * computed in refresh() alone and kept until the next call, so makingTimes is empty before the
 * first one and doesn't follow later changes of the store.
 */
#include "ui/adapters/kitchen_figures.h"

#include "kitchen/making_time_stats.h"
#include "state/home_card_data_providers.h"
#include "state/provider_container.h"
#include "ui/adapters/qml_instances.h"

namespace {

QString stageKey(KdsWorkModeType stage) {
    switch (stage) {
    case KdsWorkModeType::sideIngredients:
        return QStringLiteral("kds_side_ingredients_title");
    case KdsWorkModeType::cooking:
        return QStringLiteral("kds_cooking_title");
    // Every stage other than the two above takes the food delivery title.
    default:
        return QStringLiteral("kds_food_delivery_title");
    }
}

// Whole minutes, rounded: the drawer shows no seconds.
int minutes(qint64 ms) {
    // Adding half a minute before the integer division rounds to the nearest: 89'999 ms gives 1,
    // 90'000 ms gives 2.
    return int((ms + 30'000) / 60'000);
}

} // namespace

KitchenFigures::KitchenFigures(ProviderContainer *container, QObject *parent)
    : QObject(parent), m_container(container) {}

KitchenFigures *KitchenFigures::create(QQmlEngine *, QJSEngine *) {
    static KitchenFigures *figures = new KitchenFigures(&QmlInstances::container());
    return QmlInstances::keep(*figures);
}

void KitchenFigures::refresh() {
    const CardSourceState state = m_container->homeCardSourceDataProvider();
    // A null source state counts as no lines, so compute() still runs, on an empty list.
    const QList<ItemList> lines = state ? state->lines() : QList<ItemList>{};
    const int range = m_container->orderDisplayRangeProvider().value_or(2);
    QVariantList rows;
    for (const StageTimeFigures &f :
         MakingTimeStats::compute(lines, m_container->homeCardData()->now(), range))
        rows.append(QVariantMap{{QStringLiteral("stageKey"), stageKey(f.stage)},
                                {QStringLiteral("counted"), f.counted},
                                {QStringLiteral("medianMinutes"), minutes(f.medianMs)},
                                {QStringLiteral("p90Minutes"), minutes(f.percentile90Ms)}});
    // The rows are replaced before the signal, because bindings read makingTimes again as soon as
    // it fires.
    m_makingTimes = rows;
    emit makingTimesChanged();
}
