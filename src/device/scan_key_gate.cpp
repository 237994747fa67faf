/*
 * Runs the action for an offered key now, later or not at all, by the role the listener gave it.
 * An opening key waits in a single slot: gapElapsed releases it to the action, and a burst key
 * discards it.
 */
#include "device/scan_key_gate.h"

ScanKeyGate::ScanKeyGate(Act act, QObject *parent) : QObject(parent), m_act(std::move(act)) {}

void ScanKeyGate::setListener(QrScannerListener *listener) {
    if (m_listener == listener) return;
    // The old listener's gap must no longer release anything; a key still held is dropped without
    // acting.
    disconnect(m_gap);
    m_listener = listener;
    m_held = false;
    if (listener) m_gap = connect(listener, &QrScannerListener::gapElapsed, this, &ScanKeyGate::release);
}

void ScanKeyGate::offer(int key, Qt::KeyboardModifiers modifiers) {
    using Role = QrScannerListener::KeyRole;
    const Role role = m_listener ? m_listener->roleOf(key) : Role::NotScanned;
    switch (role) {
    case Role::NotScanned:
    case Role::Lone:
        m_act(key, modifiers);
        return;
    case Role::Opening:
        m_held = true;
        m_heldKey = key;
        m_heldModifiers = modifiers;
        return;
    case Role::InBurst:
        m_held = false; // the held key was the burst's first
        return;
    }
}

void ScanKeyGate::release() {
    if (!m_held) return;
    // Cleared first, so the action already sees the gate as not holding.
    m_held = false;
    m_act(m_heldKey, m_heldModifiers);
}
