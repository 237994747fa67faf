/*
 * Runs the countdown notice that lets a finish be undone, and prepares its texts from the pushed
 * content. The timer starts on construction, and expiry, undo and replacement all end in close,
 * which takes effect once. CardCountDownNotices creates the notices and holds the latest one,
 * closing the earlier one first.
 */
#include "kitchen/card_count_down_timer_model.h"

#include "kitchen/card_formatter.h"
#include "kitchen/push_dto_list.h"

#include <QSet>
#include <cmath>

CardCountDownTimerModel::CardCountDownTimerModel(MqttKdsContent content, KdsDishStatusTransType finish,
                                                 DishStatusTransLink *link, int tickMs, QObject *parent)
    : QObject(parent), m_content(std::move(content)), m_finish(finish), m_link(link) {
    m_timer.setInterval(tickMs);
    connect(&m_timer, &QTimer::timeout, this, &CardCountDownTimerModel::tick);
    m_timer.start();
}

// From 5, four ticks lower the counter to 1 and the fifth closes, so the notice lasts five ticks
// and never shows 0.
void CardCountDownTimerModel::tick() {
    if (m_counter > 1) {
        --m_counter;
        emit counterChanged();
        return;
    }
    close();
}

void CardCountDownTimerModel::close() {
    // Keeps closed() to one emission, for instance when a notice that has expired is replaced
    // later.
    if (m_closed) return;
    m_closed = true;
    m_timer.stop();
    emit closed();
}

// An absent line list gives no items, and lines without an id share the empty id, so only the
// first of them is sent.
QList<DishStatusTransItem> CardCountDownTimerModel::undoItems(const MqttKdsContent &content) {
    QList<DishStatusTransItem> items;
    QSet<QString> seen;
    for (const PushDTOList &line : content.pushDTOList().value_or(QList<PushDTOList>())) {
        const QString id = line.itemId().value_or(QString());
        if (seen.contains(id)) continue;
        seen.insert(id);
        items.append(DishStatusTransItem::ofPushLine(line));
    }
    return items;
}

void CardCountDownTimerModel::undo() {
    // After expiry or an earlier undo nothing is sent, so a second tap does not repeat the
    // request.
    if (m_closed) return;
    // Without a reverse operation or a link the notice just closes.
    if (const auto op = reverseOf(m_finish); op && m_link)
        m_link->dishStatusTrans({*op, undoItems(m_content)});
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
    return dishName() + countText();
}

QString CardCountDownTimerModel::dishName() const {
    return m_content.spuName().value_or(QString());
}

// A total of 2.5 gives " x2" for ordinary lines, while a single piece goes through decimalText. An
// absent total counts as 1.
QString CardCountDownTimerModel::countText() const {
    const double total = m_content.totalNum().value_or(1);
    const auto &lines = m_content.pushDTOList();
    // The first line's goods type decides for the whole notice; with no lines the total is shown
    // as a whole number.
    const bool singlePiece =
        lines && !lines->isEmpty() && lines->first().itemGoodsType() == QStringLiteral("2");
    const QString number =
        singlePiece ? CardFormatter::decimalText(total) : QString::number(qint64(std::trunc(total)));
    return QStringLiteral(" x") + number;
}

// An operation other than these three gives an empty key.
QString CardCountDownTimerModel::titleKey() const {
    switch (m_finish) {
    case KdsDishStatusTransType::sideIngredientsFinish:
        return QStringLiteral("kds_card_timer_dialog_sideIngredients_finish_title");
    case KdsDishStatusTransType::cookingFinish:
        return QStringLiteral("kds_card_timer_dialog_cooking_finish_title");
    case KdsDishStatusTransType::deliveryFinish:
        return QStringLiteral("kds_card_timer_dialog_delivery_finish_title");
    default:
        return {};
    }
}

// Relies on isFinish() being true only when `operation` is set, since it is dereferenced below.
CardCountDownTimerModel *CardCountDownNotices::show(const CashierPush &push) {
    if (!push.isFinish()) return nullptr;
    if (m_current) {
        // Closing first stops the timer and tells listeners. Deletion is deferred because this
        // call may come from one of the old notice's own signals.
        m_current->close();
        m_current->deleteLater();
    }
    m_current = new CardCountDownTimerModel(push.content, *push.operation, m_link, m_tickMs, this);
    emit currentChanged();
    // The notice stays current after it closes, until the next one replaces it, so callers check
    // isClosed().
    return m_current;
}
