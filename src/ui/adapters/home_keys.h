#pragma once

#include "app/key_map.h"
#include "device/scan_key_gate.h"
#include "ui/adapters/card_keys.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The home screen without touch: the key map's actions on the selected card (the grid's card keys) and
// on the screen, for a keyboard or a bump bar. Keys pass the scanner gate first, so a barcode scanner's
// burst does nothing.
class HomeKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(CardKeys *cardKeys READ cardKeys CONSTANT)
public:
    // Keys over the given card list (the home grid's for the screen).
    explicit HomeKeys(HomeCardModel *cards, QObject *parent = nullptr);
    static HomeKeys *create(QQmlEngine *, QJSEngine *);

    CardKeys *cardKeys() { return &m_cards; }
    int selectedRow() const { return m_cards.selectedRow(); }
    bool ringShown() const { return m_cards.ringShown(); }
    int pageRows() const { return m_cards.pageRows(); }

    // A key press on the home screen; true when the key is one of the map's (the control takes it).
    Q_INVOKABLE bool press(int key, int modifiers, bool autoRepeat);
    // A key press while the undo panel has the keys (its own buttons take Tab, Enter and Space): undo
    // works as on the screen, the panel key and Escape give the keys back to the cards. True when taken.
    Q_INVOKABLE bool pressOnUndoPanel(int key, int modifiers, bool autoRepeat);
    // The screen was built again: the key map is read anew and nothing is selected.
    Q_INVOKABLE void reset();

    // Tests: another key map, and the scanner listener to ask.
    void setKeyMap(const KeyMap &map) {
        m_map = map;
        m_cards.reset(map);
    }
    void setScanner(QrScannerListener *listener) {
        m_scannerSet = true;
        m_gate.setListener(listener);
    }

signals:
    // The search view opens.
    void searchRequested();
    // The keys go to the undo panel's buttons (while it is up), or back to the cards.
    void undoPanelRequested();
    void cardsRequested();

private:
    void act(KeyMap::Action action);
    void workModeTab(int n);
    void toggleSubView();

    KeyMap m_map;
    CardKeys m_cards;
    ScanKeyGate m_gate;
    bool m_scannerSet = false;
};
