#pragma once

#include "device/qr_scanner_listener.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

// Starts the scanner listener once for the whole program and hands every scan result to the
// callbacks that screens register while they are open.
class GlobalScanManager : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void(const QString &result)>;
    using TimerFactory = std::function<std::unique_ptr<ScanGapTimer>()>;

    static GlobalScanManager &instance();
    explicit GlobalScanManager(ScanEventBus &bus, TimerFactory timerFactory = {}, QObject *parent = nullptr);

    void initialize();
    bool isInitialized() const { return m_initialized; }
    // The running listener (none before initialize): key handling asks it which keys were a scanner's.
    QrScannerListener *listener() const { return m_listener.get(); }

    // A callback is known by its owner: one per owner; it goes away with its owner.
    void registerCallback(QObject *owner, Callback callback);
    void unregisterCallback(QObject *owner);
    int callbackCount() const { return int(m_callbacks.size()); }

private:
    struct Entry {
        QObject *owner;
        QMetaObject::Connection ownerGone;
        Callback callback;
    };
    void onResult(const QString &result);

    ScanEventBus &m_bus;
    TimerFactory m_timerFactory;
    std::unique_ptr<QrScannerListener> m_listener;
    bool m_initialized = false;
    QList<Entry> m_callbacks;
};
