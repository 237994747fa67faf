#pragma once

#include "kitchen/card_source_pull_link.h"
#include "kitchen/dish_status_trans_link.h"

#include <QObject>
#include <functional>

class CardSourceApplier;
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

    void pullKdsCardData() override;
    // Refused with a toast while the link is down: the cook must learn at once that the dish did not move.
    void dishStatusTrans(const DishStatusTrans &operation) override;

private:
    void onAnswered(const CashierAnswer &answer);
    void onPushed(const CashierPush &push);
    // The link is down; confirming leaves for the sign-in. One such dialog at a time.
    void showLinkDialog(const QString &message);
    void closeLinkDialog();

    CashierSession *m_session;
    HomeCardSourceDataNotifier *m_store;
    std::function<bool()> m_newOrderReminders;
    bool m_linkDialogOpen = false;
    int m_linkDialogId = 0;
};
