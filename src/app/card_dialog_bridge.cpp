/*
 * Turns requests for a dialog into signals for the screen and leads the screen's answers back to
 * the callbacks that wait for them. A request stores its callback in m_pending under a new id and
 * emits a signal with that id; settle() later takes the callback out and runs it. Answers travel
 * as one optional int that each request decodes in its own way. The detail and merge dialogs also
 * keep their lines here, so that their buttons can act through the gesture controller. Count-down
 * and refund notices use no ids and have their own state.
 */
#include "app/card_dialog_bridge.h"

#include "device/ui_seams.h"
#include "kitchen/allergen_words.h"
#include "kitchen/card_count_down_timer_model.h"
#include "kitchen/card_formatter.h"
#include "kitchen/card_highlight_settings.h"
#include "kitchen/dish_status_trans_controller.h"
#include "kitchen/line_change_tracker.h"
#include "state/provider_container.h"

#include <QColor>
#include <cmath>
#include <utility>

CardDialogBridge::CardDialogBridge(QObject *parent) : QObject(parent) {}

void CardDialogBridge::attach(DishStatusTransController *gestures, ProviderContainer *providers) {
    m_gestures = gestures;
    m_providers = providers;
}

// Only stores the callback. Callers emit their signal afterwards, so an answer given straight from
// the signal's handler already finds it.
int CardDialogBridge::open(Answer answer) {
    const int id = m_nextId++;
    m_pending.insert(id, std::move(answer));
    return id;
}

// The one place where a request ends. The dialog's own state is cleared before the callback runs,
// so a callback that opens another merge dialog does not find this one still current.
void CardDialogBridge::settle(int requestId, std::optional<int> value) {
    if (requestId == m_detailId) {
        m_detailId = 0;
        m_detailLines.clear();
    }
    if (requestId == m_mergeId) {
        m_mergeId = 0;
        // settle() can be reached from this object's own gone signal, and deleting it at once
        // would destroy the sender in the middle of its call.
        if (m_merge) m_merge->deleteLater();
        m_merge = nullptr;
        emit mergeDetailChanged();
    }
    // take() removes the entry, so a second answer to the same id, or one to an unknown id, gets
    // an empty function and has no effect.
    const Answer answer = m_pending.take(requestId);
    if (answer) answer(value);
}

// For endings decided on this side: the screen still shows the dialog and must be told to remove
// it. The answers that come from the screen use settle() alone. The callback runs before the
// signal.
void CardDialogBridge::closeFromHere(int requestId, std::optional<int> value) {
    settle(requestId, value);
    emit dialogClosed(requestId);
}

void CardDialogBridge::showNumOperationDialog(int max, const DialogText &title,
                                              std::function<void(std::optional<int>)> done) {
    // With max 3, an answer of 2 is passed on, while 0 and 4 arrive as nullopt. The callback runs
    // in each case, so the waiting gesture learns that the dialog is over.
    const int id = open([max, done = std::move(done)](std::optional<int> n) {
        // The keypad cannot go past the card's units; an out-of-range answer counts as no choice.
        done(n && *n > 0 && *n <= max ? n : std::nullopt);
    });
    emit numberRequested(id, max, title.key, title.args);
}

void CardDialogBridge::showCardDishRecoverDialog(const DialogText &message, std::function<void(bool)> done) {
    // Only 1 means yes; a refusal and a cancelled dialog both arrive as false.
    const int id = open([done = std::move(done)](std::optional<int> v) { done(v.value_or(0) == 1); });
    emit recoverRequested(id, message.key, message.args);
}

void CardDialogBridge::showCardDetailDialog(const QList<ItemList> &lines, bool operable,
                                            std::function<void(std::optional<CardDetailResult>)> done) {
    // Encoded answer: -1 closed, 0 confirm without a number, n > 0 confirm with n units.
    const int id = open([done = std::move(done)](std::optional<int> v) {
        if (!v || *v < 0) return done(std::nullopt);
        CardDetailResult result{true, std::nullopt};
        // An answer of 3 gives a confirmed result with num 3; 0 leaves num empty.
        if (*v > 0) result.num = *v;
        done(result);
    });
    // Id and lines are stored before the signal goes out, since the button handlers ignore an id
    // that is not the current one.
    m_detailId = id;
    m_detailLines = lines;
    // The action is read from the first line alone, as in pressDetailAction(). Without a
    // controller or lines there is none, and the face gets an empty action key.
    const std::optional<KdsDishStatusTransType> op =
        m_gestures && !lines.isEmpty()
            ? m_gestures->transitionFor(DishStatusTransController::decodeStages(lines.first().lifeCycle()))
            : std::nullopt;
    QVariantMap face = detailFaceMap(CardDetailFormatter::format(lines, operable),
                                     op ? DishStatusTransController::detailActionTitleKey(*op) : QString(),
                                     DishStatusTransController::detailActionEnabled(lines));
    addHighlights(&face, lines);
    emit detailRequested(id, face);
}

