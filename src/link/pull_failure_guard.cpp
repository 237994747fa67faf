/*
 * Counts repeats of one cause, so A, A, B leaves 1; once tripped, a new cause does not untrip it.
 */
#include "link/pull_failure_guard.h"

bool PullFailureGuard::failed(const QString &cause) {
    if (cause == m_cause && m_count > 0)
        ++m_count;
    else {
        m_cause = cause;
        m_count = 1;
    }
    if (m_count >= limit) m_tripped = true;
    return m_tripped;
}

bool PullFailureGuard::succeeded() {
    const bool wasTripped = m_tripped;
    reset();
    return wasTripped;
}
