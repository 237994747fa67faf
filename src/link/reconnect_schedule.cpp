/*
 * Computes a delay that grows by powers of the factor, is capped and then spread at random.
 */
#include "link/reconnect_schedule.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

ReconnectSchedule::ReconnectSchedule(Params params, Random random)
    : m_params(params), m_random(std::move(random)) {
    if (!m_random) m_random = [] { return QRandomGenerator::global()->generateDouble(); };
}

int ReconnectSchedule::delayMs(int attempt) const {
    if (attempt < 1) return 0;
    const double first = std::max(0, m_params.firstMs);
    const double cap = std::max(first, double(m_params.maxMs));
    // Computed in doubles and capped before the power can overflow anything.
    const double base =
        std::min(cap, first * std::pow(std::max(1.0, m_params.factor), std::min(attempt - 1, 64)));
    const double r = std::clamp(m_random(), 0.0, 1.0);
    // Maps r from 0..1 to -1..+1: by default attempt 2 has base 10000 and lands between 8000 and
    // 12000.
    const double spread = base * (1.0 + m_params.jitter * (2.0 * r - 1.0));
    // At the cap the upward spread is cut off: base 30000 gives 24000 to 30000.
    return int(std::lround(std::clamp(spread, 0.0, cap)));
}
