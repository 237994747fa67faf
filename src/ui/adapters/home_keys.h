#pragma once

#include "app/key_map.h"
#include "device/scan_key_gate.h"
#include "ui/adapters/card_selection.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The home screen without touch: the key map's actions on the selected card and the screen, for a
// keyboard or a bump bar. Keys pass the scanner gate first, so a barcode scanner's burst does nothing.
// The ring shows from the first key on; a card action while it is hidden only shows it, so that no card
// is bumped that the cook did not see selected.
class HomeKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectionChanged)
    Q_PROPERTY(bool ringShown READ ringShown NOTIFY selectionChanged)
    // How many card rows the grid shows at once (a page).
    Q_PROPERTY(int pageRows READ pageRows WRITE setPageRows NOTIFY pageRowsChanged)
public:
    // Keys over the given card list (the home grid's for the screen).
    explicit HomeKeys(HomeCardModel *cards, QObject *parent = nullptr);
    static HomeKeys *create(QQmlEngine *, QJSEngine *);

    int selectedRow() const { return m_ringShown ? m_selection.row() : -1; }
    bool ringShown() const { return m_ringShown && m_selection.row() >= 0; }
    int pageRows() const { return m_pageRows; }
    void setPageRows(int rows);

    // A key press on the home screen; true when the key is one of the map's (the control takes it).
    Q_INVOKABLE bool press(int key, int modifiers, bool autoRepeat);
    // The screen was built again: the key map is read anew and nothing is selected.
    Q_INVOKABLE void reset();

    // Tests: another key map, and the scanner listener to ask.
    void setKeyMap(const KeyMap &map) { m_map = map; }
    void setScanner(QrScannerListener *listener) {
        m_scannerSet = true;
        m_gate.setListener(listener);
    }

signals:
    void selectionChanged();
    void pageRowsChanged();
    // The grid pages by its own rules (1 down, -1 up); the search view opens.
    void pageRequested(int direction);
    void searchRequested();

private:
    void act(KeyMap::Action action);
    void cardAction(KeyMap::Action action);
    void workModeTab(int n);
    void toggleSubView();

    KeyMap m_map;
    CardSelection m_selection;
    ScanKeyGate m_gate;
    bool m_ringShown = false;
    bool m_scannerSet = false;
    int m_pageRows = 1;
};
