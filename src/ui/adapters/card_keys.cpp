/*
 * Turns key presses into selection moves, card taps or an undo. press() looks up the action and
 * act() carries it out, moving through CardSelection or tapping through CardGestures. The ring
 * counts as shown only while its flag is set and a card is selected, so an emptied grid hides it
 * without further work.
 */
#include "ui/adapters/card_keys.h"

#include "app/card_dialog_bridge.h"
#include "device/sp_util.h"
#include "kitchen/card_count_down_timer_model.h"
#include "ui/adapters/card_gestures.h"
#include "ui/adapters/qml_instances.h"

CardKeys::CardKeys(HomeCardModel *cards, QObject *parent) : QObject(parent), m_cards(cards) {
    m_selection.setModel(cards);
    connect(&m_selection, &CardSelection::rowChanged, this, &CardKeys::selectionChanged);
}

void CardKeys::setPageRows(int rows) {
    // A page has at least one row, so 0 or a negative count from a grid not yet laid out becomes
    // 1.
    rows = std::max(1, rows);
    if (rows == m_pageRows) return;
    m_pageRows = rows;
    emit pageRowsChanged();
}

void CardKeys::reset(const KeyMap &map) {
    m_map = map;
    m_selection.clear();
    m_ringShown = false;
    // Sent even if the selection was already empty, because the ring may have changed too.
    emit selectionChanged();
}

void CardKeys::restart() {
    reset(KeyMap::fromPreferences(SpUtil::instance()));
}

bool CardKeys::press(int key, int modifiers, bool autoRepeat) {
    const std::optional<KeyMap::Action> action = m_map.actionFor(key, modifiers);
    if (!action) return false;
    // A held arrow walks on; a held action key must not bump card after card.
    if (autoRepeat && !isMove(*action)) return true;
    return act(*action);
}

bool CardKeys::act(KeyMap::Action action) {
    using A = KeyMap::Action;
    using M = CardSelection::Move;
    // The result tells whether the action belongs to the card keys, not whether it had an effect:
    // undo with no notice up still returns true.
    switch (action) {
    case A::up:
        moveBy(M::up);
        return true;
    case A::down:
        moveBy(M::down);
        return true;
    case A::left:
        moveBy(M::left);
        return true;
    case A::right:
        moveBy(M::right);
        return true;
    case A::pageUp:
        // The grid is asked to page even when moveBy() only brings up the hidden ring.
        emit pageRequested(-1);
        moveBy(M::pageUp);
        return true;
    case A::pageDown:
        emit pageRequested(1);
        moveBy(M::pageDown);
        return true;
    case A::finish:
    case A::partial:
    case A::details:
        cardAction(action);
        return true;
    case A::undo:
        // Only while this device's undo panel is up.
        if (CardCountDownTimerModel *notice = QmlInstances::cardDialogs().countDownNotice()) notice->undo();
        return true;
    default:
        return false;
    }
}

void CardKeys::moveBy(CardSelection::Move move) {
    const bool wasShown = ringShown();
    if (!wasShown && m_selection.row() >= 0) {
        m_ringShown = true; // the first key shows where the selection is
    } else if (m_selection.move(move, m_pageRows)) {
        m_ringShown = true;
    }
    // A changed row has already been signalled through rowChanged; this covers the ring's own
    // change.
    if (wasShown != ringShown()) emit selectionChanged();
}

void CardKeys::cardAction(KeyMap::Action action) {
    // On a fresh grid the first finish key selects card 0 and shows the ring, and the second one
    // taps it. Without cards nothing happens.
    if (!ringShown()) {
        if (m_selection.ensureSelected()) {
            m_ringShown = true;
            emit selectionChanged();
        }
        return;
    }
    CardGestures *gestures = CardGestures::create(nullptr, nullptr);
    const int row = m_selection.row();
    if (action == KeyMap::Action::finish)
        gestures->tapMiddle(m_cards, row);
    else if (action == KeyMap::Action::partial)
        gestures->tapBottom(m_cards, row);
    else
        gestures->tapDetails(m_cards, row);
}
