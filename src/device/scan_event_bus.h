/*
 * Declares the object that passes scan texts from the key listener to its subscribers through one
 * signal.
 */
#pragma once

#include <QObject>
#include <QString>

// Broadcasts each completed barcode scan to whoever listens.
class ScanEventBus : public QObject {
    Q_OBJECT
public:
    static ScanEventBus &instance();
    explicit ScanEventBus(QObject *parent = nullptr) : QObject(parent) {}

    void emitScanResult(const QString &text);
    // Nothing reopens the bus; later texts are dropped without a log line.
    void close() { m_closed = true; }
    bool isClosed() const { return m_closed; }

signals:
    void scanResult(const QString &text);

private:
    bool m_closed = false;
};
