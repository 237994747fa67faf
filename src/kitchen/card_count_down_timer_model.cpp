#include "kitchen/card_count_down_timer_model.h"

#include "device/json_fields.h"
#include "kitchen/card_formatter.h"
#include "kitchen/push_dto_list.h"

#include <QSet>
#include <cmath>

namespace bj = boost::json;

CardCountDownTimerModel::CardCountDownTimerModel(MqttKdsContent content, DishStatusTransLink *link,
                                                 int tickMs, QObject *parent)
    : QObject(parent), m_content(std::move(content)), m_link(link) {
    m_timer.setInterval(tickMs);
    connect(&m_timer, &QTimer::timeout, this, &CardCountDownTimerModel::tick);
    m_timer.start();
}

void CardCountDownTimerModel::tick() {
    if (m_counter > 1) {
        --m_counter;
        emit counterChanged();
        return;
    }
    close();
}

void CardCountDownTimerModel::close() {
    if (m_closed) return;
    m_closed = true;
    m_timer.stop();
    emit closed();
}

std::optional<KdsDishStatusTransType> CardCountDownTimerModel::reverseOperation(const QString &optType) {
    if (optType == QStringLiteral("1")) return KdsDishStatusTransType::recoverToSideIngredients;
    if (optType == QStringLiteral("2")) return KdsDishStatusTransType::recoverToCooking;
    if (optType == QStringLiteral("3")) return KdsDishStatusTransType::recoverToDelivery;
    return std::nullopt;
}

bj::array CardCountDownTimerModel::undoItems(const MqttKdsContent &content) {
    bj::array items;
    QSet<QString> seen;
    for (const PushDTOList &line : content.pushDTOList().value_or(QList<PushDTOList>())) {
        const QString id = line.itemId().value_or(QString());
        if (seen.contains(id)) continue;
        seen.insert(id);
        bj::object item;
        item.emplace("itemId", json_fields::toValue(line.itemId()));
        item.emplace("optNum", json_fields::toValue(line.optNum()));
        item.emplace("lifeCycle", json_fields::toValue(line.lifeCycle()));
        item.emplace("version", json_fields::toValue(line.version()));
        items.emplace_back(std::move(item));
    }
    return items;
}

void CardCountDownTimerModel::undo() {
    if (m_closed) return;
    const auto op = reverseOperation(m_content.optType().value_or(QString()));
    if (op && m_link) m_link->dishStatusTrans(undoItems(m_content), *op);
    close();
}

QString CardCountDownTimerModel::tableText() const {
    QStringList texts;
    for (const PushDTOList &line : m_content.pushDTOList().value_or(QList<PushDTOList>()))
        texts << CardFormatter::lineTableText(line.orderSource().value_or(QString()),
                                              line.tableDesc().value_or(QString()),
                                              line.pickupNum().value_or(QString()));
    return CardFormatter::joinTableTexts(texts);
}

QString CardCountDownTimerModel::dishText() const {
    const double total = m_content.totalNum().value_or(1);
    const auto &lines = m_content.pushDTOList();
    const bool singlePiece =
        lines && !lines->isEmpty() && lines->first().itemGoodsType() == QStringLiteral("2");
    const QString number =
        singlePiece ? CardFormatter::decimalText(total) : QString::number(qint64(std::trunc(total)));
    return m_content.spuName().value_or(QString()) + QStringLiteral(" x") + number;
}

QString CardCountDownTimerModel::titleKey() const {
    const QString t = m_content.optType().value_or(QString());
    if (t == QStringLiteral("1")) return QStringLiteral("kds_card_timer_dialog_sideIngredients_finish_title");
    if (t == QStringLiteral("2")) return QStringLiteral("kds_card_timer_dialog_cooking_finish_title");
    if (t == QStringLiteral("3")) return QStringLiteral("kds_card_timer_dialog_delivery_finish_title");
    return {};
}

CardCountDownTimerModel *CardCountDownNotices::show(const MqttKdsContent &content) {
    if (!CardCountDownTimerModel::reverseOperation(content.optType().value_or(QString()))) return nullptr;
    if (m_current) {
        m_current->close();
        m_current->deleteLater();
    }
    m_current = new CardCountDownTimerModel(content, m_link, m_tickMs, this);
    emit currentChanged();
    return m_current;
}
