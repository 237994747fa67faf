/*
 * Turns key presses on the home screen into actions. press looks the key up in the map and offers
 * it to the scanner gate; what the gate lets through comes back to act, which tries the selected
 * card first and the screen second. The undo panel has its own entry, which goes round the gate.
 * The map is held both here and in the card keys, so the two are always set together.
 */
#include "ui/adapters/home_keys.h"

#include "app/card_dialog_bridge.h"
#include "device/global_scan_manager.h"
#include "device/sp_util.h"
#include "ui/adapters/home_actions.h"
#include "ui/adapters/home_state.h"
#include "ui/adapters/qml_instances.h"

HomeKeys::HomeKeys(HomeCardModel *cards, QObject *parent)
    : QObject(parent), m_cards(cards), m_gate([this](int key, Qt::KeyboardModifiers modifiers) {
          // The gate hands back only the key and its modifiers, so the action is looked up again
          // here, in the map as it is at that moment.
          if (const auto action = m_map.actionFor(key, int(modifiers))) act(*action);
      }) {}

HomeKeys *HomeKeys::create(QQmlEngine *, QJSEngine *) {
    static HomeKeys *keys =
        new HomeKeys(HomeState::create(nullptr, nullptr)->cards()); // lives for the whole run
    return QmlInstances::keep(*keys);
}

void HomeKeys::reset() {
    m_map = KeyMap::fromPreferences(SpUtil::instance());
    m_cards.reset(m_map);
}

bool HomeKeys::press(int key, int modifiers, bool autoRepeat) {
    const std::optional<KeyMap::Action> action = m_map.actionFor(key, modifiers);
    if (!action) return false;
    // The scanner starts with the program; a test sets its own.
    if (!m_scannerSet) {
        // Asked on each mapped press, because there may be no listener yet; when there is none,
        // the gate keeps what it had.
        if (QrScannerListener *listener = GlobalScanManager::instance().listener())
            m_gate.setListener(listener);
    }
    // A held arrow walks on; a held action key must not bump card after card.
    if (autoRepeat && !CardKeys::isMove(*action)) return true;
    m_gate.offer(key, Qt::KeyboardModifiers(modifiers));
    // True means that the key is taken, not that its action has run: the gate decides that.
    return true;
}

bool HomeKeys::pressOnUndoPanel(int key, int modifiers, bool autoRepeat) {
    if (key == Qt::Key_Escape) {
        emit cardsRequested();
        return true;
    }
    const std::optional<KeyMap::Action> action = m_map.actionFor(key, modifiers);
    // Unlike in press, a repeated key is not taken here. Escape is handled above, so a held Escape
    // still is.
    if (autoRepeat || !action) return false;
    if (*action == KeyMap::Action::undo) return m_cards.act(*action);
    if (*action == KeyMap::Action::undoPanel) {
        emit cardsRequested();
        return true;
    }
    return false;
}

void HomeKeys::act(KeyMap::Action action) {
    // The card keys come first; only an action they do not take goes on to the screen.
    if (m_cards.act(action)) return;
    using A = KeyMap::Action;
    switch (action) {
    case A::refresh:
        // create returns the one shared instance, so this is the object QML works with too.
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
    case A::undoPanel:
        // The panel gets the keys only while the count-down notice is there; otherwise the key
        // does nothing.
        if (QmlInstances::cardDialogs().countDownNotice()) emit undoPanelRequested();
        return;
    default:
        return;
    }
}

void HomeKeys::workModeTab(int n) {
    HomeState *state = HomeState::create(nullptr, nullptr);
    // The tabs on screen, in their order.
    QList<KdsWorkModeType> tabs;
    if (state->sideIngredientsShown()) tabs << KdsWorkModeType::sideIngredients;
    if (state->cookingShown()) tabs << KdsWorkModeType::cooking;
    if (state->foodDeliveryShown()) tabs << KdsWorkModeType::foodDelivery;
    tabs << KdsWorkModeType::done;
    // The number counts the tabs on screen, so a hidden one moves the later ones up. With cooking
    // hidden and the others shown, 2 is food delivery, 3 is done and 4 does nothing. n must be at
    // least 1.
    if (n <= tabs.size()) state->setCurrentWorkMode(tabs.at(n - 1));
}

void HomeKeys::toggleSubView() {
    HomeState *state = HomeState::create(nullptr, nullptr);
    switch (state->currentWorkMode()) {
    case KdsWorkModeType::sideIngredients:
        // Switches between finished and unfinished, and only when this work mode has a finished
        // view; otherwise the key has no effect.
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
