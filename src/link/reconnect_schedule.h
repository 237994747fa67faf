#pragma once

#include <functional>

// The delays of the background reconnects once the client's own three attempts are spent: growing from
// `firstMs` by `factor` up to `maxMs`, each spread by +/- `jitter` so that the kitchen's displays do not
// all knock on a restarted cashier in the same instant.
struct ReconnectScheduleParams {
    int firstMs = 5000;
    int maxMs = 30000;
    double factor = 2.0;
    double jitter = 0.2; // fraction of the delay, both ways
};

class ReconnectSchedule {
public:
    using Params = ReconnectScheduleParams;
    // Uniform in [0, 1).
    using Random = std::function<double()>;

    explicit ReconnectSchedule(Params params = {}, Random random = {});

    // The wait before background attempt `attempt` (from 1); below 1 gives 0. Never above `maxMs`.
    int delayMs(int attempt) const;
    const Params &params() const { return m_params; }

private:
    Params m_params;
    Random m_random;
};
