/*
 * Saves the board's card list to the local database and brings it back at start. restore puts a
 * stored list into the store and marks it stale; boardCurrent ends that state and writes at once,
 * while later store changes go through a single-shot timer. write takes its copies on the calling
 * thread and hands them to a worker, and onWritten uses the measured time to set the next delay.
 * At most one write runs at a time, with m_again remembering that another is due.
 */
#include "kitchen/board_snapshot_keeper.h"

#include "device/board_snapshot_store.h"
#include "device/log_work.h"
#include "device/sqlite_util.h"
#include "kitchen/card_list_writer.h"
#include "kitchen/home_card_source_data_notifier.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace {
void keeperLog(const QString &text) {
    LogWork::instance().writeLog(text, LogErrorType::kdsData);
}
} // namespace

BoardSnapshotKeeper::BoardSnapshotKeeper(HomeCardSourceDataNotifier *store, Clock clock, QObject *parent)
    : QObject(parent), m_store(store), m_clock(std::move(clock)), m_debounce(new QTimer(this)) {
    m_debounce->setSingleShot(true);
    m_debounce->setInterval(m_debounceMs);
    connect(m_debounce, &QTimer::timeout, this, &BoardSnapshotKeeper::write);
    connect(m_store, &HomeCardSourceDataNotifier::stateChanged, this, &BoardSnapshotKeeper::onStoreChanged);
    connect(&m_watcher, &QFutureWatcher<std::pair<QString, qint64>>::finished, this,
            &BoardSnapshotKeeper::onWritten);
}

// Blocks until a running write has ended.
BoardSnapshotKeeper::~BoardSnapshotKeeper() {
    waitForWrite();
}

// This drops a stretched delay until the next write ends and sets a new one.
void BoardSnapshotKeeper::setDebounceMs(int ms) {
    m_debounceMs = ms;
    m_debounce->setInterval(ms);
}

// With a debounce of 3000, a write of 20 ms gives 1000, raised to 3000; 500 ms gives 25000; 2000
// ms gives 100000, cut to 60000. The upper bound is never below the debounce, because std::clamp
// needs its bounds in order.
int BoardSnapshotKeeper::pushWriteDelayMs(int debounceMs, qint64 lastWriteMs) {
    constexpr qint64 longest = 60000;
    return int(std::clamp<qint64>(lastWriteMs * 50, debounceMs, std::max<qint64>(debounceMs, longest)));
}

bool BoardSnapshotKeeper::restore() {
    if (!SqliteUtil::instance().isInitialized()) return false; // a run without its database shows none
    const std::optional<BoardSnapshot> snapshot = BoardSnapshotStore::read();
    if (!snapshot) return false;
    const QString shop = m_shopId ? m_shopId() : QString();
    // The shops are compared only when both ids are known.
    if (!shop.isEmpty() && !snapshot->shopId.isEmpty() && shop != snapshot->shopId) return false;
    QString error;
    const std::optional<KdsCardItemList> list = KdsCardItemList::fromJsonText(
        std::string_view(snapshot->cardList.constData(), snapshot->cardList.size()), &error);
    if (!list) {
        keeperLog(QStringLiteral("看板快照无法读取: ") + error);
        return false;
    }
    // The mark is set before setState, so that a change signal from it finds the board stale and
    // does not schedule writing the same list back.
    m_stale = true;
    m_staleSinceMs = snapshot->savedAtMs;
    m_store->setState(*list);
    keeperLog(QStringLiteral("显示上次的看板（%1 行），等待主收银更新").arg(list->lines().size()));
    emit staleChanged();
    return true;
}

void BoardSnapshotKeeper::boardCurrent() {
    if (std::exchange(m_stale, false)) emit staleChanged();
    // A pending delayed write is dropped because the write below covers its changes.
    m_debounce->stop();
    write();
}

// A running timer is not restarted, so a steady flow of changes cannot postpone the write forever;
// all changes during the wait go into one write.
void BoardSnapshotKeeper::onStoreChanged() {
    // A stale board is what is stored already; the pushes after the pull start the debounced writes.
    if (m_stale || m_debounce->isActive()) return;
    m_debounce->start();
}

void BoardSnapshotKeeper::write() {
    // The watcher follows one future only. However many requests arrive meanwhile, they lead to
    // one further write with the state of that later moment.
    if (m_watcher.isRunning()) {
        m_again = true;
        return;
    }
    const CardSourceState state = m_store->state();
    SqliteUtil &db = SqliteUtil::instance();
    if (!state || !db.isInitialized()) return;
    // The list is an immutable value: the worker reads its own copy while the screen goes on.
    const KdsCardItemList list = *state;
    // Shop, time and path are read here, so the time is that of the copied list, not of the
    // write's end, and the worker touches no member.
    const BoardSnapshot meta{m_shopId ? m_shopId() : QString(), m_clock(), {}};
    const QString path = db.path();
    m_watcher.setFuture(QtConcurrent::run([list, meta, path] {
        // The measured time covers building the JSON as well as storing it.
        QElapsedTimer took;
        took.start();
        BoardSnapshot snapshot = meta;
        snapshot.cardList = CardListWriter::write(list);
        QString error;
        BoardSnapshotStore::write(path, snapshot, &error);
        return std::make_pair(error, took.elapsed());
    }));
}

void BoardSnapshotKeeper::onWritten() {
    const auto [error, tookMs] = m_watcher.result();
    if (!error.isEmpty()) keeperLog(QStringLiteral("看板快照写入失败: ") + error);
    m_debounce->setInterval(pushWriteDelayMs(m_debounceMs, tookMs));
    emit written(error);
    // The flag is cleared before the write, which starts at once without the delay.
    if (std::exchange(m_again, false)) write();
}

// Returning does not mean onWritten has run: the watcher reports the end through the event loop.
void BoardSnapshotKeeper::waitForWrite() {
    if (!m_watcher.isRunning()) return;
    m_watcher.waitForFinished();
}
