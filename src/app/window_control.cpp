/*
 * Keeps one window frameless, filling the screen's free area and open until the program itself
 * exits. setUp() stores the window and filters its events; the other methods act on that stored
 * window and do nothing once it is gone.
 */
#include "window_control.h"

#include "app/global.h"

#include <QEvent>
#include <QScreen>

WindowControl &WindowControl::instance() {
    static WindowControl control;
    return control;
}

void WindowControl::setUp(QWindow *window) {
    if (!window) return;
    // A repeated set-up detaches the filter from the earlier window, so only the current one is
    // watched.
    if (m_window) m_window->removeEventFilter(this);
    m_window = window;
    window->setFlags((window->flags() & ~Qt::WindowTitleHint) | Qt::Window | Qt::FramelessWindowHint);
    window->installEventFilter(this);
    bringToFront();
    window->showMaximized();
    fixSize();
    window->requestActivate();
}

void WindowControl::fixSize() {
    if (!m_window) return;
    // Without a window manager "maximised" changes nothing, so the window takes the screen's
    // free area itself; fixing minimum and maximum keeps it from being resized.
    const QScreen *screen = m_window->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    m_window->setGeometry(area);
    m_window->setMinimumSize(area.size());
    m_window->setMaximumSize(area.size());
}

void WindowControl::bringToFront() {
    if (!m_window) return;
    // Clearing the minimised state alone would not restore full size, so maximised is set in the
    // same step.
    if (m_window->windowStates() & Qt::WindowMinimized)
        m_window->setWindowStates((m_window->windowStates() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
}

void WindowControl::minimize() {
    if (m_window) m_window->showMinimized();
}

void WindowControl::exitApp() {
    Global::exitApp();
}

bool WindowControl::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_window && event->type() == QEvent::Close) {
        // Ignoring the event refuses the close, and returning true keeps it from reaching the
        // window.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
