#pragma once

#include <QTimer>
#include <functional>
#include <memory>

// The one-shot timer that ends a scanner burst when no key follows in time. Tests drive their own.
class ScanGapTimer {
public:
    virtual ~ScanGapTimer() = default;
    virtual void start(int intervalMs, std::function<void()> fire) = 0;
    virtual void cancel() = 0;
    virtual bool isActive() const = 0;
};

class QtScanGapTimer : public ScanGapTimer {
public:
    QtScanGapTimer();
    void start(int intervalMs, std::function<void()> fire) override;
    void cancel() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_fire;
};