void CardDialogBridge::addHighlights(QVariantMap *face, const KdsCard &lines) const {
    const QStringList words = m_highlights ? m_highlights->activeWords() : QStringList();
    // toList() and toMap() return copies, so each changed row is written back to the list, and the
    // list to the face at the end.
    QVariantList rows = face->value(QStringLiteral("rows")).toList();
    for (QVariant &row : rows) {
        QVariantMap r = row.toMap();
        // The package title row is kept out of the word search: it still gets its valueHtml, made
        // with an empty word list, but is never flagged as an allergen.
        const bool options =
            r.value(QStringLiteral("key")) != QStringLiteral("kds_card_detail_package_title");
        const QString value = r.value(QStringLiteral("value")).toString();
        r.insert(QStringLiteral("valueHtml"),
                 AllergenWords::highlighted(value, options ? words : QStringList()));
        r.insert(QStringLiteral("allergen"), options && !AllergenWords::find(value, words).isEmpty());
        row = r;
    }
    face->insert(QStringLiteral("rows"), rows);
    QVariantList differences;
    QVariantList changeRows;
    // Changes are looked up by the first line's item id; a missing id is looked up as an empty
    // string.
    const std::optional<LineChange> change =
        m_changes && !lines.isEmpty() ? m_changes->change(lines.first().itemId().value_or(QString()))
                                      : std::nullopt;
    if (change) {
        bool added = false;
        for (const LineDifference &d : change->differences) {
            // One added-dish difference anywhere in the list is enough, so the whole list is read
            // before the rows are made with this flag.
            added = added || d.key == QStringLiteral("kds_change_added_dish");
            differences << QVariantMap{{QStringLiteral("key"), d.key}, {QStringLiteral("args"), d.args}};
        }
        for (const LineChangeRow &r : LineChangeRules::detailRows(change->before, change->after, added))
            changeRows << QVariantMap{{QStringLiteral("key"), r.key},
                                      {QStringLiteral("before"), r.before},
                                      {QStringLiteral("after"), r.after}};
    }
    // Both keys are set even when nothing changed, so the screen finds empty lists rather than
    // missing values.
    face->insert(QStringLiteral("changes"), differences);
    face->insert(QStringLiteral("changeRows"), changeRows);
}

void CardDialogBridge::showCardMergeDetailDialog(KdsCardDisplayTemplateType displayTemplate,
                                                 const QList<ItemList> &lines,
                                                 std::function<void(std::optional<QList<ItemList>>)> done) {
    const int id = open([this, done = std::move(done)](std::optional<int> v) {
        if (v.value_or(0) == 1)
            done(std::exchange(m_finishedMergeLines, {}));
        else
            done(std::nullopt);
    });
    if (m_mergeId) cancel(m_mergeId); // one at a time: the newer tap wins
    CardMergeDetail::Inputs inputs;
    ProviderContainer *providers = m_providers;
    DishStatusTransController *gestures = m_gestures;
    inputs.differentOrderSwitch = [providers] {
        return providers && providers->differentOrderSwitchProvider();
    };
    inputs.mergeComboItemsSwitch = [providers] {
        return providers && providers->mergeComboItemsSwitchProvider();
    };
    // Without a controller the mode reads as done, just as both switches read as off without
    // providers.
    inputs.currentWorkMode = [gestures] {
        return gestures ? gestures->currentWorkMode() : KdsWorkModeType::done;
    };
    // Set only after the cancel above, because settle() clears the id and deletes the object it
    // finds in these two members.
    m_mergeId = id;
    m_merge = new CardMergeDetail(std::move(inputs), displayTemplate, lines, this);
    // The id is captured, so a late signal from an earlier merge view cannot settle the dialog
    // that replaced it.
    connect(m_merge, &CardMergeDetail::gone, this, [this, id] { closeFromHere(id, std::nullopt); });
    emit mergeDetailChanged();
    emit mergeDetailRequested(id);
}

// The map's keys are what the QML reads by name, so renaming one breaks the page without a compile
// error. Colours go through fromRgba(), which keeps the alpha part that the plain QColor
// constructor ignores.
QVariantMap CardDialogBridge::detailFaceMap(const CardDetailFace &face, const QString &actionKey,
                                            bool actionEnabled) {
    QVariantList tags;
    for (const CardTag &t : face.tags)
        tags << QVariantMap{{QStringLiteral("key"), t.key},
                            {QStringLiteral("color"), QColor::fromRgba(t.color)}};
    QVariantList rows;
    for (const CardDetailRow &r : face.rows)
        rows << QVariantMap{{QStringLiteral("key"), r.key}, {QStringLiteral("value"), r.value}};
    return {{QStringLiteral("tableText"), face.tableText},
            {QStringLiteral("tags"), tags},
            {QStringLiteral("pendingCall"), face.pendingCall},
            {QStringLiteral("timeKey"), face.timeKey},
            {QStringLiteral("timeArgs"), face.timeArgs},
            {QStringLiteral("timeColor"), QColor::fromRgba(face.timeColor)},
            {QStringLiteral("dishName"), face.dishName},
            {QStringLiteral("quantityBox"), face.quantityBox},
            {QStringLiteral("quantityPrefix"), face.quantityPrefix},
            {QStringLiteral("quantityText"), face.quantityText},
            {QStringLiteral("unit"), face.unit},
            {QStringLiteral("quantityColor"), QColor::fromRgba(face.quantityColor)},
            {QStringLiteral("rows"), rows},
            {QStringLiteral("actionKey"), actionKey},
            {QStringLiteral("actionEnabled"), actionEnabled}};
}

