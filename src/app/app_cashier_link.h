#pragma once

#include "kitchen/card_source_pull_link.h"
#include "kitchen/dish_status_trans_link.h"

#include "kitchen/cashier_answer.h"

#include <QObject>
#include <functional>
#include <optional>

class BoardSnapshotKeeper;
class CardSourceApplier;
class OfflineBumpQueue;
class OfflineBumpReplayer;
struct QueuedBump;
class CashierSession;
class HomeCardSourceDataNotifier;
struct CashierAnswer;
struct CashierPush;

// The program's side of the cashier link. It hands the session's answers and pushes to the card source
// applier and the link's heartbeat to its minute refresh, serves the store's pulls and the gestures'
// operations, and decides what the screens make of the link: a toast for a failed answer, an undone
// finish and a lost link; the new-order announcement; and the dialog that tells the link is down and leads
// back to the sign-in. The link keeps healing behind that dialog; when the cashier answers again the dialog
// closes by itself.
class AppCashierLink : public QObject, public CardSourcePullLink, public DishStatusTransLink {
    Q_OBJECT
public:
    AppCashierLink(CashierSession *session, CardSourceApplier *applier, HomeCardSourceDataNotifier *store,
                   QObject *parent = nullptr);
    ~AppCashierLink() override;

    void setNewOrderRemindersSource(std::function<bool()> source) { m_newOrderReminders = std::move(source); }

    // Where operations are kept while the cashier cannot take them, and the keeper of the stored board
    // (whose stale board takes no operation straight away either).
    void setOfflineBumps(OfflineBumpQueue *queue, BoardSnapshotKeeper *board);

    void pullKdsCardData() override;
    // While the link is down, the board is stale or earlier kept operations wait, the operation is kept
    // (its card shows it pending) and sent in order once the cashier's board is current again. Without a
    // queue it is refused with a toast: the cook must learn at once that the dish did not move.
    void dishStatusTrans(const DishStatusTrans &operation) override;
    // The pending mark's undo: forgets the latest kept operation on these lines.
    bool undoKept(const QStringList &itemIds);

private:
    void onAnswered(const CashierAnswer &answer);
    void onPushed(const CashierPush &push);
    // The link is down; confirming leaves for the sign-in. One such dialog at a time.
    void showLinkDialog(const QString &message);
    void closeLinkDialog();
    bool mustKeep() const;
    void keep(const DishStatusTrans &operation);
    void sendKept(const DishStatusTrans &operation,
                  std::function<void(const std::optional<CashierAnswer> &)> done);
    void tellRefused(const QueuedBump &bump);

    CashierSession *m_session;
    HomeCardSourceDataNotifier *m_store;
    std::function<bool()> m_newOrderReminders;
    OfflineBumpQueue *m_queue = nullptr;
    OfflineBumpReplayer *m_replayer = nullptr;
    BoardSnapshotKeeper *m_board = nullptr;
    bool m_sendingKept = false;
    std::optional<CashierAnswer> m_keptAnswer;
    bool m_linkDialogOpen = false;
    int m_linkDialogId = 0;
};
