/*
 * Routes cashier answers and pushes to the card source and then to the screens, and decides for
 * each dish operation whether it is sent, kept or refused. With a queue set, operations that
 * cannot go out now are kept there, and a successful pull of the card list starts the replayer.
 * The replayer sends each one through sendKept, whose answer comes back by way of onAnswered.
 * Dialog state is held in a flag and an id, because the dialog's callback may run before its id is
 * known.
 */
#include "app/app_cashier_link.h"

#include "app/app_text.h"
#include "app/login_dialog_util.h"
#include "device/log_work.h"
#include "device/ui_seams.h"
#include "device/voice_play_handle.h"
#include "kitchen/board_snapshot_keeper.h"
#include "kitchen/card_source_applier.h"
#include "kitchen/home_card_source_data_notifier.h"
#include "kitchen/offline_bump_replayer.h"
#include "link/cashier_session.h"

#include <QPointer>
#include <QTimer>

AppCashierLink::AppCashierLink(CashierSession *session, CardSourceApplier *applier,
                               HomeCardSourceDataNotifier *store, QObject *parent)
    : QObject(parent), m_session(session), m_store(store) {
    // The applier first: a toast or an announcement follows the change it tells of.
    connect(session, &CashierSession::answered, applier, &CardSourceApplier::applyAnswer);
    connect(session, &CashierSession::pushed, applier, &CardSourceApplier::applyPush);
    connect(session->client(), &WebSocketClient::heartbeatTicked, applier,
            &CardSourceApplier::countHeartbeat);
    connect(session, &CashierSession::answered, this, &AppCashierLink::onAnswered);
    connect(session, &CashierSession::pushed, this, &AppCashierLink::onPushed);
    connect(session, &CashierSession::linkLost, this,
            [](const QString &error) { ToastUtils::showToastCenter(error); });
    connect(session, &CashierSession::authRefused, this, &AppCashierLink::showLinkDialog);
    connect(session, &CashierSession::gaveUp, this,
            [this] { showLinkDialog(QStringLiteral("kds_main_cashier_login_tips")); });
    connect(session, &CashierSession::authenticated, this, &AppCashierLink::closeLinkDialog);
    // The store keeps a plain pointer to this object for its pulls, so the destructor has to take
    // it back.
    m_store->setPullLink(this);
}

AppCashierLink::~AppCashierLink() {
    m_store->setPullLink(nullptr);
}

void AppCashierLink::pullKdsCardData() {
    m_session->pullKdsCardData(false);
}

// Until this is called there is no queue and no replayer, and dishStatusTrans refuses operations
// while the link is down. The replayer is a child of this object and sends through sendKept.
void AppCashierLink::setOfflineBumps(OfflineBumpQueue *queue, BoardSnapshotKeeper *board) {
    m_queue = queue;
    m_board = board;
    m_replayer = new OfflineBumpReplayer(
        queue, m_store, [this](const DishStatusTrans &op, auto done) { sendKept(op, std::move(done)); },
        this);
    connect(m_replayer, &OfflineBumpReplayer::refused, this, &AppCashierLink::tellRefused);
}

// Uses the queue and the replayer unchecked, so callers test m_queue first. A waiting queue or a
// running replay is reason enough to keep a new operation even on a good link, otherwise it would
// overtake older ones.
bool AppCashierLink::mustKeep() const {
    return m_session->client()->status() != SocketStatus::connected || !m_queue->isEmpty() ||
           m_replayer->isReplaying() || (m_board && m_board->isStale());
}

// The operation's first item stands for the whole: its line in the current board gives the dish
// and table names for the log and for a later refusal message. If the line is not found, both
// names stay empty and the operation is still offered to the queue.
void AppCashierLink::keep(const DishStatusTrans &operation) {
    const QString firstId =
        operation.items.isEmpty() ? QString() : operation.items.first().itemId.value_or(QString());
    QString dish, table;
    if (const CardSourceState state = m_store->state()) {
        for (const ItemList &line : state->lines()) {
            if (line.itemId().value_or(QString()) != firstId) continue;
            // The skuName is used only when the spuName is absent; a spuName that is present but
            // empty is taken as it is.
            dish = line.spuName().value_or(line.skuName().value_or(QString()));
            table = line.tableDesc().value_or(QString());
            break;
        }
    }
    using Refusal = OfflineBumpQueue::Refusal;
    const Refusal refusal = m_queue->enqueue(operation, dish, table);
    static const QHash<Refusal, QString> keys{
        {Refusal::full, QStringLiteral("kds_offline_bump_queue_full")},
        {Refusal::tooOld, QStringLiteral("kds_offline_bump_queue_too_old")},
        {Refusal::alreadyPending, QStringLiteral("kds_offline_bump_already_pending")}};
    if (refusal != Refusal::none) {
        ToastUtils::showToastCenter(keys.value(refusal));
        LogWork::instance().writeLog(QStringLiteral("dish operation %1 on %2 %3 not kept: %4 (%5 kept)")
                                         .arg(value(operation.type), table, dish, keys.value(refusal))
                                         .arg(m_queue->size()),
                                     LogErrorType::socketConnect);
        return;
    }
    LogWork::instance().writeLog(
        QStringLiteral("dish operation %1 on %2 %3 kept until the main cashier takes it")
            .arg(value(operation.type), table, dish),
        LogErrorType::socketConnect);
    // Linked with a current board: only earlier kept operations were waiting, so send on.
    if (m_session->client()->status() == SocketStatus::connected && !(m_board && m_board->isStale()))
        m_replayer->replay();
}

