#include "link/store_cashier_link_environment.h"

#include "device/log_work.h"
#include "device/ui_seams.h"
#include "kitchen/event_bus_util.h"
#include "kitchen/home_card_source_data_notifier.h"
#include "link/web_socket_handle.h"

StoreCashierLinkEnvironment::StoreCashierLinkEnvironment(HomeCardSourceDataNotifier *store, EventBusUtil *bus,
                                                         WebSocketHandle *handle)
    : m_store(store), m_bus(bus), m_handle(handle) {
    m_store->setPullLink(this);
    // An answer the store cannot apply is logged by the store, which skips the rest of that answer.
    m_handle->setEnvironment(this);
}

StoreCashierLinkEnvironment::~StoreCashierLinkEnvironment() {
    m_store->setPullLink(nullptr);
    m_handle->setEnvironment(nullptr);
}

std::optional<KdsCardItemList> StoreCashierLinkEnvironment::cardState() const {
    return m_store->state();
}

void StoreCashierLinkEnvironment::setCardState(const KdsCardItemList &list) {
    m_store->setState(list);
}

void StoreCashierLinkEnvironment::applyPush(const MqttKdsContent &content) {
    m_store->optKdsItem(content);
}

void StoreCashierLinkEnvironment::applyAnsweredOperation(const boost::json::array &items,
                                                         const QString &optType) {
    m_store->dishStatusTransUpdateLocalSourceData(items, optType);
}

void StoreCashierLinkEnvironment::fireCardEvent(const MqttKdsContent &content) {
    m_bus->refreshCardEvent(content);
}

void StoreCashierLinkEnvironment::fireTimeoutLevelRefresh() {
    m_bus->refreshCardSourceDataTimeoutLevelEvent();
}

void StoreCashierLinkEnvironment::pullKdsCardData() {
    m_handle->pullKdsCardData(false);
}

void StoreCashierLinkEnvironment::dishStatusTrans(const boost::json::array &items,
                                                  KdsDishStatusTransType operation) {
    // Without the link the frame would be dropped with only a log line: the cook must learn at once that
    // the dish did not move.
    if (m_handle->client()->status() != SocketStatus::connected) {
        ToastUtils::showToastCenter(QStringLiteral("kds_link_down_operation_refused"));
        LogWork::instance().writeLog(
            QStringLiteral("dish operation %1 refused: no link to the main cashier").arg(value(operation)),
            LogErrorType::socketConnect);
        return;
    }
    m_handle->dishStatusTrans(items, operation);
}
