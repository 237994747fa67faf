#include "app/app_cashier_link.h"

#include "app/login_dialog_util.h"
#include "device/log_work.h"
#include "device/ui_seams.h"
#include "device/voice_play_handle.h"
#include "kitchen/card_source_applier.h"
#include "kitchen/home_card_source_data_notifier.h"
#include "link/cashier_session.h"

#include <QPointer>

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
    m_store->setPullLink(this);
}

AppCashierLink::~AppCashierLink() {
    m_store->setPullLink(nullptr);
}

void AppCashierLink::pullKdsCardData() {
    m_session->pullKdsCardData(false);
}

void AppCashierLink::dishStatusTrans(const DishStatusTrans &operation) {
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
    if (!answer.succeeded) {
        ToastUtils::showToastCenter(answer.retMsg);
        return;
    }
    if (answer.operation && !isFinish(answer.operation->type))
        ToastUtils::showToastCenter(QStringLiteral("kds_dish_recover_success_tips"));
}

void AppCashierLink::onPushed(const CashierPush &push) {
    if (push.kind == CashierPushKind::newOrder && m_newOrderReminders && m_newOrderReminders())
        VoicePlayHandle::orderVoicePlay(VoicePlayOrderType::newOrder);
}

void AppCashierLink::showLinkDialog(const QString &message) {
    // Failed background attempts must not stack one dialog on the other.
    if (m_linkDialogOpen) return;
    m_linkDialogOpen = true;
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
    const int id = std::exchange(m_linkDialogId, 0);
    m_linkDialogOpen = false;
    DialogUtils::closeDialog(id);
}
