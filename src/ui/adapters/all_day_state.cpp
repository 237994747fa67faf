/*
 * Keeps a tally of the dishes on the shown cards, copies the dishes that changed into the panel's
 * model and drops the dish filter when it no longer fits. A feed reset or a switch to or from the
 * finish view recounts everything, while a feed change counts only the difference; both paths
 * write the model through show(). The chosen dish is stored in the card model alone, and filterKey
 * reads it from there.
 */
#include "ui/adapters/all_day_state.h"

#include "state/home_card_data_providers.h"
#include "state/provider_container.h"
#include "ui/adapters/home_state.h"
#include "ui/adapters/qml_instances.h"
#include "ui/models/home_card_model.h"

AllDayState::AllDayState(ProviderContainer *container, HomeCardModel *cards, QObject *parent)
    : QObject(parent), m_container(container), m_cards(cards) {
    connect(cards->feed(), &CardViewFeed::reset, this, &AllDayState::recount);
    connect(cards->feed(), &CardViewFeed::changed, this, &AllDayState::follow);
    // A dish of one view means nothing in another: a new view shows every card.
    connect(container, &ProviderContainer::isEveryWorkModeFinishStatusProviderChanged, this, [this] {
        clearFilter();
        recount();
    });
    connect(container, &ProviderContainer::currentWorkModeProviderChanged, this, &AllDayState::clearFilter);
    // The connections report only later changes, so cards already in the feed are counted here.
    recount();
}

AllDayState *AllDayState::create(QQmlEngine *engine, QJSEngine *js) {
    static AllDayState *state =
        new AllDayState(&QmlInstances::container(), HomeState::create(engine, js)->cards());
    return QmlInstances::keep(*state);
}

QVariantList AllDayState::dishes() const {
    QVariantList out;
    for (int row = 0; row < m_model.count(); ++row) {
        const AllDayCount &c = m_model.dish(row);
        out.append(QVariantMap{{QStringLiteral("key"), c.key},
                               {QStringLiteral("dishName"), c.dishName},
                               {QStringLiteral("properties"), c.properties},
                               {QStringLiteral("unitsText"), AllDayModel::unitsText(c.units)}});
    }
    return out;
}

QString AllDayState::filterKey() const {
    return m_cards->dishFilter();
}

void AllDayState::toggle(const QString &key) {
    // With "A" chosen, a tap on "A" gives an empty key and so clears the filter; a tap on "B"
    // replaces it.
    m_cards->setDishFilter(key == m_cards->dishFilter() ? QString() : key);
    emit filterKeyChanged();
}

void AllDayState::clearFilter() {
    // show() also comes here when no dish is chosen, and this check then avoids a needless filter
    // change and signal.
    if (m_cards->dishFilter().isEmpty()) return;
    m_cards->setDishFilter({});
    emit filterKeyChanged();
}

bool AllDayState::unfinishedView() const {
    // recount() and follow() must share this test: a finished view leaves the tally empty, and
    // counting removals against it would take away cards that were never counted in.
    return !m_container->isEveryWorkModeFinishStatusProvider() &&
           m_container->currentWorkModeProvider() != KdsWorkModeType::done;
}

// Counts every shown card anew (a new view, filters or card list, and once a minute with the grid).
void AllDayState::recount() {
    // The old keys are gathered before the tally is cleared, so that a dish with no card left
    // still reaches show() and its row is updated.
    QSet<QString> touched;
    for (const QString &key : m_tally.keys())
        touched.insert(key);
    m_tally.clear();
    if (unfinishedView())
        for (const CardViewFeed::Card &c : m_cards->feed()->cards())
            m_tally.count(c.card, +1, touched);
    show(touched);
}

void AllDayState::follow(const std::vector<CardViewFeed::Card> &removed,
                         const std::vector<CardViewFeed::Card> &added) {
    if (!unfinishedView()) return;
    QSet<QString> touched;
    // Removals come first and the model is written once after both loops, so a card in both lists
    // leaves as it was, returns as it is now, and only the net count shows.
    for (const CardViewFeed::Card &c : removed)
        m_tally.count(c.card, -1, touched);
    for (const CardViewFeed::Card &c : added)
        m_tally.count(c.card, +1, touched);
    show(touched);
}

void AllDayState::show(const QSet<QString> &touched) {
    for (const QString &key : touched)
        m_model.setDish(key, m_tally.dish(key));
    // The chosen dish has no card left: an empty grid under a filter would only puzzle the cook.
    if (!m_model.contains(m_cards->dishFilter())) clearFilter();
}
