#pragma once

#include <QString>

// Counts the automatic card-list pulls that fail in the same way in a row. At the limit the guard trips:
// the link stops reconnecting into the same failure and the kitchen is told that the cashier's data
// cannot be read. A pull that succeeds clears it.
class PullFailureGuard {
public:
    static constexpr int limit = 3;

    // Records a failure by its cause; true when the guard is (now or still) tripped.
    bool failed(const QString &cause);
    // A pull was answered with a card list; true when this cleared a tripped guard.
    bool succeeded();
    void reset() { *this = PullFailureGuard(); }

    bool tripped() const { return m_tripped; }
    QString cause() const { return m_cause; }
    int count() const { return m_count; }

private:
    QString m_cause;
    int m_count = 0;
    bool m_tripped = false;
};
