#pragma once

#include "kitchen/pickup_board.h"

#include <QObject>
#include <QString>
#include <QTimer>

class ProviderContainer;
class SpUtil;

// The guests' board's local settings (the preferences file; a value that does not read keeps the default).
struct GuestBoardSettings {
    bool enabled = true;                // kds_guest_board: 0 hides the board, its key and its drawer row
    int stayMinutes = 5;                // kds_guest_board_minutes: how long a ready number stays
    QString key = QStringLiteral("F9"); // kds_guest_board_key: the key that shows and hides it
    QString screen;    // kds_guest_board_screen: the monitor's name; empty: any monitor but the main one
    bool chime = true; // kds_guest_board_chime: 0 keeps the board silent
    static GuestBoardSettings fromPreferences(const SpUtil &preferences);
};

// Keeps the guests' board in step with the card store: which orders are being made and which are ready,
// recomputed every few seconds (for the ready numbers that leave), when the board shows, and while it is
// shown after every change of the store (a burst of pushes once). A number that turns ready chimes while
// the board is shown.
class GuestBoardFeed : public QObject {
    Q_OBJECT

public:
    GuestBoardFeed(ProviderContainer *providers, GuestBoardSettings settings, QObject *parent = nullptr);

    const GuestBoardSettings &settings() const { return m_settings; }
    const PickupBoardView &view() const { return m_view; }
    bool shown() const { return m_shown; }
    void setShown(bool shown);
    void toggle() { setShown(!m_shown); }
    // Recomputes at once (the store's changes are gathered for a moment first).
    void update();

signals:
    void changed();
    void shownChanged();

private:
    ProviderContainer *m_providers;
    GuestBoardSettings m_settings;
    PickupBoard m_board;
    PickupBoardView m_view;
    QTimer m_soon;
    QTimer m_tick;
    bool m_shown = false;
};
