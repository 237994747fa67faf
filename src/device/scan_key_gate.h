#pragma once

#include "device/qr_scanner_listener.h"

#include <QObject>
#include <QPointer>
#include <functional>

// Lets through only the key presses a person made, so that a barcode scanner's burst never triggers
// actions. Which keys belong to a burst is the scanner listener's call (its gap rule); a key that
// opens a burst is held until the listener reports that the gap passed with no other key.
class ScanKeyGate : public QObject {
    Q_OBJECT
public:
    using Act = std::function<void(int key, Qt::KeyboardModifiers modifiers)>;
    explicit ScanKeyGate(Act act, QObject *parent = nullptr);

    // The listener that has already seen each key offered here; none passes every key straight on.
    void setListener(QrScannerListener *listener);
    // A key press that reached its control after the listener saw it.
    void offer(int key, Qt::KeyboardModifiers modifiers);
    bool holding() const { return m_held; }

private:
    void release();

    Act m_act;
    QPointer<QrScannerListener> m_listener;
    QMetaObject::Connection m_gap;
    bool m_held = false;
    int m_heldKey = 0;
    Qt::KeyboardModifiers m_heldModifiers;
};
