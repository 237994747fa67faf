#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <functional>

class HomeCardSourceDataNotifier;
class QTimer;

// Keeps the last card list in the local database so that a restarted display shows the board of before
// at once, marked stale with the time it was current, until the main cashier's first answered pull
// replaces it. Writing is cheap for the screen: right after a pull answer, and after other changes at
// most once per pushWriteDelayMs; the JSON is built and written on a worker thread from the store's
// immutable value, so a board of 20,000 lines never holds up a tap.
class BoardSnapshotKeeper : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<qint64()>; // ms since the epoch
    static constexpr int defaultDebounceMs = 3000;

    BoardSnapshotKeeper(HomeCardSourceDataNotifier *store, Clock clock, QObject *parent = nullptr);
    ~BoardSnapshotKeeper() override;

    // The signed-in shop: a board is shown only to the shop it came from.
    void setShopIdSource(std::function<QString()> source) { m_shopId = std::move(source); }
    void setDebounceMs(int ms);
    // The wait after a push before the board is written: the debounce, stretched for a large board so that
    // writing takes at most about 2 % of the machine's time (a write of 20,000 lines takes half a second),
    // but never beyond a minute, which is as old as a board shown after a restart may be.
    static int pushWriteDelayMs(int debounceMs, qint64 lastWriteMs);

    // At start: puts the stored board of this shop into the store, marked stale. False when there is none.
    bool restore();
    // A pull answered with the cashier's board: nothing is stale any more, and it is written now.
    void boardCurrent();

    bool isStale() const { return m_stale; }
    // When the shown stale board was current (ms since the epoch).
    qint64 staleSinceMs() const { return m_staleSinceMs; }
    // Waits for the write in flight, if any (tests, the benchmark, the end of the run).
    void waitForWrite();

signals:
    void staleChanged();
    // A write ended; `error` is empty on success.
    void written(const QString &error);

private:
    void onStoreChanged();
    void write();
    void onWritten();

    HomeCardSourceDataNotifier *m_store;
    Clock m_clock;
    std::function<QString()> m_shopId;
    QTimer *m_debounce;
    // The worker's outcome: the error (empty on success) and how long the write took.
    QFutureWatcher<std::pair<QString, qint64>> m_watcher;
    bool m_stale = false;
    bool m_again = false; // the board changed while a write was running
    int m_debounceMs = defaultDebounceMs;
    qint64 m_staleSinceMs = 0;
};
