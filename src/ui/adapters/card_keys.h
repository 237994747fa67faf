#pragma once

#include "app/key_map.h"
#include "ui/adapters/card_selection.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The keys that work on a grid of cards, for a keyboard or a bump bar: the arrows and page keys move the
// selected card (its ring shows from the first key on), finish / partial / details act on it exactly as
// taps on its areas do, and undo takes back this device's last operation while its undo panel is up. A
// card key while the ring is hidden only shows the ring, so that no card is bumped that the cook did not
// see selected. The home grid and the merge detail dialog's grid each have one.
class CardKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("each card grid's keys are made in C++")
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectionChanged)
    Q_PROPERTY(bool ringShown READ ringShown NOTIFY selectionChanged)
    // How many card rows the grid shows at once (a page).
    Q_PROPERTY(int pageRows READ pageRows WRITE setPageRows NOTIFY pageRowsChanged)
public:
    explicit CardKeys(HomeCardModel *cards, QObject *parent = nullptr);

    HomeCardModel *cards() const { return m_cards; }
    int selectedRow() const { return ringShown() ? m_selection.row() : -1; }
    bool ringShown() const { return m_ringShown && m_selection.row() >= 0; }
    int pageRows() const { return m_pageRows; }
    void setPageRows(int rows);
    const KeyMap &keyMap() const { return m_map; }

    // Nothing selected, the ring hidden, and the given key map from now on.
    void reset(const KeyMap &map);
    // The same with the preferences' key map (a dialog that opens).
    Q_INVOKABLE void restart();
    // True when the action is one of the card keys (a move, a card action or undo); it is done then.
    bool act(KeyMap::Action action);
    // A key press inside a dialog, whose keys have passed the scanner gate already: the card keys of the
    // key map act; true when the key is one of them (the control takes it).
    Q_INVOKABLE bool press(int key, int modifiers, bool autoRepeat);

    // Whether the action only moves (a held key may walk on) or acts once.
    static bool isMove(KeyMap::Action action) { return action <= KeyMap::Action::pageDown; }

signals:
    void selectionChanged();
    void pageRowsChanged();
    // The grid pages by its own rules (1 down, -1 up).
    void pageRequested(int direction);

private:
    void moveBy(CardSelection::Move move);
    void cardAction(KeyMap::Action action);

    HomeCardModel *m_cards;
    KeyMap m_map;
    CardSelection m_selection;
    bool m_ringShown = false;
    int m_pageRows = 1;
};
