/*
 * Filters the current view's cards by the search text into a card model of its own. The provider
 * signals, the text and the opening all lead to rebuild, which works only while the view is open.
 * The model is wired for highlights and the merge detail dialog like the home grid's.
 */
#include "ui/adapters/home_search.h"

#include "kitchen/card_search_filter.h"
#include "state/provider_container.h"
#include "ui/adapters/dialog_cards.h"
#include "ui/adapters/home_state.h"
#include "ui/adapters/qml_instances.h"

HomeSearch::HomeSearch(ProviderContainer *container, QObject *parent)
    : QObject(parent), m_c(container), m_cards(new HomeCardModel(this)) {
    // These are rebuild's three inputs besides the text. Changes that come while the view is
    // closed are skipped, and open catches up on them.
    connect(container->homeCardData(), &HomeCardDataProviders::cardDataProviderChanged, this,
            &HomeSearch::rebuild);
    connect(container, &ProviderContainer::isEveryWorkModeFinishStatusProviderChanged, this,
            &HomeSearch::rebuild);
    connect(container, &ProviderContainer::kdsCardDisplayTemplateProviderChanged, this, &HomeSearch::rebuild);
}

HomeSearch *HomeSearch::create(QQmlEngine *, QJSEngine *) {
    static HomeSearch *search = [] {
        auto *s = new HomeSearch(&QmlInstances::container()); // lives for the whole run
        HomeState::watchHighlights(s->m_cards);
        DialogCards::followGrid(s->m_cards, &QmlInstances::cardDialogs()); // wired by now
        return s;
    }();
    return QmlInstances::keep(*search);
}

void HomeSearch::setText(const QString &text) {
    if (m_text == text) return;
    m_text = text;
    emit textChanged();
    rebuild();
}

void HomeSearch::open() {
    if (m_opened) return;
    m_opened = true;
    m_text.clear();
    emit textChanged();
    emit openedChanged();
    // Must come after m_opened is set, or rebuild would return at once. It replaces the results
    // left from the last search.
    rebuild();
}

void HomeSearch::close() {
    if (!m_opened) return;
    // Set before the text is cleared, so a setText that QML sends in answer cannot rebuild the
    // results.
    m_opened = false;
    emit openedChanged();
    // The results stay as they were (the view is gone): clearing them would close an open merge detail.
    m_text.clear();
    emit textChanged();
}

void HomeSearch::rebuild() {
    if (!m_opened) return;
    const SharedCardList cards = m_c->homeCardData()->cardDataProvider();
    // A missing card list is treated as an empty one, so the model is still updated.
    m_cards->setCards(CardSearchFilter::filter(cards ? *cards : KdsCardList(), m_text),
                      m_c->isEveryWorkModeFinishStatusProvider(), m_c->kdsCardDisplayTemplateProvider());
}
