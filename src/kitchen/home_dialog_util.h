#pragma once

#include "kitchen/item_list.h"
#include "kitchen/kds_enums.h"
#include "kitchen/mqtt_kds_content.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

class CardCountDownTimerModel;

// A text key and its positional arguments (already translated where they are texts themselves).
struct DialogText {
    QString key;
    QStringList args;
    bool operator==(const DialogText &) const = default;
};

// What the detail dialog closes with: confirm, and optionally the number of units chosen.
struct CardDetailResult {
    bool confirm = false;
    std::optional<int> num;
    bool operator==(const CardDetailResult &) const = default;
};

// The card dialogs that the dish gestures open, and the toasts that refuse a gesture. The screens
// implement it; the results arrive later through the callbacks (a dialog closed without a choice gives
// nothing / false).
class HomeDialogUtil {
public:
    virtual ~HomeDialogUtil() = default;
    // Why a gesture does nothing, as a text key.
    virtual void showRefusal(const QString &key) = 0;
    virtual void showNumOperationDialog(int max, const DialogText &title,
                                        std::function<void(std::optional<int>)> done) = 0;
    virtual void showCardDishRecoverDialog(const DialogText &message,
                                           std::function<void(bool confirmed)> done) = 0;
    virtual void showCardDetailDialog(const QList<ItemList> &lines, bool operable,
                                      std::function<void(std::optional<CardDetailResult>)> done) = 0;
    // Finishing all gives the lines the dialog shows at that moment (it follows its card while open);
    // closing without it gives nothing.
    virtual void
    showCardMergeDetailDialog(KdsCardDisplayTemplateType displayTemplate, const QList<ItemList> &lines,
                              std::function<void(std::optional<QList<ItemList>> finishedAll)> done) = 0;
    // The undo notice panel for a notice model (CardCountDownTimerModel); it goes away on the model's
    // closed().
    virtual void showCountDownTimerDialog(CardCountDownTimerModel *notice) = 0;
    // The refund notice for a returned dish.
    virtual void showRefundDialog(const MqttKdsContent &content) = 0;
};
