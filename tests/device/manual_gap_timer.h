#pragma once

#include "device/scan_gap_timer.h"

#include <functional>

// The scanner's gap timer for tests: fires only when the test says the gap has passed.
class ManualGapTimer : public ScanGapTimer {
public:
    void start(int intervalMs, std::function<void()> fire) override {
        interval = intervalMs;
        m_fire = std::move(fire);
        active = true;
    }
    void cancel() override { active = false; }
    bool isActive() const override { return active; }
    void elapse() {
        if (!active) return;
        active = false;
        m_fire();
    }
    int interval = 0;
    bool active = false;

private:
    std::function<void()> m_fire;
};
