#include "app/card_dialog_bridge.h"

#include "kitchen/card_count_down_timer_model.h"
#include "kitchen/card_formatter.h"

#include <cmath>

CardDialogBridge::CardDialogBridge(QObject *parent) : QObject(parent) {}

int CardDialogBridge::open(Answer answer) {
    const int id = m_nextId++;
    m_pending.insert(id, std::move(answer));
    return id;
}

void CardDialogBridge::settle(int requestId, std::optional<int> value) {
    const Answer answer = m_pending.take(requestId);
    if (answer) answer(value);
}

void CardDialogBridge::showNumOperationDialog(int max, const DialogText &title,
                                              std::function<void(std::optional<int>)> done) {
    const int id = open([max, done = std::move(done)](std::optional<int> n) {
        // The keypad cannot go past the card's units; an out-of-range answer counts as no choice.
        done(n && *n > 0 && *n <= max ? n : std::nullopt);
    });
    emit numberRequested(id, max, title.key, title.args);
}

void CardDialogBridge::showCardDishRecoverDialog(const DialogText &message, std::function<void(bool)> done) {
    const int id = open([done = std::move(done)](std::optional<int> v) { done(v.value_or(0) == 1); });
    emit recoverRequested(id, message.key, message.args);
}

void CardDialogBridge::showCardDetailDialog(const QList<ItemList> &lines, bool operable,
                                            std::function<void(std::optional<CardDetailResult>)> done) {
    // Encoded answer: -1 closed, 0 confirm without a number, n > 0 confirm with n units.
    const int id = open([done = std::move(done)](std::optional<int> v) {
        if (!v || *v < 0) return done(std::nullopt);
        CardDetailResult result{true, std::nullopt};
        if (*v > 0) result.num = *v;
        done(result);
    });
    emit detailRequested(id, int(lines.size()), operable);
}

void CardDialogBridge::showCardMergeDetailDialog(KdsCardDisplayTemplateType displayTemplate,
                                                 const QList<ItemList> &lines,
                                                 std::function<void(bool)> done) {
    const int id = open([done = std::move(done)](std::optional<int> v) { done(v.value_or(0) == 1); });
    emit mergeDetailRequested(id, int(displayTemplate), int(lines.size()));
}

void CardDialogBridge::showCountDownTimerDialog(CardCountDownTimerModel *notice) {
    if (m_notice == notice) return;
    m_notice = notice;
    if (notice) {
        connect(notice, &CardCountDownTimerModel::closed, this, [this, notice] {
            if (m_notice != notice) return;
            m_notice = nullptr;
            emit countDownNoticeChanged();
        });
    }
    emit countDownNoticeChanged();
}

QString CardDialogBridge::refundTableText(const MqttKdsContent &content) {
    QStringList texts;
    for (const PushDTOList &line : content.pushDTOList().value_or(QList<PushDTOList>{}))
        texts << CardFormatter::lineTableText(line.orderSource().value_or(QString()),
                                              line.tableDesc().value_or(QString()),
                                              line.pickupNum().value_or(QString()));
    return CardFormatter::joinTableTexts(texts);
}

QString CardDialogBridge::refundRowText(const PushDTOList &line) {
    QString text = line.spuName().value_or(QString());
    const QString property = line.propertyValue().value_or(QString());
    if (!property.isEmpty()) text += QLatin1Char('(') + property + QLatin1Char(')');
    const double num = line.optNum().value_or(0);
    const bool singlePiece = line.itemGoodsType() == QStringLiteral("2");
    text += QStringLiteral(" x") +
            (singlePiece ? CardFormatter::decimalText(num) : QString::number(qint64(std::trunc(num))));
    return text + line.unitName().value_or(QString());
}

void CardDialogBridge::showRefundDialog(const MqttKdsContent &content) {
    QStringList rows;
    for (const auto &line : content.pushDTOList().value_or(QList<PushDTOList>{}))
        rows << refundRowText(line);
    emit refundRequested(refundTableText(content), rows);
}

void CardDialogBridge::answerNumber(int requestId, int number) {
    settle(requestId, number < 0 ? std::nullopt : std::optional<int>(number));
}

void CardDialogBridge::answerConfirm(int requestId, bool confirmed) {
    settle(requestId, confirmed ? 1 : 0);
}

void CardDialogBridge::answerDetail(int requestId, bool confirm, int number) {
    settle(requestId, confirm ? std::optional<int>(qMax(0, number)) : std::optional<int>(-1));
}

void CardDialogBridge::cancel(int requestId) {
    settle(requestId, std::nullopt);
}
