#pragma once

#include "device/scan_event_bus.h"
#include "device/scan_gap_timer.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QKeyEvent;
class QWindow;

// Watches every key press of the program, whichever control has the focus, and turns a keyboard-
// wedge scanner's burst of keys into one result: on Enter, or when no key follows within 100 ms.
// It filters application-wide and never consumes a key, so the focused control still gets it. Keys
// going to a focused text input are not the scanner's and are left alone.
class QrScannerListener : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 100;
    static constexpr int kMaxLength = 1000;

    // Installs the application-wide key filter and logs the outcome; `error` tells why it failed.
    explicit QrScannerListener(ScanEventBus &bus, std::unique_ptr<ScanGapTimer> timer = {},
                               QObject *parent = nullptr);
    ~QrScannerListener() override;
    bool isInstalled() const { return m_installed; }
    QString installError() const { return m_installError; }

    QMetaObject::Connection subscribe(const std::function<void(const QString &)> &handler);

    QString buffer() const { return m_buffer; }
    // The text a key-down event stands for; none for keys that type nothing the scanner uses.
    static std::optional<QString> keyLabel(const QKeyEvent &event);
    // True when the window's focused control takes typed text.
    static bool goesToTextInput(QWindow &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void handleKey(const QKeyEvent &event);
    void completeScan();

    ScanEventBus &m_bus;
    std::unique_ptr<ScanGapTimer> m_timer;
    QString m_buffer;
    bool m_installed = false;
    QString m_installError;
};
