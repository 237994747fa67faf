#pragma once

#include "app/card_merge_detail.h"
#include "kitchen/card_count_down_timer_model.h"
#include "kitchen/card_detail_formatter.h"
#include "kitchen/home_dialog_util.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <functional>

class DishStatusTransController;
class ProviderContainer;

// The screens' side of the card dialogs: the gestures and card events ask here, the home screen shows
// what it is told and answers by request id. A request that is never answered (the screen closed)
// leaves its caller waiting, as a dialog closed without a choice does.
class CardHighlightSettings;
class LineChangeTracker;

class CardDialogBridge : public QObject, public HomeDialogUtil {
    Q_OBJECT
    Q_PROPERTY(CardCountDownTimerModel *countDownNotice READ countDownNotice NOTIFY countDownNoticeChanged)
    // The open merge detail dialog, null while none is open.
    Q_PROPERTY(CardMergeDetail *mergeDetail READ mergeDetail NOTIFY mergeDetailChanged)
    // The refund notices, one at a time in the order they came: every one stays until it is acknowledged,
    // so that a burst of refunds cannot hide a returned dish. `refundShown` is false when none waits;
    // `refundPosition` of `refundCount` counts the notices of the current run (1 of 3, 2 of 3...).
    Q_PROPERTY(bool refundShown READ refundShown NOTIFY refundNoticeChanged)
    Q_PROPERTY(QString refundTableText READ refundTableText NOTIFY refundNoticeChanged)
    Q_PROPERTY(QStringList refundRows READ refundRows NOTIFY refundNoticeChanged)
    Q_PROPERTY(int refundPosition READ refundPosition NOTIFY refundNoticeChanged)
    Q_PROPERTY(int refundCount READ refundCount NOTIFY refundNoticeChanged)
public:
    explicit CardDialogBridge(QObject *parent = nullptr);

    // What the detail and merge dialogs read and act through: the gestures (the transition of a view,
    // the number dialog of the detail quantity) and the merge switches.
    void attach(DishStatusTransController *gestures, ProviderContainer *providers);
    // The detail then shows the lines' changes still to be seen, before and after, and the allergen words
    // of its rows in bold red.
    void setHighlightSources(const LineChangeTracker *changes, const CardHighlightSettings *settings) {
        m_changes = changes;
        m_highlights = settings;
    }

    void showRefusal(const QString &key) override;
    void showNumOperationDialog(int max, const DialogText &title,
                                std::function<void(std::optional<int>)> done) override;
    void showCardDishRecoverDialog(const DialogText &message,
                                   std::function<void(bool confirmed)> done) override;
    void showCardDetailDialog(const QList<ItemList> &lines, bool operable,
                              std::function<void(std::optional<CardDetailResult>)> done) override;
    void showCardMergeDetailDialog(KdsCardDisplayTemplateType displayTemplate, const QList<ItemList> &lines,
                                   std::function<void(std::optional<QList<ItemList>>)> done) override;
    void showCountDownTimerDialog(CardCountDownTimerModel *notice) override;
    void showRefundDialog(const MqttKdsContent &content) override;

    // The refund notice's title argument (the pushed lines' table texts) and one row per pushed line:
    // spuName, "(" propertyValue ")" when there is one, " x", optNum (a decimal for single-piece lines),
    // unitName.
    static QString refundTableText(const MqttKdsContent &content);
    static QString refundRowText(const PushDTOList &line);
    // Everything the detail dialog shows, for QML: the face's texts, tags, colours, rows and the action.
    static QVariantMap detailFaceMap(const CardDetailFace &face, const QString &actionKey,
                                     bool actionEnabled);

    CardCountDownTimerModel *countDownNotice() const { return m_notice; }
    CardMergeDetail *mergeDetail() const { return m_merge; }
    int pendingRequests() const { return int(m_pending.size()); }

    bool refundShown() const { return !m_refunds.isEmpty(); }
    QString refundTableText() const { return refundShown() ? m_refunds.first().tableText : QString(); }
    QStringList refundRows() const { return refundShown() ? m_refunds.first().rows : QStringList(); }
    int refundPosition() const { return refundShown() ? m_refundsAcknowledged + 1 : 0; }
    int refundCount() const { return refundShown() ? m_refundsAcknowledged + int(m_refunds.size()) : 0; }
    // The shown refund notice was seen: the next one (if any) takes its place.
    Q_INVOKABLE void acknowledgeRefund();

    // Answers from the screen. A number below 0 means the dialog closed without a choice.
    Q_INVOKABLE void answerNumber(int requestId, int number);
    Q_INVOKABLE void answerConfirm(int requestId, bool confirmed);
    Q_INVOKABLE void answerDetail(int requestId, bool confirm, int number);
    Q_INVOKABLE void cancel(int requestId);
    // The detail dialog's action button and quantity box; the merge dialog's finish-all button. Each
    // closes its dialog (dialogClosed) when the press goes through.
    Q_INVOKABLE void pressDetailAction(int requestId);
    Q_INVOKABLE void pressDetailQuantity(int requestId);
    Q_INVOKABLE void pressMergeFinishAll(int requestId);

signals:
    void numberRequested(int requestId, int max, const QString &titleKey, const QStringList &titleArgs);
    void recoverRequested(int requestId, const QString &messageKey, const QStringList &messageArgs);
    void detailRequested(int requestId, const QVariantMap &face);
    void mergeDetailRequested(int requestId);
    void mergeDetailChanged();
    // A dialog closed from this side (its press went through, or its card is gone).
    void dialogClosed(int requestId);
    void refundNoticeChanged();
    void countDownNoticeChanged();

private:
    // One waiting dialog: what to call with the screen's answer (nothing: closed without a choice).
    using Answer = std::function<void(std::optional<int> value)>;
    int open(Answer answer);
    void settle(int requestId, std::optional<int> value);
    void closeFromHere(int requestId, std::optional<int> value);

    QHash<int, Answer> m_pending;
    int m_nextId = 1;
    QPointer<CardCountDownTimerModel> m_notice;
    DishStatusTransController *m_gestures = nullptr;
    ProviderContainer *m_providers = nullptr;
    // The open detail dialog's request and lines (one at a time: it is modal).
    int m_detailId = 0;
    KdsCard m_detailLines;
    const LineChangeTracker *m_changes = nullptr;
    const CardHighlightSettings *m_highlights = nullptr;
    void addHighlights(QVariantMap *face, const KdsCard &lines) const;
    int m_mergeId = 0;
    QPointer<CardMergeDetail> m_merge;
    KdsCard m_finishedMergeLines; // what the merge dialog showed when its finish-all went through
    struct RefundNotice {
        QString tableText;
        QStringList rows;
    };
    QList<RefundNotice> m_refunds; // the shown one first
    int m_refundsAcknowledged = 0; // since the queue was last empty
};
