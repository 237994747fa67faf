/*
 * Feeds the guests' board window from the board feed. Each change of the feed is copied into the
 * two number models, while the switch, the key and the shown flag are read from the feed when
 * asked for. Showing and hiding go to the feed, whose shownChanged comes back out as this object's
 * own signal.
 */
#include "ui/adapters/guest_board_state.h"

#include "app/app_wiring.h"
#include "app/guest_board_feed.h"
#include "ui/adapters/qml_instances.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

GuestBoardState::GuestBoardState(GuestBoardFeed *feed, QObject *parent) : QObject(parent), m_feed(feed) {
    connect(feed, &GuestBoardFeed::changed, this, &GuestBoardState::follow);
    connect(feed, &GuestBoardFeed::shownChanged, this, &GuestBoardState::shownChanged);
    // Fills the models from what the feed holds already, without waiting for its next change.
    follow();
}

void GuestBoardState::follow() {
    m_making.setEntries(m_feed->view().making);
    m_ready.setEntries(m_feed->view().ready);
}

GuestBoardState *GuestBoardState::create(QQmlEngine *, QJSEngine *) {
    static GuestBoardState *state = new GuestBoardState(&QmlInstances::wiring().guestBoard());
    return QmlInstances::keep(*state);
}

bool GuestBoardState::enabled() const {
    return m_feed->settings().enabled;
}

bool GuestBoardState::shown() const {
    return m_feed->shown();
}

void GuestBoardState::setShown(bool shown) {
    m_feed->setShown(shown);
}

void GuestBoardState::toggle() {
    m_feed->toggle();
}

QString GuestBoardState::toggleKey() const {
    return m_feed->settings().key;
}

void GuestBoardState::showOn(QWindow *window) const {
    if (!window) return;
    const QList<QScreen *> screens = QGuiApplication::screens();
    QStringList names;
    for (const QScreen *screen : screens)
        names << screen->name();
    // The names are in the order of `screens`, so the index found fits both lists.
    const int index = chooseScreen(names, m_feed->settings().screen);
    if (index < 0) {
        window->showNormal();
        return;
    }
    QScreen *screen = screens.at(index);
    // The window is moved to its monitor first, since full screen fills the monitor the window is
    // on.
    window->setScreen(screen);
    window->setGeometry(screen->geometry());
    window->showFullScreen();
}

int GuestBoardState::chooseScreen(const QStringList &names, const QString &wanted) {
    if (!wanted.isEmpty()) {
        const int named = int(names.indexOf(wanted));
        // A wanted monitor at position 0 is the main one and gives -1, even if others exist. An
        // unknown name falls through to the rule below: with two monitors it gives 1.
        if (named >= 0) return named > 0 ? named : -1;
    }
    return names.size() > 1 ? 1 : -1;
}
