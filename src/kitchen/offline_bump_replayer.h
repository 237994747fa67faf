#pragma once

#include "kitchen/cashier_answer.h"
#include "kitchen/offline_bump_queue.h"

#include <QObject>
#include <functional>

class HomeCardSourceDataNotifier;

// Sends the kept dish operations once the main cashier's board is current again, one at a time and in
// the order they were made, each with its lines' current versions from the store. An operation whose dish
// moved on meanwhile (checked here, or refused by the cashier) is told through `refused` and forgotten;
// one that got no answer (the link went again, the request expired) stays kept and the next replay, after
// the next answered pull, sends it again.
class OfflineBumpReplayer : public QObject {
    Q_OBJECT
public:
    // Sends one operation; `answered` gets the cashier's answer, or none when there was none.
    using Answered = std::function<void(const std::optional<CashierAnswer> &)>;
    using Send = std::function<void(const DishStatusTrans &, Answered)>;

    OfflineBumpReplayer(OfflineBumpQueue *queue, HomeCardSourceDataNotifier *store, Send send,
                        QObject *parent = nullptr);

    // Starts sending (nothing when already sending or nothing is kept).
    void replay();
    bool isReplaying() const { return m_replaying; }

signals:
    // `reason`: the cashier's message, or "" when the check here found the dish moved on.
    void refused(const QueuedBump &bump, const QString &reason);
    // Every kept operation is sent (or told).
    void drained();

private:
    void sendNext();
    void onAnswer(qint64 id, const std::optional<CashierAnswer> &answer);
    void refuse(const QueuedBump &bump, const QString &reason);

    OfflineBumpQueue *m_queue;
    HomeCardSourceDataNotifier *m_store;
    Send m_send;
    bool m_replaying = false;
};
