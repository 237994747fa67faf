#include "app/dialog_key_gate.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

DialogKeyGate::DialogKeyGate(QQuickWindow &window, QObject *parent)
    : QObject(parent), m_window(&window),
      m_gate([this](int key, Qt::KeyboardModifiers modifiers) { pass(key, modifiers); }) {
    window.installEventFilter(this);
}

DialogKeyGate::~DialogKeyGate() {
    if (m_window) m_window->removeEventFilter(this);
}

bool DialogKeyGate::inDialog(const QQuickItem *item) {
    // Every popup, dialog and drawer of a window lives on its overlay layer.
    for (; item; item = item->parentItem())
        if (item->inherits("QQuickOverlay")) return true;
    return false;
}

bool DialogKeyGate::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress || watched != m_window) return false;
    if (!inDialog(m_window->activeFocusItem())) return false;
    const auto &key = *static_cast<QKeyEvent *>(event);
    // No scanner sends Escape, and a popup closes on it through the window's shortcuts, which a key
    // delivered late to the focused control never reaches.
    if (key.key() == Qt::Key_Escape) return false;
    m_offering = true;
    m_passNow = false;
    const QString text = key.text();
    m_gate.offer(key.key(), key.modifiers());
    m_offering = false;
    if (m_gate.holding()) m_heldText = text;
    return !m_passNow; // a held key comes later; a key of a burst never
}

void DialogKeyGate::pass(int key, Qt::KeyboardModifiers modifiers) {
    if (m_offering) {
        m_passNow = true; // the press goes on its way as it came
        return;
    }
    deliverLate(key, modifiers);
}

void DialogKeyGate::deliverLate(int key, Qt::KeyboardModifiers modifiers) {
    // A person's key, a gap late: to the control that has the focus now, if it is still in a dialog,
    // and up through its parents until one takes it, as the window would deliver it.
    QQuickItem *item = m_window ? m_window->activeFocusItem() : nullptr;
    if (!inDialog(item)) return;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, m_heldText);
    for (; item; item = item->parentItem()) {
        press.accept();
        QCoreApplication::sendEvent(item, &press);
        if (!press.isAccepted()) continue;
        // The real release went by while the key was held; a control that acts on release gets it now.
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, m_heldText);
        QCoreApplication::sendEvent(item, &release);
        return;
    }
}
