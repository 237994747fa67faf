#include "ui/adapters/home_keys.h"

#include "app/card_dialog_bridge.h"
#include "device/global_scan_manager.h"
#include "device/sp_util.h"
#include "kitchen/card_count_down_timer_model.h"
#include "ui/adapters/card_gestures.h"
#include "ui/adapters/home_actions.h"
#include "ui/adapters/home_state.h"
#include "ui/adapters/qml_instances.h"

HomeKeys::HomeKeys(HomeCardModel *cards, QObject *parent)
    : QObject(parent), m_gate([this](int key, Qt::KeyboardModifiers modifiers) {
          if (const auto action = m_map.actionFor(key, int(modifiers))) act(*action);
      }) {
    m_selection.setModel(cards);
    connect(&m_selection, &CardSelection::rowChanged, this, &HomeKeys::selectionChanged);
}

HomeKeys *HomeKeys::create(QQmlEngine *, QJSEngine *) {
    static HomeKeys *keys =
        new HomeKeys(HomeState::create(nullptr, nullptr)->cards()); // lives for the whole run
    return QmlInstances::keep(*keys);
}

void HomeKeys::setPageRows(int rows) {
    rows = std::max(1, rows);
    if (rows == m_pageRows) return;
    m_pageRows = rows;
    emit pageRowsChanged();
}

void HomeKeys::reset() {
    m_map = KeyMap::fromPreferences(SpUtil::instance());
    m_selection.clear();
    m_ringShown = false;
    emit selectionChanged();
}

bool HomeKeys::press(int key, int modifiers, bool autoRepeat) {
    const std::optional<KeyMap::Action> action = m_map.actionFor(key, modifiers);
    if (!action) return false;
    // The scanner starts with the program; a test sets its own.
    if (!m_scannerSet) {
        if (QrScannerListener *listener = GlobalScanManager::instance().listener())
            m_gate.setListener(listener);
    }
    // A held arrow walks on; a held action key must not bump card after card.
    const bool move = *action <= KeyMap::Action::pageDown;
    if (autoRepeat && !move) return true;
    m_gate.offer(key, Qt::KeyboardModifiers(modifiers));
    return true;
}

void HomeKeys::act(KeyMap::Action action) {
    using A = KeyMap::Action;
    using M = CardSelection::Move;
    const auto moveBy = [this](M move) {
        const bool wasShown = ringShown();
        if (!wasShown && m_selection.row() >= 0) {
            m_ringShown = true; // the first key shows where the selection is
        } else if (m_selection.move(move, m_pageRows)) {
            m_ringShown = true;
        }
        if (wasShown != ringShown()) emit selectionChanged();
    };
    switch (action) {
    case A::up:
        return moveBy(M::up);
    case A::down:
        return moveBy(M::down);
    case A::left:
        return moveBy(M::left);
    case A::right:
        return moveBy(M::right);
    case A::pageUp:
        emit pageRequested(-1);
        return moveBy(M::pageUp);
    case A::pageDown:
        emit pageRequested(1);
        return moveBy(M::pageDown);
    case A::finish:
    case A::partial:
    case A::details:
        return cardAction(action);
    case A::undo:
        // Only while this device's undo panel is up.
        if (CardCountDownTimerModel *notice = QmlInstances::cardDialogs().countDownNotice()) notice->undo();
        return;
    case A::refresh:
        return HomeActions::create(nullptr, nullptr)->refresh();
    case A::workMode1:
        return workModeTab(1);
    case A::workMode2:
        return workModeTab(2);
    case A::workMode3:
        return workModeTab(3);
    case A::workMode4:
        return workModeTab(4);
    case A::subView:
        return toggleSubView();
    case A::search:
        emit searchRequested();
        return;
    }
}

void HomeKeys::cardAction(KeyMap::Action action) {
    if (!ringShown()) {
        if (m_selection.ensureSelected()) {
            m_ringShown = true;
            emit selectionChanged();
        }
        return;
    }
    CardGestures *gestures = CardGestures::create(nullptr, nullptr);
    HomeCardModel *cards = HomeState::create(nullptr, nullptr)->cards();
    const int row = m_selection.row();
    if (action == KeyMap::Action::finish)
        gestures->tapMiddle(cards, row);
    else if (action == KeyMap::Action::partial)
        gestures->tapBottom(cards, row);
    else
        gestures->tapDetails(cards, row);
}

void HomeKeys::workModeTab(int n) {
    HomeState *state = HomeState::create(nullptr, nullptr);
    // The tabs on screen, in their order.
    QList<KdsWorkModeType> tabs;
    if (state->sideIngredientsShown()) tabs << KdsWorkModeType::sideIngredients;
    if (state->cookingShown()) tabs << KdsWorkModeType::cooking;
    if (state->foodDeliveryShown()) tabs << KdsWorkModeType::foodDelivery;
    tabs << KdsWorkModeType::done;
    if (n <= tabs.size()) state->setCurrentWorkMode(tabs.at(n - 1));
}

void HomeKeys::toggleSubView() {
    HomeState *state = HomeState::create(nullptr, nullptr);
    switch (state->currentWorkMode()) {
    case KdsWorkModeType::sideIngredients:
        if (state->sideIngredientsHasFinished())
            state->setSideIngredientsView(state->sideIngredientsView() ==
                                                  KdsWorkModeSideIngredientsType::finished
                                              ? KdsWorkModeSideIngredientsType::unFinish
                                              : KdsWorkModeSideIngredientsType::finished);
        return;
    case KdsWorkModeType::cooking:
        if (state->cookingHasFinished())
            state->setCookingView(state->cookingView() == KdsWorkModeCookingType::finished
                                      ? KdsWorkModeCookingType::unFinish
                                      : KdsWorkModeCookingType::finished);
        return;
    default:
        return;
    }
}
