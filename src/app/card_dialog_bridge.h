#pragma once

#include "kitchen/card_count_down_timer_model.h"
#include "kitchen/home_dialog_util.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

// The screens' side of the card dialogs: the gestures and card events ask here, the home screen shows
// what it is told and answers by request id. A request that is never answered (the screen closed)
// leaves its caller waiting, as a dialog closed without a choice does.
class CardDialogBridge : public QObject, public HomeDialogUtil {
    Q_OBJECT
    Q_PROPERTY(CardCountDownTimerModel *countDownNotice READ countDownNotice NOTIFY countDownNoticeChanged)
public:
    explicit CardDialogBridge(QObject *parent = nullptr);

    void showNumOperationDialog(int max, const DialogText &title,
                                std::function<void(std::optional<int>)> done) override;
    void showCardDishRecoverDialog(const DialogText &message,
                                   std::function<void(bool confirmed)> done) override;
    void showCardDetailDialog(const QList<ItemList> &lines, bool operable,
                              std::function<void(std::optional<CardDetailResult>)> done) override;
    void showCardMergeDetailDialog(KdsCardDisplayTemplateType displayTemplate, const QList<ItemList> &lines,
                                   std::function<void(bool finishedAll)> done) override;
    void showCountDownTimerDialog(CardCountDownTimerModel *notice) override;
    void showRefundDialog(const MqttKdsContent &content) override;

    // The refund notice's title argument (the pushed lines' table texts) and one row per pushed line:
    // spuName, "(" propertyValue ")" when there is one, " x", optNum (a decimal for single-piece lines),
    // unitName.
    static QString refundTableText(const MqttKdsContent &content);
    static QString refundRowText(const PushDTOList &line);

    CardCountDownTimerModel *countDownNotice() const { return m_notice; }
    int pendingRequests() const { return int(m_pending.size()); }

    // Answers from the screen. A number below 0 means the dialog closed without a choice.
    Q_INVOKABLE void answerNumber(int requestId, int number);
    Q_INVOKABLE void answerConfirm(int requestId, bool confirmed);
    Q_INVOKABLE void answerDetail(int requestId, bool confirm, int number);
    Q_INVOKABLE void cancel(int requestId);

signals:
    void numberRequested(int requestId, int max, const QString &titleKey, const QStringList &titleArgs);
    void recoverRequested(int requestId, const QString &messageKey, const QStringList &messageArgs);
    void detailRequested(int requestId, int lineCount, bool operable);
    void mergeDetailRequested(int requestId, int displayTemplate, int lineCount);
    void refundRequested(const QString &tableText, const QStringList &rows);
    void countDownNoticeChanged();

private:
    // One waiting dialog: what to call with the screen's answer (nothing: closed without a choice).
    using Answer = std::function<void(std::optional<int> value)>;
    int open(Answer answer);
    void settle(int requestId, std::optional<int> value);

    QHash<int, Answer> m_pending;
    int m_nextId = 1;
    QPointer<CardCountDownTimerModel> m_notice;
};
