/*
 * Works through the queue from its front, one request in flight at a time. sendNext checks the
 * first operation against the store's lines and either refuses it or sends it; onAnswer then
 * removes or refuses that operation and calls sendNext again, until the queue is empty or an
 * answer is missing.
 */
#include "kitchen/offline_bump_replayer.h"

#include "device/log_work.h"
#include "kitchen/home_card_source_data_notifier.h"

#include <QPointer>

OfflineBumpReplayer::OfflineBumpReplayer(OfflineBumpQueue *queue, HomeCardSourceDataNotifier *store,
                                         Send send, QObject *parent)
    : QObject(parent), m_queue(queue), m_store(store), m_send(std::move(send)) {}

void OfflineBumpReplayer::replay() {
    if (m_replaying) return;
    sendNext();
}

void OfflineBumpReplayer::sendNext() {
    while (!m_queue->isEmpty()) {
        const QueuedBump bump = m_queue->operations().first();
        const CardSourceState state = m_store->state();
        // Without a state the line list is empty and an operation on any line is refused and
        // forgotten, so replay must wait until the store has its lines.
        const std::optional<DishStatusTrans> now =
            OfflineBumpQueue::replayable(bump, state ? state->lines() : QList<ItemList>());
        if (!now) {
            refuse(bump, QString());
            continue;
        }
        // Set before sending: an answer that arrives inside m_send clears the flag again, and
        // setting it afterwards would block later replays.
        m_replaying = true;
        // The answer may come after this object is destroyed; the guarded pointer then turns it
        // into nothing.
        QPointer<OfflineBumpReplayer> self(this);
        m_send(*now, [self, id = bump.id](const std::optional<CashierAnswer> &answer) {
            if (self) self->onAnswer(id, answer);
        });
        return;
    }
    m_replaying = false;
    emit drained();
}

void OfflineBumpReplayer::onAnswer(qint64 id, const std::optional<CashierAnswer> &answer) {
    m_replaying = false;
    if (!answer) return; // kept for the next replay
    const auto &bumps = m_queue->operations();
    // Looked up again by id, since the operation may have been undone while its request was under
    // way.
    const auto it =
        std::find_if(bumps.cbegin(), bumps.cend(), [id](const QueuedBump &b) { return b.id == id; });
    if (it != bumps.cend()) {
        if (answer->succeeded) {
            LogWork::instance().writeLog(QStringLiteral("离线操作已发送: ") + it->toJsonText(),
                                         LogErrorType::kdsData);
            m_queue->remove(id);
        } else {
            refuse(*it, answer->retMsg);
        }
    }
    sendNext();
}

void OfflineBumpReplayer::refuse(const QueuedBump &bump, const QString &reason) {
    LogWork::instance().writeLog(QStringLiteral("离线操作被拒绝（%1 %2）: %3 %4")
                                     .arg(bump.tableDesc, bump.dishName,
                                          reason.isEmpty() ? QStringLiteral("菜品状态已变更") : reason,
                                          bump.toJsonText()),
                                 LogErrorType::kdsData);
    // `bump` may refer to the queue's own entry, which remove destroys, so the signal carries a
    // copy.
    const QueuedBump told = bump;
    m_queue->remove(bump.id);
    emit refused(told, reason);
}