void CardDialogBridge::pressDetailAction(int requestId) {
    if (requestId != m_detailId || m_detailLines.isEmpty() || !m_gestures) return;
    // The action is worked out again from the kept lines at the time of the press, not taken from
    // the face that was sent to the screen.
    const std::optional<KdsDishStatusTransType> op =
        m_gestures->transitionFor(DishStatusTransController::decodeStages(m_detailLines.first().lifeCycle()));
    // The dialog closes only if the controller accepts the press; otherwise it stays open. The 0
    // means confirmed without a number.
    if (m_gestures->pressDetailAction(m_detailLines, op)) closeFromHere(requestId, 0);
}

void CardDialogBridge::pressDetailQuantity(int requestId) {
    if (requestId != m_detailId || m_detailLines.isEmpty() || !m_gestures) return;
    // The number may be chosen much later. By then the bridge can be gone, or this dialog closed
    // or replaced, and the answer is then dropped. A choice of 2 closes the dialog with 2.
    QPointer<CardDialogBridge> self(this);
    m_gestures->pressDetailQuantity(
        m_detailLines, CardFormatter::format(m_detailLines, false, KdsCardDisplayTemplateType::middle).total,
        [self, requestId](std::optional<CardDetailResult> r) {
            if (!self || !r || requestId != self->m_detailId) return;
            self->closeFromHere(requestId, r->num.value_or(0));
        });
}

void CardDialogBridge::pressMergeFinishAll(int requestId) {
    if (requestId != m_mergeId || !m_merge || !m_gestures) return;
    if (!m_gestures->pressMergeFinishAll(m_merge->lines())) return;
    // The lines are saved before closing, because settle() lets go of m_merge before it runs the
    // callback that collects them.
    m_finishedMergeLines = m_merge->lines();
    closeFromHere(requestId, 1);
}

void CardDialogBridge::showCountDownTimerDialog(CardCountDownTimerModel *notice) {
    // Showing the same notice again must not connect to it a second time. Passing null clears the
    // current notice.
    if (m_notice == notice) return;
    m_notice = notice;
    if (notice) {
        connect(notice, &CardCountDownTimerModel::closed, this, [this, notice] {
            // An older notice may close after a newer one has taken its place, and must not clear
            // it.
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
    // Item type "2" keeps its decimals; for other types the fraction is cut off, not rounded, so
    // 2.7 is shown as " x2". A missing number counts as 0.
    text += QStringLiteral(" x") +
            (singlePiece ? CardFormatter::decimalText(num) : QString::number(qint64(std::trunc(num))));
    return text + line.unitName().value_or(QString());
}

void CardDialogBridge::showRefusal(const QString &key) {
    ToastUtils::toast(key);
}

void CardDialogBridge::showRefundDialog(const MqttKdsContent &content) {
    QStringList rows;
    for (const auto &line : content.pushDTOList().value_or(QList<PushDTOList>{}))
        rows << refundRowText(line);
    // Notices queue in order of arrival, and acknowledgeRefund() removes the oldest.
    m_refunds.append({refundTableText(content), rows});
    emit refundNoticeChanged();
}

void CardDialogBridge::acknowledgeRefund() {
    if (m_refunds.isEmpty()) return;
    m_refunds.removeFirst();
    // Counts the notices dealt with in the current run. With three waiting it goes 1, 2 and then
    // back to 0 as the queue empties; one that arrives in between extends the run.
    m_refundsAcknowledged = m_refunds.isEmpty() ? 0 : m_refundsAcknowledged + 1;
    emit refundNoticeChanged();
}

void CardDialogBridge::answerNumber(int requestId, int number) {
    settle(requestId, number < 0 ? std::nullopt : std::optional<int>(number));
}

void CardDialogBridge::answerConfirm(int requestId, bool confirmed) {
    settle(requestId, confirmed ? 1 : 0);
}

void CardDialogBridge::answerDetail(int requestId, bool confirm, int number) {
    // A negative number is raised to 0 when confirming, so it cannot be read as the -1 that means
    // closed.
    settle(requestId, confirm ? std::optional<int>(qMax(0, number)) : std::optional<int>(-1));
}

// The callback hears that nothing was chosen, but dialogClosed is not emitted.
void CardDialogBridge::cancel(int requestId) {
    settle(requestId, std::nullopt);
}
