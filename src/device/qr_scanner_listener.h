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

    // What the gap rule made of the last key press the listener saw: keys it has no label for (or that
    // went to a text input) are not a scanner's; a key with no burst running that starts none (Enter or
    // Backspace on an empty buffer) is a person's; a key that starts a burst is a person's only if the
    // gap then passes with no other key (gapElapsed); a key inside a burst is the scanner's.
    enum class KeyRole { NotScanned, Lone, Opening, InBurst };

    // Installs the application-wide key filter and logs the outcome; `error` tells why it failed.
    explicit QrScannerListener(ScanEventBus &bus, std::unique_ptr<ScanGapTimer> timer = {},
                               QObject *parent = nullptr);
    ~QrScannerListener() override;
    bool isInstalled() const { return m_installed; }
    QString installError() const { return m_installError; }

    QMetaObject::Connection subscribe(const std::function<void(const QString &)> &handler);

    QString buffer() const { return m_buffer; }
    // The role of the last key press, when `key` is that press's key; otherwise NotScanned.
    KeyRole roleOf(int key) const { return key == m_lastKey ? m_lastRole : KeyRole::NotScanned; }
    // The text a key-down event stands for; none for keys that type nothing the scanner uses.
    static std::optional<QString> keyLabel(const QKeyEvent &event);
    // True when the window's focused control takes typed text.
    static bool goesToTextInput(QWindow &window);

signals:
    // The gap passed with no further key: the burst (or single key) that opened it is over.
    void gapElapsed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyRole handleKey(const QKeyEvent &event);
    void completeScan();

    ScanEventBus &m_bus;
    std::unique_ptr<ScanGapTimer> m_timer;
    QString m_buffer;
    bool m_installed = false;
    QString m_installError;
    int m_lastKey = 0;
    KeyRole m_lastRole = KeyRole::NotScanned;
};
