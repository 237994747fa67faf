#include "ui/adapters/all_day_state.h"

#include "kitchen/all_day_counts.h"
#include "state/home_card_data_providers.h"
#include "state/provider_container.h"
#include "ui/adapters/home_state.h"
#include "ui/adapters/qml_instances.h"
#include "ui/models/home_card_model.h"

#include <algorithm>

namespace {

// Whole units as whole numbers; a weighed dish with up to two decimals ("1.5").
QString unitsText(double units) {
    QString text = QString::number(units, 'f', 2);
    while (text.contains(QLatin1Char('.')) &&
           (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    return text;
}

} // namespace

AllDayState::AllDayState(ProviderContainer *container, HomeCardModel *cards, QObject *parent)
    : QObject(parent), m_container(container), m_cards(cards) {
    connect(container->homeCardData(), &HomeCardDataProviders::cardDataProviderChanged, this,
            &AllDayState::recount);
    // A dish of one view means nothing in another: a new view shows every card.
    connect(container, &ProviderContainer::isEveryWorkModeFinishStatusProviderChanged, this, [this] {
        clearFilter();
        recount();
    });
    connect(container, &ProviderContainer::currentWorkModeProviderChanged, this, &AllDayState::clearFilter);
    recount();
}

AllDayState *AllDayState::create(QQmlEngine *engine, QJSEngine *js) {
    static AllDayState *state =
        new AllDayState(&QmlInstances::container(), HomeState::create(engine, js)->cards());
    return QmlInstances::keep(*state);
}

QString AllDayState::filterKey() const {
    return m_cards->dishFilter();
}

void AllDayState::toggle(const QString &key) {
    m_cards->setDishFilter(key == m_cards->dishFilter() ? QString() : key);
    emit filterKeyChanged();
}

void AllDayState::clearFilter() {
    if (m_cards->dishFilter().isEmpty()) return;
    m_cards->setDishFilter({});
    emit filterKeyChanged();
}

void AllDayState::recount() {
    const SharedCardList cards = m_container->homeCardData()->cardDataProvider();
    const bool unfinishedView = !m_container->isEveryWorkModeFinishStatusProvider() &&
                                m_container->currentWorkModeProvider() != KdsWorkModeType::done;
    QVariantList dishes;
    if (cards && unfinishedView) {
        for (const AllDayCount &c : AllDayCounts::compute(*cards))
            dishes.append(QVariantMap{{QStringLiteral("key"), c.key},
                                      {QStringLiteral("dishName"), c.dishName},
                                      {QStringLiteral("properties"), c.properties},
                                      {QStringLiteral("unitsText"), unitsText(c.units)}});
    }
    m_dishes = dishes;
    emit dishesChanged();
    // The chosen dish has no card left: an empty grid under a filter would only puzzle the cook.
    const bool chosenLeft = std::any_of(dishes.cbegin(), dishes.cend(), [this](const QVariant &d) {
        return d.toMap().value(QStringLiteral("key")).toString() == m_cards->dishFilter();
    });
    if (!chosenLeft) clearFilter();
}