// Nothing can be undone during a replay, because the kept operation may already be on its way to
// the cashier.
bool AppCashierLink::undoKept(const QStringList &itemIds) {
    return m_queue && !m_replayer->isReplaying() && m_queue->undoLatest(itemIds);
}

// The session's callback tells only whether an answer came, not what it said. While m_sendingKept
// is set, onAnswered puts the answer into m_keptAnswer, and the callback hands it on from there.
// This relies on the answered signal arriving before the callback.
void AppCashierLink::sendKept(const DishStatusTrans &operation,
                              std::function<void(const std::optional<CashierAnswer> &)> done) {
    m_keptAnswer.reset();
    m_sendingKept = true;
    m_session->dishStatusTrans(operation, [this, done = std::move(done)](bool answered) {
        // Cleared before done runs, because done may send the next kept operation at once.
        // Clearing it afterwards would wipe the flag that send had just set.
        m_sendingKept = false;
        const std::optional<CashierAnswer> answer =
            answered ? std::exchange(m_keptAnswer, std::nullopt) : std::nullopt;
        done(answer);
    });
}

void AppCashierLink::tellRefused(const QueuedBump &bump) {
    ToastUtils::showToastCenter(
        AppText::tr(QStringLiteral("kds_offline_bump_refused"), {bump.tableDesc, bump.dishName}));
}

void AppCashierLink::dishStatusTrans(const DishStatusTrans &operation) {
    if (m_queue && mustKeep()) {
        keep(operation);
        return;
    }
    // With a queue, a lost link has already led to keep above, so this refusal is reached only
    // without one.
    if (m_session->client()->status() != SocketStatus::connected) {
        ToastUtils::showToastCenter(QStringLiteral("kds_link_down_operation_refused"));
        LogWork::instance().writeLog(QStringLiteral("dish operation %1 refused: no link to the main cashier")
                                         .arg(value(operation.type)),
                                     LogErrorType::socketConnect);
        return;
    }
    m_session->dishStatusTrans(operation);
}

void AppCashierLink::onAnswered(const CashierAnswer &answer) {
    if (answer.api == CashierApi::other) return;
    if (m_sendingKept && answer.api == CashierApi::dishStatusTrans) {
        // A kept operation's answer: a refusal is told by the dish and table, not by the cashier's text.
        m_keptAnswer = answer;
        return;
    }
    // Only a pull that brought a list shows that the board is current; a failed one goes on to the
    // toast below and starts no replay.
    if (answer.api == CashierApi::pullKdsCardData && answer.succeeded && answer.cardList && m_queue) {
        if (m_board) m_board->boardCurrent();
        // After the pull's request has ended: the kept operations go out one by one behind it.
        QTimer::singleShot(0, m_replayer, &OfflineBumpReplayer::replay);
    }
    if (!answer.succeeded) {
        ToastUtils::showToastCenter(answer.retMsg);
        return;
    }
    // The toast is for operations that take a finish back. A successful finish gets none.
    if (answer.operation && !isFinish(answer.operation->type))
        ToastUtils::showToastCenter(QStringLiteral("kds_dish_recover_success_tips"));
}

// The setting is asked at each push, so a change applies to the next order. Without a source there
// is no announcement.
void AppCashierLink::onPushed(const CashierPush &push) {
    if (push.kind == CashierPushKind::newOrder && m_newOrderReminders && m_newOrderReminders())
        VoicePlayHandle::orderVoicePlay(VoicePlayOrderType::newOrder);
}

void AppCashierLink::showLinkDialog(const QString &message) {
    // Failed background attempts must not stack one dialog on the other.
    if (m_linkDialogOpen) return;
    // Set before the dialog is opened, because its callback may run before the call returns. The
    // flag is then already false again, and the returned id must not be stored.
    m_linkDialogOpen = true;
    // The dialog may outlive this object, so its callback checks the guarded pointer before
    // touching any member.
    QPointer<AppCashierLink> self(this);
    const int id = LoginDialogUtil::socketDiscountedDialog(message, [self](bool confirmed) {
        if (!self) return;
        self->m_linkDialogOpen = false;
        self->m_linkDialogId = 0;
        if (!confirmed) return;
        self->m_session->disconnect();
        RouterHelper::replaceNamedWithoutContext();
    });
    if (!m_linkDialogOpen) return; // already answered
    m_linkDialogId = id;
    if (id == 0) m_linkDialogOpen = false; // no screen shows it
}

void AppCashierLink::closeLinkDialog() {
    if (!m_linkDialogOpen) return;
    // The state is reset before the dialog closes, so whatever closing it sets off finds no dialog
    // open.
    const int id = std::exchange(m_linkDialogId, 0);
    m_linkDialogOpen = false;
    DialogUtils::closeDialog(id);
}
